/*
 * Checks how presses, moves and releases from several pointers become signals of the objects under
 * them. The fixture logs six signals of two squares in the order they arrive; a test chooses the
 * pointer through app.finger, acts, and compares the log. Time counts as well as place, so the
 * double-press cases wait between their taps. The last test takes touch input through the app's
 * own pages.
 */
#include "platform/Shape.h"
#include "support/Testing.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

// An empty optional stands for the mouse; a number is the id of a touch point.
constexpr std::optional<int> Mouse;
constexpr int Thumb = 0;
constexpr int Index = 1;

/// Two squares side by side, a and b, which meet at x 200 and tell what they hear.
struct Pointer : testing::Test
{
    Pointer()
    {
        addSquare("a", 0);
        addSquare("b", 200);
    }

    void addSquare(const QString &name, qreal x)
    {
        auto &square = app.stage.root().add<Shape>(QRectF(x, 0, 200, 200), Qt::red);
        for (const auto &[signal, what] : {std::pair(&square.pressed, "pressed"),
                                           {&square.doublePressed, "double"},
                                           {&square.dragged, "dragged"},
                                           {&square.dragEnded, "ended"},
                                           {&square.released, "released"},
                                           {&square.clicked, "clicked"}})
            signal->add(square, [this, entry = name + ' ' + what](QPointF) { log << entry; });
    }

    // Empties the log, so each call tells what has happened since the one before.
    QString heard() { return std::exchange(log, {}).join(", "); }

    App app;
    QStringList log;
};

} // namespace

TEST_F(Pointer, TwoPressesAreADoubleOneWhenCloseInTimeAndPlace)
{
    const Duration interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The xs are the places of successive taps, each followed by the pause. A finger may miss by
    // 38 but not by 45, while 30 is too far for the mouse; 190 and 210 are near enough but lie on
    // different squares.
    const struct
    {
        const char *name;
        std::optional<int> finger;
        std::vector<int> xs;
        Duration pause;
        int doubles;
    } cases[] = {
        {"a fingertip apart", Index, {100, 138}, interval, 1},
        {"too far", Index, {100, 145}, 100ms, 0},
        {"too late", Index, {100, 104}, interval + 1ms, 0},
        {"on two objects", Index, {190, 210}, 100ms, 0},
        {"a third starts afresh", Index, {100, 104, 97}, 100ms, 1},
        {"and a fourth follows it", Index, {100, 104, 97, 102}, 100ms, 2},
        {"a steady mouse", Mouse, {100, 102}, 100ms, 1},
        {"a mouse that has moved on", Mouse, {100, 130}, 100ms, 0},
    };
    for (const auto &row : cases) {
        app.finger = row.finger;
        for (const int x : row.xs) {
            app.tapAt({x, 100});
            App::wait(row.pause);
        }
        // Has to come before heard, which empties the log.
        EXPECT_EQ(log.filter("pressed").size(), row.xs.size()) << row.name;
        EXPECT_EQ(heard().count("double"), row.doubles) << row.name;
        // Keeps the last tap of a row from pairing with the first of the next.
        App::wait(2 * interval);
    }

    app.finger = Index;
    app.drag({100, 20}, {100, 180});
    // Starts 4 and 3 pixels from where the last stroke did, near enough for a double, but a long
    // stroke lies between the two presses.
    app.drag({104, 23}, {100, 180});
    EXPECT_THAT(heard(), Not(Holds("double"))) << "two strokes from the same spot";
}

TEST_F(Pointer, TheNewestFingerTakesOverAndTheOldOneClicksNothing)
{
    app.finger = Thumb;
    app.press({50, 50});
    app.finger = Index;
    app.press({300, 50});
    // Square a gets its end without a release or a click, for its finger no longer counts.
    EXPECT_EQ(heard(), "a pressed, a ended, b pressed");

    // The displaced thumb and the mouse move while the index finger holds b, and neither may be
    // heard.
    app.finger = Thumb;
    app.move({53, 52});
    app.finger = Mouse;
    app.move({60, 60});
    app.finger = Index;
    app.release({303, 48});
    EXPECT_EQ(heard(), "b dragged, b ended, b released, b clicked");

    app.press({300, 150});
    app.finger = Thumb;
    app.release({54, 50});
    EXPECT_EQ(heard(), "b pressed");
}

TEST_F(Pointer, ACancelledTouchEndsItsDragAndCountsForNothing)
{
    app.finger = Index;
    app.press({50, 50});
    app.move({53, 52});
    app.cancelTouches();
    EXPECT_EQ(heard(), "a pressed, a dragged, a ended");
    // Near enough to make a double with the cancelled press, which must not count as its first
    // half.
    app.tapAt({55, 48});
    EXPECT_EQ(heard(), "a pressed, a dragged, a ended, a released, a clicked");
}

TEST_F(Pointer, ATouchpadsTouchIsNoPressAndNorIsTheSystemsEchoOfATouch)
{
    using Type = QInputDevice::DeviceType;
    const std::unique_ptr<QPointingDevice> pad(
        QTest::createTouchDevice(Type::TouchPad, QInputDevice::Capability::MouseEmulation));
    QTest::touchEvent(app.stage.windowHandle(), pad.get()).press(0, {50, 50});
    QTest::touchEvent(app.stage.windowHandle(), pad.get()).release(0, {52, 51});

    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice(Type::TouchScreen));
    // A mouse event that names the touch screen as its device, which marks it as made from a
    // touch.
    QMouseEvent echo(QEvent::MouseButtonPress, {50, 50}, {50, 50}, Qt::LeftButton, Qt::LeftButton,
                     {}, glass.get());
    QCoreApplication::sendEvent(app.stage.viewport(), &echo);
    EXPECT_EQ(heard(), "");
}

TEST(Touch, AFingerTapsAndSwipesLikeTheMouseWhileAThumbRestsOnTheGlass)
{
    App app;
    app.finger = Thumb;
    // Stays down to the end, so the taps and the swipe are made by a second touch point.
    app.press({10, 500});
    app.finger = Index;
    app.reachHome("german");
    app.tapAt({700, 250});
    App::settle();
    EXPECT_TRUE(app.shows("page1Text1")) << "a tap was taken for a swipe";

    app.swipe(-400);
    App::settle();
    EXPECT_EQ(app.textOf("nextPages"), "Weiter");
}

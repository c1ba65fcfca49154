/*
 * Checks the order and lifetime of signal listeners, timers, delayed calls and tweens, then the
 * drawing of cached, masked and nine-sliced objects. The timing tests set up their animations
 * together, move the clock on with App::wait and compare a log or an object's state at that
 * moment. Some callbacks destroy owners or objects on purpose while others are still due, since a
 * callback has to end with its owner.
 */
#include "platform/Mask.h"
#include "platform/NineSlice.h"
#include "platform/Shape.h"
#include "platform/Tween.h"
#include "support/Testing.h"

#include <QPainter>

TEST(Signal, ANestedDispatchEndsBeforeTheOuterOneGoesOn)
{
    Owner owner;
    Signal<int> signal;
    QStringList heard;
    signal.add(owner, [&](int depth) {
        heard << "a" + QString::number(depth);
        // Dispatches again at depth 0 alone, or the recursion would not end. The inner round
        // reaches a and b before the outer one gets to b.
        if (depth == 0)
            signal.dispatch(1);
    });
    signal.add(owner, [&](int depth) { heard << "b" + QString::number(depth); });

    signal.dispatch(0);
    EXPECT_THAT(heard, ElementsAre("a0", "a1", "b1", "b0"));
}

TEST(Signal, ListenersEndWithTheirOwnerOrTheirRemovalEvenInMidDispatch)
{
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    Owner lasting;
    auto signal = std::make_unique<Signal<>>();
    Subscription removed;
    QString heard;

    signal->add(*first, [&] {
        // The running listener ends its own owner, the next one's, the third subscription and the
        // signal itself. It still uses its captures afterwards, so the dispatch has to keep it and
        // the list alive; d alone is left to hear.
        first.reset();
        second.reset();
        signal->remove(removed);
        signal.reset();
        heard += "a";
    });
    signal->add(*second, [&] { heard += "b"; });
    removed = signal->add(lasting, [&] { heard += "c"; });
    signal->add(lasting, [&] { heard += "d"; });

    signal->dispatch();
    EXPECT_EQ(heard, "ad");
}

TEST(Clock, RunsTimersAndCallsInOrderForAsLongAsTheirOwnersLive)
{
    QStringList log;
    const auto note = [&](const char *what) {
        return [&log, what] { log << what + QString::number(Clock::getInstance().now().count()); };
    };
    Owner owner;
    auto repeating = std::make_unique<Timer>(100ms, Timer::Repeating, note("tick"));
    Timer once(150ms, Timer::Once, note("once"));
    repeating->start();
    once.start();
    delayedCall(owner, 150ms, note("call"));
    // The temporary owner dies at the end of this statement, and the call with it.
    delayedCall(Owner(), 10ms, note("orphan"));
    // Ends the timer between its tick at 200 ms and the one due at 300.
    delayedCall(owner, 250ms, [&] { repeating.reset(); });

    App::wait(1s);
    EXPECT_THAT(log, ElementsAre("tick100", "once150", "call150", "tick200"));
}

TEST(Tween, StrongEasesAreFifthPowers)
{
    DisplayObject object;
    tween(object).x(1024).over(1s).ease(Ease::StrongInOut);
    tween(object).y(1024).over(1s).ease(Ease::StrongOut);
    App::wait(250ms);
    // A quarter of the way, InOut gives 16 × (1/4)^5 = 1/64 of 1024, which is 16, and Out gives 1
    // - (3/4)^5 of it, which is 1024 - 243.
    EXPECT_EQ(object.position(), QPointF(16, 1024 - 243));
    App::wait(750ms);
    EXPECT_EQ(object.position(), QPointF(1024, 1024));
    EXPECT_FALSE(Clock::getInstance().isAnimating());
}

TEST(Tween, TakesOverOnlyItsOwnPropertiesAndOnlyOnceItStarts)
{
    DisplayObject object;
    QString completed;
    tween(object).x(100).y(100).over(1s).then([&] { completed += "replaced "; });
    tween(object).rotation(90).over(1s).then([&] { completed += "other "; });
    tween(object).x(-100).after(500ms).over(1s).then([&] { completed += "new"; });

    App::wait(500ms);
    // Equal values show that the first tween has moved both axes up to now, although the third was
    // declared long before.
    EXPECT_EQ(object.x(), object.y());
    EXPECT_GT(object.x(), 0);
    App::wait(1s);
    EXPECT_EQ(object.position(), QPointF(-100, 100));
    // The first tween lost x to the third, so its completion is not reported, even though y runs
    // on to 100.
    EXPECT_EQ(completed, "other new");
}

TEST(Tween, AutoAlphaHidesExactlyAtZero)
{
    DisplayObject object;
    tween(object).autoAlpha(0).over(100ms);
    App::wait(99ms);
    EXPECT_TRUE(object.isVisible());
    App::wait(1ms);
    EXPECT_FALSE(object.isVisible());
    tween(object).autoAlpha(1).over(100ms);
    App::wait(1ms);
    EXPECT_TRUE(object.isVisible());
}

TEST(Tween, EndsWithItsObjectEvenFromACompletionOfTheSameMoment)
{
    auto parent = std::make_unique<DisplayObject>();
    auto &child = parent->add<DisplayObject>();
    // Both one-second tweens of x end at the same moment; the parent's completion destroys the
    // child, whose own completion must then not run.
    tween(*parent).x(10).over(1s).then([&] { parent.reset(); });
    tween(child).x(10).over(1s).then([] { ADD_FAILURE(); });
    tween(child).y(10).over(2s).then([] { ADD_FAILURE(); });
    tween(child).alpha(0).after(2s).over(1s).then([] { ADD_FAILURE(); });

    App::wait(5s);
    EXPECT_EQ(parent, nullptr);
    EXPECT_FALSE(Clock::getInstance().isAnimating());
}

TEST(DisplayTree, ACachedObjectFollowsEveryChangeOfItsChildren)
{
    App app;
    auto &cached = app.stage.root().add<DisplayObject>();
    cached.cacheAsBitmap();
    auto &mask = cached.add<Mask>(QRectF(0, 0, 40, 10));
    auto square = std::make_unique<Shape>(QRectF(0, 0, 10, 10), Qt::red);
    mask.addChild(*square);
    const auto row = [&] {
        const QImage image = app.screenshot();
        QString seen;
        // One sample in the middle of each ten-pixel cell; x 45 lies outside the mask, which is 40
        // wide at first.
        for (const int x : {5, 15, 25, 35, 45})
            seen += image.pixelColor(x, 5) == Qt::red ? '#' : '.';
        return seen;
    };

    EXPECT_EQ(row(), "#....");
    square->setX(20);
    EXPECT_EQ(row(), "..#..");
    // The square now spans 20 to 50, and the mask cuts it at 40.
    square->setWidth(30);
    EXPECT_EQ(row(), "..##.");
    mask.setWidth(30);
    EXPECT_EQ(row(), "..#..");
    square->setVisible(false);
    EXPECT_EQ(row(), ".....");
    square->setVisible(true);
    EXPECT_EQ(row(), "..#..");
    square.reset();
    EXPECT_EQ(row(), ".....");
}

TEST(DisplayTree, ANineSliceKeepsItsCorners)
{
    QPixmap frame(12, 12);
    frame.fill(Qt::red);
    QPainter(&frame).fillRect(2, 3, 6, 4, Qt::blue);
    NineSlice slice(frame, {2, 3, 6, 4});
    slice.resize({100, 50});

    QImage expected(100, 50, QImage::Format_RGB32);
    expected.fill(Qt::red);
    // The borders of the small frame keep their widths, 2 + 4 across and 3 + 5 down, which leaves
    // 100 - 6 = 94 by 50 - 8 = 42 for the middle.
    QPainter(&expected).fillRect(2, 3, 94, 42, Qt::blue);
    EXPECT_TRUE(slice.pixels().toImage().convertToFormat(QImage::Format_RGB32) == expected);
}

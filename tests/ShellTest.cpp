/*
 * Checks the frame around the screens: fitting the canvas to a window, starting up, the signal
 * bus, sliding between sections, choosing a language, swiping on the home page and the bands
 * around the content. The tests move the clock forward by exact amounts and compare positions and
 * the times of signals. Timeline records those signals, and slideTo() goes straight to a section
 * without the buttons a user would need.
 */
#include "support/Testing.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/logic/navigator/Navigator.h"
#include "tulvia/components/renderables/pages/PageMenuItem.h"
#include "tulvia/views/MainView.h"

namespace {

/// Logs signals as "milliseconds NAME id", counting from its own construction.
class Timeline : public Owner
{
public:
    Timeline(std::initializer_list<QString> names)
    {
        for (const QString &name : names) {
            // The callback holds this, so a Timeline must stay where it was built. viewEvents()
            // can return one because its braces build it directly in the caller's variable.
            S::getInstance().addCallback(name, *this, [this, name](const Payload &o) {
                const Duration time = Clock::getInstance().now() - m_start;
                // mid(3) drops "ON_", and trimmed() drops the blank left by a signal without an
                // id, as in "3200 ALL_VIEWS_RENDERED".
                m_log << QString("%1 %2 %3").arg(time.count()).arg(name.mid(3), o.id).trimmed();
            });
        }
    }

    // Empties the log but leaves the start time alone, so later entries go on counting from the
    // construction.
    QStringList take() { return std::exchange(m_log, {}); }

private:
    Duration m_start = Clock::getInstance().now();
    QStringList m_log;
};

Timeline viewEvents()
{
    return {S::ON_VIEW_BEGIN_UNLOAD, S::ON_VIEW_UNLOAD, S::ON_VIEW_BEGIN_LOAD, S::ON_VIEW_LOAD};
}

void slideTo(const QString &section)
{
    Navigator::getInstance().setView(section, C::TRANSITION_DYNAMIC);
}

qreal contentBand(App &app)
{
    const auto bands = app.find(C::BACKGROUND).children();
    return bands[1]->bounds().top() - bands[0]->bounds().bottom();
}

/// The page shown, by its text and by its dot.
int homePage(App &app)
{
    // Exactly one page text and one active dot may show, and the dot has to sit in the menu item
    // of that page.
    const int page = app.shows("page1Text1") ? 1 : 2;
    EXPECT_NE(app.shows("page1Text1"), app.shows("page2Text1"));
    EXPECT_EQ(app.findAll("circleActive").size(), 1);
    EXPECT_EQ(app.find("circleActive").parent(), app.visible<PageMenuItem>().at(page - 1));
    return page;
}

// What one window size must give. The holder is the canvas's top left corner in the window, and
// offScreen is the x at which the first screen waits to slide in.
struct Fit
{
    const char *name;
    QSize screen;
    QSize canvas;
    QPointF holder;
    qreal scale;
    int offScreen;
};

// For Low, 480 / 640 = 0.75, so the canvas is 720 wide and starts at (800 - 720) / 2 = 40.
// NarrowButHigh is high enough and is not shrunk, so 30 are cut off on either side. In these rows
// offScreen is 960 plus twice the holder's x, and 20 more when shrunk: 960 + 80 + 20 = 1060.
constexpr Fit Fits[] = {
    {"Exact", {960, 640}, {960, 640}, {0, 0}, 1, 960},
    {"Larger", {1024, 768}, {960, 640}, {32, 64}, 1, 1024},
    {"NarrowButHigh", {900, 700}, {960, 640}, {-30, 30}, 1, 900},
    {"OnePixelLow", {960, 639}, {958, 639}, {1, 0}, 958 / 960.0, 982},
    {"Low", {800, 480}, {720, 480}, {40, 0}, 0.75, 1060},
    {"Small", {480, 320}, {480, 320}, {0, 0}, 0.5, 980},
    {"LimitedByWidth", {480, 360}, {480, 319}, {0, 20.5}, 0.5, 980},
};

using CanvasFit = testing::TestWithParam<Fit>;

} // namespace

TEST_P(CanvasFit, CentresAndShrinksTheCanvas)
{
    const Fit &fit = GetParam();
    App app({.window = fit.screen});
    EXPECT_EQ(QSize(Dimensions::canvasWidth, Dimensions::canvasHeight), fit.canvas);
    const DisplayObject &holder = app.visible<MainView>().front()->holder;
    EXPECT_EQ(holder.position(), fit.holder);
    EXPECT_DOUBLE_EQ(holder.scaleX(), fit.scale);

    // At 3200 ms loading is over and the first slide just begins, so the selector still stands at
    // its starting point.
    App::wait(3200ms);
    EXPECT_EQ(app.find(C::LANGUAGE_SELECTOR).x(), fit.offScreen);
    App::settle();
    app.go({"germanBig"});
    EXPECT_EQ(App::section(), C::HOME);
}

INSTANTIATE_TEST_SUITE_P(, CanvasFit, testing::ValuesIn(Fits), ByName);

TEST(StartUp, BuildsOneScreenPerTickBehindTheLoadingText)
{
    App app;
    Timeline timeline{S::ON_ASSETS_COMPLETED,   S::ON_VIEW_RENDERED,
                      S::ON_ALL_VIEWS_RENDERED, S::ON_INITIAL_LOADING_FINISHED,
                      S::ON_VIEW_BEGIN_LOAD,    S::ON_VIEW_LOAD};
    const auto &ticks = app.record(S::ON_GLOBAL_TIMER);
    EXPECT_EQ(App::textOf(app.stage.root()), "One moment, please");
    EXPECT_EQ(App::pointOf(app.stage.root()), QPoint(480, 320));

    App::wait(4199ms);
    EXPECT_EQ(App::textOf(app.stage.root()), "One moment, please");
    App::wait(1ms);
    EXPECT_EQ(App::textOf(app.stage.root()), "");
    // The screens come 100 ms apart from 200 to 1200, then 2000 ms pass and the slide takes 1000:
    // 1200 + 2000 + 1000 = 4200.
    EXPECT_EQ(
        timeline.take().join(", "),
        "0 ASSETS_COMPLETED 1, 200 VIEW_RENDERED LANGUAGE_MODULE, "
        "300 VIEW_RENDERED LANGUAGE_SELECTOR, 400 VIEW_RENDERED HOME, 500 VIEW_RENDERED EDAD, "
        "600 VIEW_RENDERED INTENTOS, 700 VIEW_RENDERED SIGUE_INTENTANDO, "
        "800 VIEW_RENDERED SIGNOS_INFERTILIDAD, 900 VIEW_RENDERED INICIO_TEST, "
        "1000 VIEW_RENDERED FORMULARIO, 1100 VIEW_RENDERED RESULTADO, "
        "1200 VIEW_RENDERED REGISTRO, 3200 INITIAL_LOADING_FINISHED, 3200 ALL_VIEWS_RENDERED, "
        "3200 VIEW_BEGIN_LOAD LANGUAGE_SELECTOR, 4200 VIEW_LOAD LANGUAGE_SELECTOR");
    EXPECT_EQ(ticks.back().tick, 4200 / 50);
}

TEST(StartUp, ALanguageKeyIsSafeAtAnyMomentOfIt)
{
    App app;
    for (Duration time = 0ms; time < 4200ms; time += 50ms) {
        // The keys alternate, C at full hundreds and E between them, which makes 84 presses before
        // the selector has arrived.
        app.key(time % 100ms == 0ms ? Qt::Key_C : Qt::Key_E);
        App::wait(50ms);
    }
    EXPECT_EQ(App::section(), C::LANGUAGE_SELECTOR);
    app.go({"italianBig"});
    EXPECT_TRUE(app.shows("it_small"));
}

TEST(StartUp, AMacMeasuresItsWindowAndOpensOnTheSecondPage)
{
    // The screen is far larger than the window, so a width of 960 can come from the window alone.
    App app({.screen = {2560, 1440}, .osName = "Mac OS 14"});
    app.reachHome();
    EXPECT_EQ(Dimensions::w, 960);
    EXPECT_EQ(homePage(app), 2);
}

TEST(Bus, IgnoresNamesThatAreNotRegistered)
{
    Owner owner;
    S::getInstance().addCallback("ON_NOTHING", owner, [](const Payload &) { ADD_FAILURE(); });
    S::getInstance().dispatchSignal("ON_NOTHING");
}

TEST(Navigation, ForwardComesFromTheRightAndBackFromTheLeft)
{
    App app;
    app.reachHome();
    Timeline events = viewEvents();

    slideTo(C::EDAD);
    App::wait(500ms);
    EXPECT_EQ(std::pair(app.find(C::HOME).x(), app.find(C::EDAD).x()), std::pair(-480.0, 480.0));
    App::wait(500ms);
    EXPECT_THAT(events.take(), ElementsAre("0 VIEW_BEGIN_UNLOAD HOME", "0 VIEW_BEGIN_LOAD EDAD",
                                           "1000 VIEW_UNLOAD HOME", "1000 VIEW_LOAD EDAD"));

    Navigator::getInstance().setPrev();
    App::wait(500ms);
    // The same positions as on the way forward, but now HOME is coming in from the left while EDAD
    // leaves to the right.
    EXPECT_EQ(std::pair(app.find(C::HOME).x(), app.find(C::EDAD).x()), std::pair(-480.0, 480.0));
}

TEST(Navigation, AnInterruptedSlideNeverEnds)
{
    App app;
    app.reachHome();
    Timeline events{S::ON_VIEW_UNLOAD, S::ON_VIEW_LOAD};

    slideTo(C::EDAD);
    App::wait(500ms);
    slideTo(C::INTENTOS);
    // EDAD leaves from where it had got to. HOME goes on and unloads at 1000, while EDAD's arrival
    // is not signalled.
    EXPECT_EQ(app.find(C::EDAD).x(), 480);
    App::wait(1s);
    EXPECT_THAT(events.take(), ElementsAre("1000 VIEW_UNLOAD HOME", "1500 VIEW_UNLOAD EDAD",
                                           "1500 VIEW_LOAD INTENTOS"));

    slideTo(C::REGISTRO);
    App::wait(500ms);
    // Turning back drops the departure of INTENTOS, so 1500 + 500 + 1000 = 3000 brings just
    // REGISTRO's unload and INTENTOS's load.
    slideTo(C::INTENTOS);
    App::wait(1s);
    EXPECT_THAT(events.take(), ElementsAre("3000 VIEW_UNLOAD REGISTRO", "3000 VIEW_LOAD INTENTOS"));

    // Going to the section already shown slides it in from the left again, without an unload.
    slideTo(C::INTENTOS);
    EXPECT_EQ(app.find(C::INTENTOS).x(), -960);
    App::wait(1s);
    EXPECT_THAT(events.take(), ElementsAre("4000 VIEW_LOAD INTENTOS"));
    EXPECT_EQ(app.find(C::INTENTOS).x(), 0);
}

TEST(Navigation, StopsAtBothEndsAndCanSwitchWithoutASlide)
{
    App app;
    app.reachSelector();
    Timeline events = viewEvents();
    Navigator &navigator = Navigator::getInstance();

    // Nothing precedes the selector and nothing follows REGISTRO, so the log holds just the
    // switch, which sends no VIEW_BEGIN_UNLOAD.
    navigator.setPrev();
    navigator.set(C::REGISTRO);
    navigator.setNext();
    EXPECT_THAT(events.take(), ElementsAre("0 VIEW_UNLOAD LANGUAGE_SELECTOR",
                                           "0 VIEW_BEGIN_LOAD REGISTRO", "0 VIEW_LOAD REGISTRO"));
}

TEST(Language, EachFlagTranslatesAndReturnsToTheSectionLeft)
{
    App app;
    app.reachAge();
    const char *const choices[][3] = {
        {"english", "en_small", "years"}, {"french", "fr_small", "ans"},
        {"italian", "it_small", "anni"},  {"german", "de_small", "Jahre"},
        {"catalan", "ca_small", "anys"},  {"spanish", "es_small", "años"},
    };
    for (const auto &[language, flag, unit] : choices) {
        app.chooseLanguage(language);
        EXPECT_EQ(App::section(), C::EDAD);
        EXPECT_TRUE(app.shows(flag));
        EXPECT_EQ(app.textOf(C::TRACK_1), QString("?|") + unit);
        EXPECT_EQ(app.textOf("edadTitulo"), App::wording("edadTitulo"));
    }
}

TEST(Language, TheFlagKeepsItsSectionsHeightAndTakesOnlyTheFirstOfTwoPresses)
{
    App app;
    app.reachSelector();
    EXPECT_FALSE(app.shows(C::LANGUAGE_MODULE));
    app.go({"spanishBig"});
    for (const auto &[section, y] :
         {std::pair(C::HOME, 95), {C::INTENTOS, 50}, {C::INICIO_TEST, 5}}) {
        slideTo(section);
        App::settle();
        EXPECT_EQ(app.boxOf(C::LANGUAGE_MODULE), QRectF(903, y, 48, 34));
    }

    app.tap(C::LANGUAGE_MODULE);
    // The second press comes during the slide to the selector and must not disturb it. The same
    // goes for the two flags below, where French wins.
    App::wait(200ms);
    app.go({C::LANGUAGE_MODULE});
    EXPECT_FALSE(app.shows(C::LANGUAGE_MODULE));
    app.tap("frenchBig");
    app.go({"germanBig"});
    EXPECT_EQ(App::section(), C::INICIO_TEST);
    EXPECT_TRUE(app.shows("fr_small"));
}

TEST(Language, TheFlagKeepsTheOpacityOfACancelledFade)
{
    App app;
    app.reachSelector();
    app.tap("spanishBig");
    App::wait(1250ms);
    // The new slide cancels the fade at 0.75, and settling does not finish it.
    slideTo(C::EDAD);
    App::settle();
    EXPECT_DOUBLE_EQ(app.find(C::LANGUAGE_MODULE).alpha(), 0.75);
}

TEST(Home, OnlyALongAndQuickEnoughSwipeTurnsThePage)
{
    App app;
    app.reachHome();
    const auto pageAfter = [&](const std::function<void()> &gesture) {
        gesture();
        App::settle();
        return homePage(app);
    };
    // Moves 400 to the right, far enough for a turn, so that the pause alone decides: 501 ms is
    // too late and 500 ms is not.
    const auto lateDrag = [&](Duration pause) {
        app.press({200, 250});
        App::wait(pause);
        app.move({600, 500});
        app.release({600, 500});
    };

    // A negative distance leads to the next page. From page 1 a swipe to the right has nowhere to
    // go, 250 is too short and 251 is enough.
    EXPECT_EQ(pageAfter([&] { app.swipe(400); }), 1);
    EXPECT_EQ(pageAfter([&] { app.swipe(-250); }), 1);
    EXPECT_EQ(pageAfter([&] { app.swipe(-251); }), 2);
    EXPECT_EQ(pageAfter([&] { app.swipe(-400); }), 2);
    EXPECT_EQ(pageAfter([&] { lateDrag(501ms); }), 2);
    EXPECT_EQ(pageAfter([&] { lateDrag(500ms); }), 1);
    // Judged at 250 ms, however long the finger then stays.
    EXPECT_EQ(pageAfter([&] { app.drag({600, 250}, {200, 250}, 2s); }), 2);

    app.swipe(400);
    // One millisecond before a full second the page is still turning, and the swipe back is
    // ignored.
    App::wait(999ms);
    EXPECT_EQ(pageAfter([&] { app.swipe(-400); }), 1);
}

TEST(Bands, OpenAsSheGoesIntoTheQuestionnaire)
{
    App app({.window = {1280, 800}});
    App::wait(3s);
    EXPECT_EQ(contentBand(app), 800);
    app.reachHome();
    EXPECT_EQ(contentBand(app), 482);
    app.go({C::LANGUAGE_MODULE});
    EXPECT_EQ(contentBand(app), 552);

    // EDAD has 552 on the way in but 640 on the way back: the bands opened for SIGUE_INTENTANDO
    // stay open until HOME.
    const std::pair<QString, int> road[] = {{C::HOME, 482},     {C::EDAD, 552},
                                            {C::INTENTOS, 552}, {C::SIGUE_INTENTANDO, 640},
                                            {C::EDAD, 640},     {C::HOME, 482}};
    for (const auto &[section, height] : road) {
        slideTo(section);
        App::settle();
        EXPECT_EQ(contentBand(app), height) << section.toStdString();
    }
}

TEST(Bands, ShrinkWithTheCanvas)
{
    App app({.window = {800, 480}});
    app.reachHome();
    // The heights are those of the full size times 0.75: 482 becomes 361.5, 552 becomes 414 and
    // 640 becomes 480.
    for (const auto &[section, height] :
         {std::pair(C::HOME, 361), {C::INTENTOS, 414}, {C::FORMULARIO, 480}}) {
        slideTo(section);
        App::settle();
        EXPECT_NEAR(contentBand(app), height, 0.5); // A band itself is 116.5 high here.
    }
}

/*
 * Drives the result page's scrolling notice and its image viewer through App, and checks positions
 * to the pixel and fades to the millisecond. The fixtures first bring the app to the result page
 * and then make an offer; after that a Notice test scrolls the text, while a Viewer test taps a
 * button to open an image. Objects are looked up by name after the input, and a look before
 * everything has settled catches an animation midway.
 */
#include "platform/Host.h"
#include "support/Testing.h"
#include "tulvia/components/renderables/resultados/ResultadoImage.h"
#include "tulvia/components/renderables/text/Text.h"

namespace {

struct Notice : testing::Test
{
    Notice()
    {
        app.reachResult();
        app.offer({{12}, {4}});
    }

    Text &text() { return static_cast<Text &>(app.find("avisoOvulosDescripcion")); }

    // Starts low for a stroke upwards and high for one downwards, so that long strokes fit: -460
    // runs from 470 to 10, and 550 from 80 to 630.
    void scroll(int travel)
    {
        const QPoint from(400, travel < 0 ? 470 : 80);
        app.drag(from, from + QPoint(0, travel), 50ms);
        App::settle();
    }

    QString arrows()
    {
        QString shown;
        for (const DisplayObject *arrow : app.findAll("arrowScroll"))
            shown += arrow->rotation() == 0 ? "up" : "down";
        return shown;
    }

    App app;
};

struct Viewer : testing::Test
{
    explicit Viewer(QSize window = {1200, 640}) : app({.window = window})
    {
        app.reachResult("french");
        app.offer({{12}, {10}});
    }

    QRectF image() { return app.boxOf("treatmentImage"); }
    ResultadoImage *viewer()
    {
        const auto viewers = app.visible<ResultadoImage>();
        return viewers.empty() ? nullptr : viewers.front();
    }

    App app;
};

struct NarrowViewer : Viewer
{
    NarrowViewer() : Viewer({960, 800}) {}
};

} // namespace

TEST_F(Notice, EasesAfterTheFingerAndStopsAtBothEnds)
{
    EXPECT_EQ(arrows(), "down");
    app.press({400, 400});
    app.move({400, 310});
    App::wait(50ms);
    // The text trails the finger: 50 ms after a move of 90 it has done 30, and the rest follows by
    // the time all has settled.
    EXPECT_EQ(text().y(), 65 - 30);
    app.release({400, 310});
    App::settle();
    EXPECT_EQ(text().y(), 65 - 90);
    EXPECT_EQ(arrows(), "updown");

    scroll(-460);
    EXPECT_NEAR(text().y() + text().height(), 65 + 414, 1);
    EXPECT_NEAR(app.find("scrollTrack").y(), 260, 1);
    EXPECT_EQ(arrows(), "up");
    scroll(550);
    EXPECT_EQ(text().y(), 65);
    EXPECT_EQ(app.find("scrollTrack").y(), 70);
}

TEST_F(Notice, ScrollsAsFarAsTheTextShownIsLong)
{
    // Changed while the notice is open, so the limit has to come from the present height of the
    // text.
    text().setText(text().text() + "<p>one more</p><p>and another</p>");
    scroll(-460);
    scroll(-460);
    EXPECT_NEAR(text().y() + text().height(), 65 + 414, 1);

    text().setText("A text that fits in the window without any scrolling at all.");
    App::settle();
    scroll(200);
    EXPECT_EQ(text().y(), 65);
    EXPECT_EQ(app.find("scrollTrack").y(), 70);
    EXPECT_EQ(arrows(), "");
}

TEST_F(Notice, AReleaseBesideTheTextEndsTheDrag)
{
    app.drag({400, 200}, {10, 100}, 50ms);
    // The release at x 10 was beside the text; had it gone unheard, this move would drag the text
    // on.
    app.move({400, 400});
    App::settle();
    EXPECT_EQ(text().y(), 65 - 100);
}

TEST_F(Notice, CoversTheScreenUntilClosedAndReopensAtItsStart)
{
    scroll(-200);
    app.tapAt({800, 595});
    EXPECT_EQ(App::section(), C::RESULTADO);
    // The notice closes at the press already, so the release falls on the page beneath and must
    // not open an image there.
    app.press(app.pointOf("popupCloseButton"));
    EXPECT_FALSE(app.shows("popupCloseButton"));
    app.release({480, 520});
    App::settle();
    EXPECT_FALSE(app.shows("treatmentImage"));

    app.go({"preRegistro", "goBack"});
    app.offer({{0}});
    EXPECT_EQ(text().y(), 65);
}

TEST_F(Viewer, FadesInOverEverythingAndOutAgain)
{
    const QPoint flag = app.pointOf(C::LANGUAGE_MODULE);
    app.tap("saberMas");
    App::wait(0ms);
    // No time has passed, so the viewer must catch the tap on the flag while it is still
    // invisible.
    app.tapAt(flag);
    App::wait(500ms);
    EXPECT_FALSE(app.shows("treatmentImage"));
    App::wait(500ms);
    EXPECT_FALSE(app.shows("closeImageButton"));
    EXPECT_EQ(image(), QRectF(120, 0, 960, 640));
    const QPixmap expected(Host::getInstance().dataFolder +
                           "/assets/images/tratamientos/fr/t_IAD.gif");
    EXPECT_TRUE(static_cast<Bitmap &>(app.find("treatmentImage")).pixels().toImage() ==
                expected.toImage());
    App::wait(500ms);
    EXPECT_EQ(app.boxOf("closeImageButton"), QRectF(1134, 10, 56, 56));

    app.tap("closeImageButton");
    App::wait(200ms);
    // The second tap must not start the close afresh: it ends 200 + 799 + 1 = 1000 ms after the
    // first.
    app.tap("closeImageButton");
    App::wait(799ms);
    EXPECT_TRUE(viewer());
    App::wait(1ms);
    EXPECT_FALSE(viewer());
    EXPECT_EQ(App::section(), C::RESULTADO);
}

TEST_F(Viewer, ZoomsAtADoubleTapAndSpringsBackOntoTheScreen)
{
    app.go({"saberMas"});
    app.press({600, 300});
    app.move({500, 400});
    EXPECT_EQ(image().topLeft(), QPointF(20, 100));
    app.release({500, 400});
    App::wait(1s);
    EXPECT_EQ(image().topLeft(), QPointF(120, 0));

    app.doubleTapAt({600, 300});
    App::settle();
    // Zoomed by 1.875 and centred on the screen rather than on the tap: (1200 - 1800) / 2 = -300
    // and (640 - 1200) / 2 = -280.
    EXPECT_EQ(image(), QRectF(-300, -280, 1800, 1200));
    app.drag({600, 100}, {500, 600});
    App::settle();
    // Sideways no edge comes into view, so the image stays at -300 - 100; downwards it would be at
    // -280 + 500 = 220 and springs back to 0.
    EXPECT_EQ(image().topLeft(), QPointF(-400, 0));

    app.finger = 0;
    app.doubleTapAt({600, 300});
    App::wait(200ms);
    // A third tap soon after the double one must not zoom in again.
    app.tapAt({600, 300});
    App::settle();
    EXPECT_EQ(image(), QRectF(120, 0, 960, 640));
}

TEST_F(NarrowViewer, AWideImageMovesSidewaysAndAReleaseAnywhereEndsTheDrag)
{
    app.go({"saberMas"});
    EXPECT_EQ(image(), QRectF(0, 0, 1200, 800));
    app.drag({900, 300}, {100, 300});
    App::settle();
    // The limit is where the right edges meet, 960 - 1200 = -240, though the finger travelled 800.
    EXPECT_EQ(image().topLeft(), QPointF(-240, 0));

    const QPoint close = app.pointOf("closeImageButton");
    app.drag(close + QPoint(-100, 200), close);
    app.move({300, 300});
    App::settle();
    EXPECT_EQ(image().topLeft(), QPointF(-140, 0));
}

TEST_F(Viewer, HoldsOneImageHoweverItsStepsOverlap)
{
    const auto buttons = app.findAll("saberMas");
    app.tapAt(App::pointOf(*buttons[0]));
    app.tapAt(App::pointOf(*buttons[1]));
    App::settle();
    ASSERT_EQ(app.findAll("treatmentImage").size(), 1);
    const QPixmap last(Host::getInstance().dataFolder +
                       "/assets/images/tratamientos/fr/t_FIV_SEMEN.gif");
    EXPECT_TRUE(static_cast<Bitmap &>(app.find("treatmentImage")).pixels().toImage() ==
                last.toImage());

    // Both moments lie within the 1000 ms of the close, and what is left of it must not take the
    // new image away.
    for (const Duration intoTheClose : {200ms, 700ms}) {
        app.tap("closeImageButton");
        App::wait(intoTheClose);
        viewer()->showImage(last);
        App::settle();
        EXPECT_EQ(app.findAll("treatmentImage").size(), 1);
    }
    app.go({"closeImageButton"});
    EXPECT_FALSE(viewer());
}

TEST_F(Viewer, ACloseStopsTheFadeInsThatAreStillWaiting)
{
    app.tap("saberMas");
    App::wait(200ms);
    // Hits the close button's place, 1134 to 1190 across, before the button has faded in.
    app.tapAt({1160, 40});
    for (int step = 0; step < 20; ++step) {
        App::wait(50ms);
        EXPECT_FALSE(app.shows("treatmentImage") || app.shows("closeImageButton"));
    }
    EXPECT_FALSE(viewer());
}

TEST_F(Viewer, AnUnreadableImageOpensNothing)
{
    // Changed after the result page is reached, so that the image is what cannot be read.
    Host::getInstance().dataFolder += "/nowhere";
    app.go({"saberMas"});
    EXPECT_FALSE(viewer());
}

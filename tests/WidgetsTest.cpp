/*
 * Checks the building blocks of the screen one at a time: texts, buttons, grid placement and the
 * reading of asset files. Tests on the Widgets fixture hang their objects on the root of a running
 * app, or make them on their own, and then use the App's input, screenshots and recorded signals.
 * The grid and parser tests need no app and compare plain values. Expected warnings have to be
 * taken with takeWarnings before the test ends.
 */
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "support/Testing.h"
#include "tulvia/components/logic/workers/AssetsWorker.h"
#include "tulvia/components/renderables/ui/Furniture.h"
#include "utils/align/gridAlign.h"

#include <QTest>

namespace {

// The text must hold a TextField that is visible and not fully transparent, since front() on an
// empty list is undefined.
const std::vector<TextField::Line> &linesOf(Text &text)
{
    return App::visibleIn<TextField>(text).front()->lines();
}

// Counts exact matches, so blended pixels at the edges of letters are left out. QColor ignores the
// alpha of a QRgb, which is why 0xFF0000 matches opaque red.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(colour);
    }
    return count;
}

/// The app with its pictures loaded and nothing but the loading text on the screen.
struct Widgets : testing::Test
{
    Widgets() { App::wait(0ms); }

    // Must be declared before root, which is bound to this app's stage.
    App app;
    DisplayObject &root = app.stage.root();
};

} // namespace

TEST_F(Widgets, TextHeightFollowsSizesLeadingAndGaps)
{
    // The sizes add up the largest font size of each line, the gaps are the line breaks between
    // them. The thin case gives 1.136 * 57 = 64.752: its empty paragraph still takes a line of
    // size 9, while the space between paragraphs takes none. An unknown class leaves the size at
    // 24.
    const struct
    {
        const char *html;
        int leading;
        qreal sizes;
        int gaps;
    } cases[] = {
        {"", 5, 0, 0},
        {"one", 5, 24, 0},
        {"one<br/>two<br>three", -5, 72, 2},
        {"<p>one</p> <p class='thin'></p><p>two</p>", 0, 24 + 9 + 24, 2},
        {"<p>one</p><p></p><p>two</p>", 2, 72, 2},
        {"one <span class=\"big\">two</span><br/>three", 5, 34 + 24, 1},
        {"<span class='unknown'>one</span>", 5, 24, 0},
        {"wrapped wrapped wrapped", 5, 48, 1},
    };
    for (const auto &[html, leading, sizes, gaps] : cases) {
        const auto text = makeText(html, {.size = 24,
                                          .width = 200,
                                          .leading = leading,
                                          .styles = {{.className = "thin", .fontSize = 9},
                                                     {.className = "big", .fontSize = 34}}});
        EXPECT_NEAR(text->height(), 1.136 * sizes + leading * gaps, 1e-6) << html;
    }
}

TEST_F(Widgets, TextShowsForeignMarkupAsPlainWordsAndMeasuresOnlyThem)
{
    const auto plain = makeText("50th birthday", {.size = 24});
    const auto marked =
        makeText("50<sup>th</sup> <a href='event:doLink'>birthday</a><img src='x'/>",
                 {.size = 24, .align = Text::Center});
    EXPECT_EQ(App::textOf(*marked), "50th birthday");
    EXPECT_DOUBLE_EQ(marked->width(), plain->width());
    // Being narrower than 200, a line set to the left would have its centre below 100, so the
    // centre at 200 proves the alignment.
    EXPECT_LT(plain->width(), 200);
    EXPECT_DOUBLE_EQ(linesOf(*marked).front().rect.center().x(), 200);
    // Entities are decoded once: a second pass would turn the first one into a bare less-than
    // sign.
    EXPECT_EQ(App::textOf(*makeText("a &amp;lt; b &lt; c", {.size = 24})), "a &lt; b < c");
}

TEST_F(Widgets, StyleClassesSetFaceAndColourUntilTheTextIsRecoloured)
{
    StyleRecord records[] = {newBold(0xFF0000)};
    auto &text =
        root.add<Text>(Face::GeorgiaItalic, 40, 0x0000FF, "<span class='newBold'>Hello</span>", 400,
                       Text::Left, 5, false, records);
    // The record was made without a size and takes over the 40 of its text.
    EXPECT_EQ(records[0].fontSize, 40);
    EXPECT_GT(text.width(), makeText("Hello", {.size = 40})->width());
    EXPECT_GT(pixelsOf(app.screenshot(), 0xFF0000), 0);
    EXPECT_EQ(pixelsOf(app.screenshot(), 0x0000FF), 0);

    text.color(0x00FF00);
    EXPECT_EQ(pixelsOf(app.screenshot(), 0xFF0000), 0);
    EXPECT_GT(pixelsOf(app.screenshot(), 0x00FF00), 0);
}

TEST_F(Widgets, ABoundTextLoadsAtEachLanguageChangeUntilItIsDestroyed)
{
    auto text = std::make_unique<Text>(Face::GeorgiaItalic);
    text->bindToID("edadLabel");
    // Binding alone loads nothing, and neither does changing the id below; the text follows at the
    // next language change.
    EXPECT_EQ(text->text(), "");
    app.key(Qt::Key_E);
    EXPECT_EQ(text->text(), "years");
    text->changeBindedID("intentosLabelPlural");
    EXPECT_EQ(text->text(), "years");
    app.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(text->text(), "meses");

    // The key press after this must not reach the destroyed text, so its callback has to be gone
    // with it.
    text.reset();
    app.key(Qt::Key_E);
}

TEST_F(Widgets, AButtonReportsAWholeClickOnItsPictureOrLabel)
{
    const auto &clicks = app.record(S::ON_BUTTON_CLICKED);
    AButton &button = addButton(root, "inicio", "home", {100, 100});
    addText(button, "A title", {.size = 34}, {130, 0});

    // Leaving the button before the release, or entering it with the button already held, is no
    // click.
    app.drag({150, 120}, {150, 300});
    app.drag({150, 300}, {150, 120});
    app.tapAt({500, 120});
    app.press({101, 101});
    EXPECT_THAT(clicks, IsEmpty());
    app.release({102, 103});
    app.tapAt({250, 120});

    ASSERT_EQ(clicks.size(), 2);
    // The payload carries the place of the release, not that of the press.
    EXPECT_EQ(std::tuple(clicks[0].id, clicks[0].x, clicks[0].y), std::tuple("home", 102, 103));
}

TEST_F(Widgets, AStateButtonReportsEveryPressInEveryState)
{
    const auto &clicks = app.record(S::ON_BUTTON_CLICKED);
    AButtonState &arrow = addArrow(root, "back", {100, 100});
    // Mirroring turns the arrow to the left of its x of 100, so it is pressed at 70, while its
    // width stays positive.
    arrow.setScaleXY(-1, 1);
    EXPECT_EQ(arrow.width(), 62);

    app.press({70, 130});
    EXPECT_EQ(clicks.size(), 1);
    app.release({70, 130});
    arrow.changeState(1);
    EXPECT_TRUE(app.shows("arrowInactive") && !app.shows("arrow"));
    // Qt delivers the second press of a double click as an event of its own kind, and it has to
    // count like any other.
    app.doubleTapAt({70, 130});
    EXPECT_EQ(clicks.size(), 3);
}

TEST(Grid, PlacesBySizeOrByPitchAndLeavesTheSurplusAlone)
{
    DisplayObject parent;
    std::vector<DisplayObject *> items;
    // The shapes start at (-1, -1), so an item still found there has not been placed.
    for (const QSizeF size : {QSizeF(10, 30), {20, 5}, {15, 5}, {5, 5}, {5, 5}})
        items.push_back(&parent.add<Shape>(QRectF({-1, -1}, size), Qt::red));
    const auto places = [&] {
        std::vector<QPointF> all;
        std::ranges::transform(items, std::back_inserter(all), &DisplayObject::position);
        return all;
    };
    using Places = std::vector<QPointF>;

    // Here the next place follows from the sizes: 100 + 10 + 2 = 112 across, and 200 + 30 + 2 =
    // 232 down, past the tallest of the row. The fifth item has no cell.
    gridAlignSpaceNumber(items, 2, 2, 2, 100, 200);
    EXPECT_EQ(places(), (Places{{100, 200}, {112, 200}, {100, 232}, {117, 232}, {-1, -1}}));
    // Here the pitch is fixed whatever the sizes: 7 + 50 + 1 = 58 across and 9 + 40 + 1 = 50 down.
    gridAlignSpaceNumberGap(items, 3, 2, 50, 40, 1, 7, 9);
    EXPECT_EQ(places(), (Places{{7, 9}, {58, 9}, {7, 50}, {58, 50}, {7, 91}}));
}

TEST(Assets, FilesAreReadWithTheirSpacesAndWholeNumbers)
{
    // Blanks around the CDATA section are dropped, those inside it are kept, and its markup stays
    // text. Elements other than nodo are passed over.
    const auto texts = AssetsWorker::parseTexts(
        "<root><!-- a screen --><nodo id='a'>años</nodo>\n"
        "<nodo id='b'>\n  <![CDATA[ <br/>two ]]>\n</nodo><other id='c'>no</other></root>");
    EXPECT_EQ(texts, (AssetsWorker::TextTable{{"a", "años"}, {"b", " <br/>two "}}));

    // Fractions are cut, not rounded: 1.9 becomes 1 and 3.5 becomes 3.
    const auto atlas = AssetsWorker::parseAtlas(
        "<any><SubTexture nameID='a.png' x='1.9' y='2' width='3.5' height='4' z='9'/></any>");
    EXPECT_EQ(atlas, (AssetsWorker::Atlas{{"a.png", {1, 2, 3, 4}}}));
}

TEST_F(Widgets, UnknownIdsGiveEmptyThingsAndAWarning)
{
    const AssetsProxy &assets = AssetsProxy::getInstance();
    EXPECT_EQ(assets.getText("nothing"), "");
    EXPECT_EQ(assets.getSize("Bar"), QSize(0, 0));
    EXPECT_EQ(assets.getImage("nothing")->width(), 0);
    // One warning per lookup, in the order of the calls.
    EXPECT_THAT(takeWarnings(), ElementsAre(Holds("nothing"), Holds("Bar"), Holds("nothing")));
}

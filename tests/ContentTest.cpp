/*
 * Takes the app through its screens in six languages and measures the texts as they are shown.
 * They must stay inside their window, keep their words whole, and neither overlap one another nor
 * cross a picture's edge. `check` chooses what to examine, and expectTextsFit wraps the texts in
 * SetText to compare them. A second test compares the text ids with the Spanish ones and looks at
 * the treatment images.
 */
#include "platform/Host.h"
#include "platform/Mask.h"
#include "platform/TextField.h"
#include "support/Testing.h"
#include "tulvia/components/renderables/resultados/PopupView.h"

#include <QRegularExpression>
#include <QResource>

namespace {

// The name selects the language in the app; the code goes into the paths of texts and images.
struct Language
{
    const char *name;
    const char *code;
};

constexpr Language Languages[] = {
    {"spanish", "es"}, {"catalan", "ca"}, {"english", "en"},
    {"french", "fr"},  {"german", "de"},  {"italian", "it"},
};

// Keeps the file's order and any duplicates, so comparing two lists is stricter than comparing
// sets of ids.
QStringList textIDs(const QString &lang)
{
    const QString xml = QResource(":/assets/textos/textos_" + lang + ".xml").uncompressedData();
    QStringList ids;
    for (const auto &match : QRegularExpression("<nodo id=\"(\\w+)\"").globalMatch(xml))
        ids << match.captured(1);
    return ids;
}

/// A text as it stands on the screen.
struct SetText
{
    explicit SetText(Text &shown) : text(&shown) {}

    Text *text;
    // Taking the first field requires that there is one, so a SetText can be made only from a text
    // that is visible.
    TextField *field = App::visibleIn<TextField>(*text).front();
    std::string label = '"' + App::textOf(*text).left(40).toStdString() + '"';

    QRectF extent() const { return field->mapToStage(field->extent()); }

    // Goes line by line, because the box round the whole text also covers the blank space beside a
    // short line.
    bool touches(const QRectF &rect) const
    {
        return std::ranges::any_of(field->lines(), [&](const auto &line) {
            return field->mapToStage(line.rect).intersects(rect);
        });
    }
};

// The window is the box of the nearest mask above the object or, without a mask, the whole 960 by
// 640 screen.
QRectF windowOf(const DisplayObject &object)
{
    for (const DisplayObject *above = object.parent(); above; above = above->parent()) {
        if (dynamic_cast<const Mask *>(above))
            return App::boxOf(*above);
    }
    return {0, 0, 960, 640};
}

void expectWholeWords(const SetText &set)
{
    // Paragraph and break tags become spaces because they part words; other tags vanish because
    // they may stand inside one. So "a<br>b" gives two words, but "<b>a</b>b" gives one.
    const QString plain = QString(set.text->text())
                              .replace(QRegularExpression("</?(p|br)\\b[^>]*>"), " ")
                              .remove(QRegularExpression("<[^>]*>"));
    // Splits at hyphens too, so a line may end after one without counting as a broken word.
    for (const QString &word : plain.split(QRegularExpression("[ -]"), Qt::SkipEmptyParts)) {
        const auto holdsWord = [&](const auto &line) { return line.text.contains(word); };
        EXPECT_TRUE(std::ranges::any_of(set.field->lines(), holdsWord))
            << set.label << " breaks " << word.toStdString();
    }
}

void expectTextsFit(DisplayObject &screen, const std::vector<Bitmap *> &pictures)
{
    std::vector<SetText> texts;
    for (Text *text : App::visibleIn<Text>(screen)) {
        if (text->name == "avisoOvulosDescripcion")
            expectWholeWords(SetText(*text)); // It scrolls, so it may run out of its window.
        else if (!windowOf(*text).isEmpty())
            texts.emplace_back(*text);
    }
    EXPECT_FALSE(texts.empty());

    for (const SetText &set : texts) {
        EXPECT_FALSE(set.extent().isEmpty()) << set.text->name.toStdString();
        expectWholeWords(set);
        EXPECT_TRUE(windowOf(*set.text).contains(set.extent())) << set.label << " is cut off";
        for (const Bitmap *picture : pictures) {
            const QRectF box = App::boxOf(*picture);
            // A text may lie wholly inside a picture, as a label on its button does, or clear of
            // it, but not across its edge.
            EXPECT_TRUE(box.contains(set.extent()) || !set.touches(box))
                << set.label << " crosses the edge of " << picture->name.toStdString();
        }
        for (const SetText &other : texts) {
            // The addresses within the vector leave each pair to be compared once and no text with
            // itself. An overlap counts only if the lines of both reach into the other's box, so
            // one text may fill the blank corner of another.
            const bool isApart =
                &other >= &set || !set.touches(other.extent()) || !other.touches(set.extent());
            EXPECT_TRUE(isApart) << set.label << " overlaps " << other.label;
        }
    }
}

struct Content : testing::TestWithParam<Language>
{
    void check()
    {
        SCOPED_TRACE(App::section().toStdString());
        const auto notices = app.visible<PopupView>();
        // With a notice open, only the notice is examined, not the screen behind it.
        DisplayObject &screen = notices.empty() ? app.stage.root() : *notices.front();
        expectTextsFit(screen, App::visibleIn<Bitmap>(screen));
    }

    void checkAfterEach(const QStringList &names)
    {
        for (const QString &name : names) {
            app.go({name});
            check();
        }
    }

    void expectSignsAtTheirBullets()
    {
        const TextField &list = *App::visibleIn<TextField>(app.find("bfListado")).front();
        std::vector<QRectF> firstLines;
        for (bool isFirst = true; const auto &line : list.lines()) {
            // `exchange` returns the old flag and stores whether this line is empty, so a line is
            // taken if it is the first or follows an empty one. The lines "A", "a", "", "B" yield
            // A and B.
            if (std::exchange(isFirst, line.text.isEmpty()))
                firstLines.push_back(list.mapToStage(line.rect));
        }
        const auto bullets = app.findAll("pasoNumBGSelected");
        // An assertion that stops here, as the loop below indexes both lists by the same number.
        ASSERT_EQ(firstLines.size(), bullets.size());
        for (size_t i = 0; i < bullets.size(); ++i)
            EXPECT_NEAR(firstLines[i].center().y(), App::boxOf(*bullets[i]).center().y(), 4) << i;
    }

    /// The advice is set so close that only an empty line keeps two others apart.
    void expectAdviceLinesApart(int months)
    {
        EXPECT_THAT(app.textOf(C::SIGUE_INTENTANDO), Holds(QString(" %1 ").arg(months)));
        for (const TextField *field : App::visibleIn<TextField>(app.find(C::SIGUE_INTENTANDO))) {
            const auto &lines = field->lines();
            for (size_t i = 1; i < lines.size(); ++i) {
                if (!lines[i - 1].text.isEmpty() && !lines[i].text.isEmpty()) {
                    // Neighbouring lines may overlap by less than one pixel.
                    EXPECT_LT(lines[i - 1].rect.bottom() - lines[i].rect.top(), 1)
                        << lines[i].text.toStdString() << " touches the line above";
                }
            }
        }
    }

    App app;
};

} // namespace

TEST_P(Content, EveryTextFitsOnEveryScreen)
{
    app.reachHome(GetParam().name);
    check();
    app.swipe(-400);
    App::settle();
    check();

    app.go({"nextPages"});
    for (const int age : {18, 50}) {
        app.setAge(age);
        check();
    }
    app.go({"nextEdad"});
    for (const int months : {12, 1}) {
        app.setMonths(months);
        check();
    }
    checkAfterEach({"nextIntentos"});
    // The age is still 50 from the loop above, and the advice then names 6 months; at 30 it names
    // 12.
    expectAdviceLinesApart(6);
    checkAfterEach({"back"});
    app.triage(30, 2);
    expectAdviceLinesApart(12);
    checkAfterEach({"planA", "back"});
    app.triage(30, 12);
    check();
    expectSignsAtTheirBullets();

    checkAfterEach({"nextSignosInfertilidad", "goFormulario", "noPareja", "parejaFemenina",
                    "parejaMasculina", "arrowRight", "noLoSe", "arrowRight", "hepatitis",
                    "arrowRight"});

    // The last reply has a single offer, so the heading for one result is laid out as well as the
    // one for several.
    const std::vector<Clinic::Offer> replies[] = {
        {{0, 88888, 88888}, {4}, {6, 125000, 125000}}, {{10}, {12}, {13, INT_MAX, INT_MAX}}, {{4}}};
    for (const auto &offers : replies) {
        app.offer(offers);
        check();
        if (app.shows("popupCloseButton")) {
            EXPECT_GT(app.find("avisoOvulosDescripcion").height(), 414);
            // The notice is closed and the cards under it checked before the test moves on.
            checkAfterEach({"popupCloseButton"});
        }
        checkAfterEach({"preRegistro", "goBack"});
    }
}

TEST_P(Content, HasEveryTextAndTreatmentImage)
{
    EXPECT_EQ(textIDs(GetParam().code), textIDs("es"));
    for (const QString kind :
         {C::FIV_OVULE, C::FIV_SEMEN_OVULE, C::FIV_PROPIA, C::FIV_SEMEN, C::IAD, C::IAC}) {
        const QString path =
            QString("/assets/images/tratamientos/%1/t_%2.gif").arg(GetParam().code, kind);
        // An image that can't be loaded has the size 0 by 0, so this also catches an absent file.
        EXPECT_EQ(QImage(Host::getInstance().dataFolder + path).size(), QSize(1200, 800))
            << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, Content, testing::ValuesIn(Languages), ByName);

/*
 * Drives the app from its launch to the age and months sliders and checks where the answers lead:
 * on to SIGNOS_INFERTILIDAD, or to SIGUE_INTENTANDO with a number of months to go on trying. Each
 * test builds its own App and walks it to the age page with reachAge before it touches a slider.
 * The answers land in the FormularioModel singleton, which some tests read directly; the others
 * judge by the current section and the text on the screen.
 */
#include "platform/Host.h"
#include "support/Testing.h"
#include "tulvia/models/FormularioModel.h"

namespace {

// The sentence is rebuilt from the text table in the current language, so this also works after a
// language change. The number between the two parts tells the advice of 6 from that of 12.
bool advises(App &app, int months)
{
    return App::section() == C::SIGUE_INTENTANDO &&
           app.textOf(C::SIGUE_INTENTANDO)
               .contains(App::wording("siDescripcionParte1") + QString::number(months) +
                         App::wording("siDescripcionParte2"));
}

struct Case
{
    const char *name;
    int age;
    int months;
    int advisedMonths; ///< 0: she is led to the test.
};

// The cases stand on both sides of each limit: at 35 the test opens from 12 months, at 36 from 6.
// So 35 with 11 is told 12, while 36 with 6 goes on.
constexpr Case Cases[] = {
    {"Age18Months1", 18, 1, 12}, {"Age35Months11", 35, 11, 12}, {"Age35Months12", 35, 12, 0},
    {"Age36Months5", 36, 5, 6},  {"Age36Months6", 36, 6, 0},    {"Age50Months12", 50, 12, 0},
};

using Triage = testing::TestWithParam<Case>;

} // namespace

TEST_P(Triage, DecidesByAgeAndMonths)
{
    App app;
    app.reachAge();
    app.triage(GetParam().age, GetParam().months);
    if (GetParam().advisedMonths == 0)
        EXPECT_EQ(App::section(), C::SIGNOS_INFERTILIDAD);
    else
        EXPECT_TRUE(advises(app, GetParam().advisedMonths));
}

INSTANTIATE_TEST_SUITE_P(, Triage, testing::ValuesIn(Cases), ByName);

TEST(Age, SetsTheBandAndWarnsOnlyAtFifty)
{
    App app;
    app.reachAge();
    // 49 follows 50 so that the notice must also go away again. The first element spells out
    // std::pair because the bare braces after it give no type to deduce.
    for (const auto &[age, band] :
         {std::pair(18, 1), {42, 1}, {43, 2}, {45, 2}, {46, 4}, {50, 4}, {49, 4}}) {
        app.setAge(age);
        EXPECT_EQ(app.textOf(C::TRACK_1), QString::number(age) + "|años");
        EXPECT_EQ(FormularioModel::getInstance().getValue(C::PASO_2), band) << age;
        EXPECT_EQ(app.shows("edadAvisoTitulo"), age == 50);
    }
}

TEST(Slider, StaysUnderASlowFingerOnAShrunkCanvasAndReachesBothEnds)
{
    App app({.window = {800, 480}});
    app.reachAge();
    // A tap near the right end of the bar must leave the value unset.
    app.tapAt(app.boxOf("bar").topRight().toPoint() + QPoint(-20, 5));
    EXPECT_EQ(app.textOf(C::TRACK_1), "?|años");

    QPoint finger = app.pointOf(C::TRACK_1);
    // Shifts the shared finger one pixel per move, so each call goes on where the last one
    // stopped. A rounding error in each step would add up over 150 moves and show in the exact
    // comparison below.
    const auto creep = [&](int pixels) {
        for (int i = 0; i < std::abs(pixels); ++i)
            app.move(finger += QPoint(pixels > 0 ? 1 : -1, 0));
    };
    app.press(finger);
    creep(-150);
    EXPECT_EQ(app.pointOf(C::TRACK_1), finger);
    creep(-100);
    EXPECT_EQ(app.textOf(C::TRACK_1), "18|años");
    creep(500);
    EXPECT_EQ(app.textOf(C::TRACK_1), "50|años");
    EXPECT_EQ(app.find(C::TRACK_1).position(), QPointF(775, 330));
}

TEST(Slider, StaysAtAnEndUntilTheFingerHasComeBackToIt)
{
    App app;
    app.finger = 0;
    app.reachAge();
    app.press(app.pointOf(C::TRACK_1));
    // Places past the ends are cut to 185 and 775. On the way back from 900 to 776 the handle must
    // stay at 775; a slider that added up differences would already stand at 651.
    for (const auto &[fingerX, handleX] :
         {std::pair(100, 185), {180, 185}, {300, 300}, {900, 775}, {776, 775}, {420, 420}}) {
        app.move({fingerX, 365});
        EXPECT_EQ(app.find(C::TRACK_1).x(), handleX) << fingerX;
    }
    app.release({421, 363});
    app.go({"nextEdad"});

    // The age left at 420 lies between 30 and 31, and 850 is past the end, hence 12 months, which
    // leads on to the test.
    app.press(app.pointOf(C::TRACK_2));
    app.move({850, 365});
    app.release({849, 367});
    app.go({"nextIntentos"});
    EXPECT_EQ(App::section(), C::SIGNOS_INFERTILIDAD);
}

TEST(Slider, MovesOnlyWhileItsSectionIsTheCurrentOne)
{
    App app;
    app.finger = 0;
    app.reachAge();
    app.setAge(30);
    const auto &values = app.record(S::ON_TRACKER_UPDATED);
    for (const auto &[slider, exit] :
         {std::pair<QString, QString>(C::TRACK_1, "nextEdad"), {C::TRACK_2, C::LANGUAGE_MODULE}}) {
        app.tap(exit);
        // By now the section has changed, but its handle is still on the screen and can be
        // pressed.
        App::wait(100ms);
        app.press(app.pointOf(slider));
        app.move({700, 365});
        App::settle();
        app.release({900, 365});
        EXPECT_THAT(values, IsEmpty()) << slider.toStdString();
    }
    app.go({"spanishBig"});
    app.setMonths(8);
    app.go({"nextIntentos"});
    // Age 30 must have survived the stray moves. At 700 it would be about 46, and 8 months would
    // then lead to the test instead of this advice.
    EXPECT_TRUE(advises(app, 12));
}

TEST(Slider, NextWaitsForAValueWhichOutlastsItsQuestionMark)
{
    App app;
    app.reachAge("english");
    app.go({"nextEdad"});
    EXPECT_EQ(App::section(), C::EDAD);
    EXPECT_EQ(app.find("nextEdad").alpha(), 0.5);
    app.setAge(40);
    EXPECT_EQ(app.find("nextEdad").alpha(), 1);
    app.go({"nextEdad", "nextIntentos"});
    EXPECT_EQ(App::section(), C::INTENTOS);

    app.setMonths(2);
    EXPECT_EQ(app.textOf(C::TRACK_2), "2|months");
    app.setMonths(1);
    EXPECT_EQ(app.textOf(C::TRACK_2), "1|month");
    // The question mark returns but the 1 stays in force, as the singular unit shows. At age 40
    // one month earns the advice of 6.
    app.chooseLanguage("spanish");
    EXPECT_EQ(app.textOf(C::TRACK_2), "?|mes");
    app.go({"nextIntentos"});
    EXPECT_TRUE(advises(app, 6));
}

TEST(KeepTrying, BackForgetsEveryAnswer)
{
    App app;
    app.reachAge();
    // Age 50 raises the notice and 2 months lead to the advice, so both have something to lose
    // when back is tapped.
    app.triage(50, 2);
    app.go({"back", "nextEdad"});
    EXPECT_EQ(App::section(), C::EDAD);
    EXPECT_FALSE(app.shows("edadAvisoTitulo"));
    EXPECT_EQ(FormularioModel::getInstance().toString(), "NaN-NaN-NaN");

    app.setAge(25);
    app.go({"nextEdad", "nextIntentos"});
    EXPECT_EQ(App::section(), C::INTENTOS);
    EXPECT_EQ(app.find("nextIntentos").alpha(), 0.5);
}

TEST(KeepTrying, KeepsItsMonthsAndOpensNidoraInEachLanguage)
{
    App app;
    app.reachAge();
    app.triage(30, 3);
    // Catalan has no entry in nidoraSites and is expected to open the Spanish site.
    for (const char *language : {"catalan", "english", "italian", "french", "german", "spanish"}) {
        app.chooseLanguage(language);
        EXPECT_TRUE(advises(app, 12)) << language;
        app.go({"siDescripcionWeb", "planA"});
    }
    EXPECT_THAT(app.openedUrls, ElementsAre("https://es.nidora.test", "https://en.nidora.test",
                                            "https://it.nidora.test", "https://fr.nidora.test",
                                            "https://de.nidora.test", "https://es.nidora.test"));

    Host::getInstance().openInBrowser = [](const QString &) { return false; };
    app.go({"planA"});
    EXPECT_EQ(App::section(), C::SIGUE_INTENTANDO);
    EXPECT_THAT(takeWarnings(), ElementsAre("Error occurred!"));
}

TEST(SecondRound, TriagesByTheAgeThatSurvivedTheReset)
{
    App app;
    app.reachAge();
    app.triage(44, 8);
    app.go({"nextSignosInfertilidad", "goFormulario", "logoButton", "nextPages"});
    // The button is dim as if no age were set, yet it leads on. The 44 still counts: at 35 or
    // less, 8 months would bring the advice of 12.
    EXPECT_EQ(app.find("nextEdad").alpha(), 0.5);
    app.go({"nextEdad"});
    app.setMonths(8);
    app.go({"nextIntentos"});
    EXPECT_EQ(App::section(), C::SIGNOS_INFERTILIDAD);
}

/*
 * Works the form as a user would and reads back the answer code, the visible panels, the ticked
 * options and the step circles. The code joins family, age band and her conditions, plus his if
 * the partner is a man, with NaN for a part not yet answered. Tests that need to catch a slide
 * halfway use `tap` with a timed wait.
 */
#include "support/Testing.h"
#include "tulvia/components/renderables/pasos/nums/NumStep.h"
#include "tulvia/models/FormularioModel.h"

namespace {

struct Form : testing::Test
{
    Form() { app.reachForm(); }

    static QString code() { return FormularioModel::getInstance().toString(); }

    // Joins the ids of the visible panels, so equality with one id also proves that no other panel
    // shows.
    QString panels()
    {
        QStringList shown{C::PASO_1, C::PASO_3, C::PASO_4};
        shown.removeIf([this](const QString &id) { return !app.shows(id); });
        return shown.join(u' ');
    }

    QStringList selected()
    {
        QStringList options;
        for (const DisplayObject *object : app.visible()) {
            // The suffix has eight letters: "noLoSeSelected" yields "noLoSe".
            if (object->name.endsWith("Selected"))
                options << object->name.chopped(8);
        }
        return options;
    }

    /// Checks the circles' looks and places for the current panel, counted from 0.
    void expectSteps(int count, int current)
    {
        const auto steps = app.visible<NumStep>();
        ASSERT_EQ(steps.size(), count);
        qreal x = 63;
        for (int i = 0; i < count; ++i) {
            const char *look = i == current  ? "circleTest"
                               : i < current ? "pasoNumBGPrevious"
                                             : "pasoNumBG";
            EXPECT_EQ(App::visibleIn<Bitmap>(*steps[i]).front()->name, look);
            EXPECT_EQ(steps[i]->position(), QPointF(x, 63)) << "circle " << i + 1;

            const QString name = App::wording(QString("circulo%1_texto").arg(i + 1));
            // Sets the name afresh in the circle's font to learn how wide the current circle,
            // which alone carries its name, should be.
            const int nameWidth = int(Text(Face::GeorgiaItalic, 34, 0, name).width());
            EXPECT_NEAR(steps[i]->contentBounds().right(), i == current ? 58 + nameWidth : 40,
                        i == current ? 1 : 14);
            // The gap is 15, but 30 just before the current circle. If the first of three is
            // current and its name is 100 wide, they stand at 63, 266 and 333; if the second is
            // current, it stands at 145.
            x += (i == current ? 88 + nameWidth : 52) + (i + 1 == current ? 30 : 15);
        }
    }

    App app;
};

} // namespace

TEST_F(Form, EachOptionAloneGivesItsValue)
{
    using Cases = std::vector<std::pair<const char *, const char *>>;
    // The family cards replace one another and need no unticking. Tiles add up, so each is tapped
    // again before the next is tried.
    const auto tryEach = [this](const Cases &cases, bool isUnticked) {
        for (const auto &[option, expected] : cases) {
            app.tap(option);
            EXPECT_EQ(code(), expected);
            EXPECT_THAT(selected(), ElementsAre(option));
            EXPECT_TRUE(app.shows("arrowRight"));
            if (isUnticked)
                app.tap(option);
        }
    };

    tryEach({{"noPareja", "4-1-NaN"},
             {"parejaFemenina", "2-1-NaN"},
             {"parejaMasculina", "1-1-NaN-NaN"}},
            false);
    app.go({"arrowRight"});
    // A value of 0 is an answer too: enfermedadHereditaria turns NaN into 0. The exclusive noLoSe
    // comes last because a second tap leaves it ticked, which lets the form go on and puts the 8
    // into the codes below.
    tryEach({{"insuficienciaOvarica", "1-1-1-NaN"},
             {"ligaduraTrompas", "1-1-2-NaN"},
             {"seroPositiva", "1-1-4-NaN"},
             {"enfermedadHereditaria", "1-1-0-NaN"},
             {"noLoSe", "1-1-8-NaN"}},
            true);
    app.go({"arrowRight"});
    tryEach({{"pocosEspermatozoides", "1-1-8-1"},
             {"noEspermatozoides", "1-1-8-2"},
             {"vasectomia", "1-1-8-4"},
             {"seroPositiva", "1-1-8-8"},
             {"enfermedadHereditaria", "1-1-8-0"},
             {"hepatitis", "1-1-8-16"},
             {"noLoSe", "1-1-8-32"}},
            true);
}

TEST_F(Form, TilesAddUpAndTheExclusiveOneStandsAlone)
{
    EXPECT_FALSE(app.shows("arrowRight") || app.shows("continuarButton"));
    // The second tap on noPareja must not deselect it. The two tiles then add 2 and 4 to make 6.
    app.go({"noPareja", "noPareja", "arrowRight", "ligaduraTrompas", "seroPositiva"});
    EXPECT_EQ(code(), "4-1-6");
    app.go({"noLoSe", "noLoSe"});
    EXPECT_EQ(code(), "4-1-8");
    EXPECT_THAT(selected(), ElementsAre("noLoSe"));
    // An ordinary tile takes the place of the exclusive one, so the value is 4 and not 12.
    app.go({"seroPositiva"});
    EXPECT_EQ(code(), "4-1-4");

    // Both taps of the double tap must count, ticking and unticking the tile. Only seroPositiva is
    // then left to untick, and with nothing ticked the arrow goes.
    app.doubleTapAt(app.pointOf("ligaduraTrompas"));
    app.tap("seroPositiva");
    EXPECT_THAT(selected(), IsEmpty());
    EXPECT_FALSE(app.shows("arrowRight"));
}

TEST_F(Form, AsksAboutThePartnerOnlyWhileHeIsAMan)
{
    expectSteps(2, 0);
    app.go({"parejaMasculina"});
    expectSteps(3, 0);
    app.go({"arrowRight", "noLoSe"});
    expectSteps(3, 1);
    app.go({"arrowRight", "vasectomia", "hepatitis"});
    expectSteps(3, 2);
    EXPECT_EQ(panels(), C::PASO_4);
    EXPECT_EQ(app.textOf("bocadillo"), App::wording("paso4_bocadillo"));

    app.go({"arrowLeft", "arrowLeft", "parejaFemenina"});
    expectSteps(2, 0);
    app.go({"arrowRight", "arrowRight"});
    // His answers are left out of the code while the partner is a woman.
    EXPECT_EQ(app.clinic.nextRequest().code(), "2-1-8");

    app.go({"arrowLeft"});
    EXPECT_EQ(panels(), C::PASO_3) << "one press of the result's arrow must move once";
    app.go({"arrowLeft", "parejaMasculina", "arrowRight", "arrowRight", "arrowRight"});
    // The earlier vasectomia and hepatitis, 4 + 16, have outlasted the change of partner and back.
    EXPECT_EQ(app.clinic.nextRequest().code(), "1-1-8-20");
}

TEST_F(Form, StartingAgainKeepsOnlyTheAgeBand)
{
    app.go({"parejaMasculina", "arrowLeft"});
    EXPECT_EQ(App::section(), C::INICIO_TEST);
    app.go({"goFormulario"});
    // The family answer is gone, while the age band stays.
    EXPECT_EQ(code(), "NaN-1-NaN");
    EXPECT_EQ(app.find(C::PASO_1).x(), 0);

    app.go({"parejaMasculina", "arrowRight", "noLoSe", "arrowRight", "hepatitis", "logoButton",
            "nextPages"});
    // Another age moves the band from 1 to 4, which shows that the kept value is the current one.
    app.triage(46, 12);
    app.go({"nextSignosInfertilidad", "goFormulario"});
    EXPECT_EQ(code(), "NaN-4-NaN");
    EXPECT_EQ(panels(), C::PASO_1);
    EXPECT_EQ(app.textOf("bocadillo"), App::wording("paso1_bocadillo"));
    expectSteps(2, 0);
    app.go({"parejaMasculina", "arrowRight"});
    // Choosing a man again and moving on must not bring back the earlier ticks.
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(Form, DuringASlideOnlyTheIncomingPanelTakesPresses)
{
    app.go({"parejaMasculina", "arrowRight", "ligaduraTrompas"});
    // Taken before the slide, since the tile is on its way out when it is tapped.
    const QPoint ticked = app.pointOf("ligaduraTrompas");
    app.tap("arrowRight");
    App::wait(100ms);
    app.tapAt(ticked);
    app.tap("arrowLeft");
    App::wait(600ms);
    app.tap("vasectomia");
    app.go({"arrowRight"});

    EXPECT_EQ(App::section(), C::FORMULARIO);
    EXPECT_EQ(panels(), C::PASO_4);
    // The 2 shows that the tap on the outgoing tile didn't untick it, and the 4 that the incoming
    // panel took its press. Being still on this panel means that neither arrow had an effect.
    EXPECT_EQ(code(), "1-1-2-4");
}

TEST_F(Form, AResetInMidSlideLeavesOnlyTheFirstPanel)
{
    app.go({"noPareja"});
    app.tap("arrowRight");
    App::wait(300ms);
    // Sent directly rather than by a press, so that it falls within the slide.
    S::getInstance().dispatchSignal(S::ON_RESET_FORM, {.except = {C::PASO_2}});
    App::settle();
    EXPECT_EQ(panels(), C::PASO_1);
    EXPECT_EQ(app.textOf("bocadillo"), App::wording("paso1_bocadillo"));
    expectSteps(2, 0);
}

TEST_F(Form, ALanguageChangeInMidSlideReachesBubbleStepsAndTiles)
{
    app.go({"parejaMasculina"});
    app.tap("arrowRight");
    App::wait(500ms);
    // Half the scale and 22.5 degrees prove that the bubble is still moving when the language key
    // comes.
    EXPECT_EQ(app.find("bocadillo").scaleX(), 0.5);
    EXPECT_EQ(app.find("bocadillo").rotation(), 22.5);
    app.key(Qt::Key_E);
    App::settle();

    EXPECT_EQ(app.textOf("bocadillo"), App::wording("paso3_bocadillo"));
    // The lower left corner is the fixed point, whatever size the new wording gives the bubble.
    EXPECT_EQ(app.boxOf("bocadillo").bottomLeft(), QPointF(30, 423));
    EXPECT_EQ(app.textOf("noLoSe"), App::wording("noLoSe"));
    expectSteps(3, 1);
}

TEST_F(Form, TheThirdCircleJoinsARowThatIsStillMoving)
{
    app.go({"noPareja", "arrowRight"});
    app.tap("arrowLeft");
    // Long enough for the panel to accept a press, but short enough that the circles haven't come
    // to rest.
    App::wait(600ms);
    app.go({"parejaMasculina"});
    expectSteps(3, 0);
}

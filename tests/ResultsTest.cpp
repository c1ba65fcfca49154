/*
 * Follows a clinic's reply from its bytes to the cards, the stored treatments and the links made
 * from them. The Reply tests feed the parser directly, while the others drive the app to the
 * result screen and answer it from a local server. The order there is fixed: the app asks on
 * entering the section, the test takes that request, answers it and looks at the screen. The
 * failure tests share expectLoading(), since a request that fails leaves the screen as if still
 * waiting.
 */
#include "support/Testing.h"
#include "tulvia/components/logic/webservice/Reply.h"
#include "tulvia/components/renderables/resultados/ResultadoItem.h"
#include "tulvia/models/FormularioModel.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

namespace {

// Records are pasted in unchecked, so that flawed ones can be sent: listOf("{}") gives a proper
// list with one empty record.
QByteArray listOf(const QByteArray &records)
{
    return R"({"tratamientos":{"tratamiento":[)" + records + "]}}";
}

QString storedTreatments()
{
    return FormularioModel::getInstance().getResults();
}

QStringList cards(App &app)
{
    QStringList texts;
    for (auto *card : app.visible<ResultadoItem>())
        texts << App::textOf(*card);
    return texts;
}

// The wording is looked up at the time of the call, so the expected text follows the current
// language.
QString cardText(const QStringList &labelIDs, const QString &price)
{
    QStringList texts;
    for (const QString &id : labelIDs + QStringList{"suPrecio"})
        texts << App::wording(id);
    return texts.join(u'|') + u'|' + price + u'|' + App::wording("enQueConsiste");
}

void expectLoading(App &app)
{
    App::settle();
    EXPECT_THAT(cards(app), IsEmpty());
    EXPECT_FALSE(app.shows("resultadoSimpleTitular") || app.shows("resultadoMultipleTitular"));
    EXPECT_TRUE(app.shows("cargandoResultados"));
    const DisplayObject &spinner = *app.find("loading").parent();
    // Copied before the wait, because spinner refers to the live object. A quarter turn is due in
    // 100 ms, and from 270 it comes to 360 % 360 = 0.
    const int angle = int(spinner.rotation());
    App::wait(100ms);
    EXPECT_EQ(spinner.rotation(), (angle + 90) % 360);
    EXPECT_EQ(spinner.alpha(), 1);
}

/// A server for 127.0.0.1 whose certificate nobody has signed.
std::unique_ptr<QSslServer> selfSignedServer()
{
    // The folder is deleted on return, so the key and the certificate have to be loaded into the
    // configuration before that.
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    // Needs the openssl program on the path. The IP address stands in the alternative names,
    // because a client compares the host it connects to with the names in the certificate.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=clinic "
                         "-addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate");
    openssl.waitForFinished();
    QFile key(folder.filePath("key"));
    key.open(QIODevice::ReadOnly);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(
        QSslCertificate::fromPath(folder.filePath("certificate")));
    configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    return server;
}

// Starts each test on the result screen with the answers 4-1-8 and a request on its way.
struct Results : testing::Test
{
    Results() { app.reachResult(); }

    App app;
};

} // namespace

TEST(Reply, MapsEachIndexToItsTreatment)
{
    // The rows cover the indexes 0 to 16 once each. They are not plain ranges: 4 is missing from
    // the first row and 10 from the third, as each has a treatment of its own.
    const struct
    {
        std::vector<int> indexes;
        const char *kind;
        const char *label;
    } table[] = {
        {{0, 1, 2, 3, 5}, "FIV_OVULE", "fivOvule"},
        {{4}, "FIV_SEMEN_OVULE", "fivSemenOvule"},
        {{6, 7, 8, 9, 11}, "FIV_PROPIA", "fivPropia"},
        {{10}, "FIV_SEMEN", "fivSemen"},
        {{12}, "IAD", "iad"},
        {{13, 14, 15, 16}, "IAC", "iac"},
    };
    for (const auto &row : table) {
        for (const int index : row.indexes) {
            const Reply reply = Reply::parse(Clinic::json({{index, 70}}), "EUR").value();
            EXPECT_THAT(reply.entries, ElementsAre(ResultEntry{row.label, 70, row.kind})) << index;
            EXPECT_EQ(reply.usesDonatedEggs, index <= 5) << index;
        }
    }
}

TEST(Reply, TakesNumbersAsTextCutsFractionsAndIgnoresTheOtherCurrency)
{
    // The GBP text is no number, which does not matter while EUR is asked for. 16.9 is cut to 16,
    // and 13 and 16 stay two entries although both are "iac".
    const QByteArray json = listOf(R"({"idtratamiento":"13","EUR":"1490.75","GBP":"ask"},)"
                                   R"({"idtratamiento":16.9,"EUR":0,"other":[]})");
    const Reply reply = Reply::parse(json, "EUR").value();
    EXPECT_THAT(reply.entries,
                ElementsAre(ResultEntry{"iac", 1490, "IAC"}, ResultEntry{"iac", 0, "IAC"}));
    EXPECT_THAT(reply.indexes, ElementsAre("13", "16"));
    EXPECT_TRUE(Reply::parse(Clinic::json(std::vector<Clinic::Offer>(17, {12})), "GBP"));
}

TEST(Reply, OneFlawSpoilsAllOfIt)
{
    std::vector<QByteArray> replies{
        "",
        "<html>",
        "[]",
        "{}",
        R"({"tratamientos":[]})",
        R"({"tratamientos":{"tratamiento":{"idtratamiento":3,"EUR":1}}})",
        Clinic::json(std::vector<Clinic::Offer>(18, {12})),
    };
    // Stands before the flawed record, so that a parser keeping what it had read so far would be
    // caught.
    const QByteArray good = R"({"idtratamiento":12,"EUR":1},)";
    for (const char *record : {"{}", "3", R"({"EUR":1})", R"({"idtratamiento":3,"GBP":1})",
                               R"({"idtratamiento":17,"EUR":1})"})
        replies.push_back(listOf(good + record));
    // Each value is tried as index and as price. 2147483648 is one more than a 32-bit int holds,
    // and "1,490" must not be read as 1.
    for (const QByteArray bad : {"-1", "2147483648", "1e300", "null", "true", "[1]", R"("")",
                                 R"("x")", R"("nan")", R"("inf")", R"("1,490")"}) {
        replies.push_back(listOf(good + R"({"EUR":1,"idtratamiento":)" + bad + "}"));
        replies.push_back(listOf(good + R"({"idtratamiento":3,"EUR":)" + bad + "}"));
    }

    for (const QByteArray &reply : replies) {
        EXPECT_FALSE(Reply::parse(reply, "EUR")) << reply.toStdString();
        EXPECT_THAT(takeWarnings(), ElementsAre(Holds("malformed")));
    }
}

TEST_F(Results, AsksWithTheCodeAndShowsOneCardPerTreatment)
{
    const auto &progress = app.record(S::ON_RESULTADO_LOADING);
    const Clinic::Request request = app.clinic.nextRequest();
    EXPECT_EQ(QString(request.head).section("\r\n", 0, 0),
              "GET /wp-content/themes/vavudevezeriz/webserviceV2.php?resp=4-1-8 HTTP/1.1");
    expectLoading(app);

    app.answer(request, Clinic::http(Clinic::json({{12, 1490}, {10, 5090}, {13, 990}})));
    EXPECT_EQ(progress.back().percent, 1);
    App::wait(150ms);
    EXPECT_EQ(cards(app).size(), 2) << "they fade in 0.1 s apart";
    App::settle();
    // The cards keep the order of the reply, not that of the prices. With several cards an option
    // label comes first, while a single card has none.
    EXPECT_THAT(cards(app), ElementsAre(cardText({"opcionA", "iad"}, "1490€"),
                                        cardText({"opcionB", "fivSemen"}, "5090€"),
                                        cardText({"opcionB", "iac"}, "990€")));
    // Cards are 300 wide with 18 between them: 12 + 300 + 18 = 330.
    EXPECT_EQ(app.boxOf(C::IAD), QRectF(12, 150, 300, 390));
    EXPECT_EQ(app.boxOf(C::FIV_SEMEN), QRectF(330, 150, 300, 390));
    EXPECT_TRUE(app.shows("resultadoMultipleTitular"));
    EXPECT_FALSE(app.shows("loading") || app.shows("cargandoResultados") ||
                 app.shows("popupCloseButton"));
    EXPECT_EQ(storedTreatments(), "12-10-13");
}

TEST_F(Results, EnglishGetsPoundsButAKeyLeavesShownPricesAlone)
{
    app.offer({{12, 1490, 1290}});
    // The key translates the texts in place, while the price stays in euros as it was shown.
    // Choosing a language on its own screen enters the section again, and so asks anew.
    app.key(Qt::Key_E);
    EXPECT_THAT(cards(app), ElementsAre(cardText({"iad"}, "1490€")));
    EXPECT_EQ(app.textOf("resultadoSimpleTitular"), App::wording("resultadoSimpleTitular"));

    app.chooseLanguage("english");
    app.offer({{12, 1490, 1290}});
    EXPECT_THAT(cards(app), ElementsAre(cardText({"iad"}, "£1290")));

    app.chooseLanguage("german");
    app.offer({});
    EXPECT_THAT(cards(app), IsEmpty());
    EXPECT_TRUE(app.shows("resultadoSimpleTitular") && !app.shows("loading"));
    EXPECT_EQ(storedTreatments(), "");
}

TEST_F(Results, AFailedRequestLeavesItLoadingAndTheNextEntryAsksAgain)
{
    const QByteArray good = Clinic::json({{12}});
    // Spaces after the JSON bring the body to exactly 1024 * 1024 bytes, the most that is
    // accepted. One more space fails in the table below, and this very body succeeds after the
    // loop.
    const QByteArray padded = good + QByteArray(1024 * 1024 - good.size(), ' ');
    // The cut reply holds its whole JSON and lacks just two trailing spaces, yet counts as failed.
    // The chunk size 300000 is hexadecimal for 3145728, three times the padded body, so the limit
    // has to hold without a length announced in advance.
    const std::pair<QByteArray, const char *> failures[] = {
        {Clinic::http(good, 500), "500"},
        {Clinic::http(good, 404), "404"},
        {Clinic::http(good, 304), "304"},
        {Clinic::http(good + "    ").chopped(2), "RemoteHostClosed"},
        {Clinic::http(padded + ' '), "too large"},
        {"HTTP/1.1 200 OK\r\n\r\n" + padded.repeated(3), "too large"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n300000\r\n" + padded.repeated(3) +
             "\r\n0\r\n\r\n",
         "too large"},
        {Clinic::http(listOf("{}")), "malformed"},
    };
    for (const auto &[bytes, reason] : failures) {
        app.answer(app.clinic.nextRequest(), bytes);
        // The code is excluded as well: her answers must not get into the log.
        EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(Holds(reason), Not(Holds("4-1-8")))));
        expectLoading(app);
        EXPECT_EQ(storedTreatments(), "");
        // Going to registration and back enters the section again, which sends the request for the
        // next row.
        app.go({"preRegistro", "goBack"});
    }
    app.answer(app.clinic.nextRequest(), Clinic::http(padded));
    EXPECT_EQ(storedTreatments(), "12");

    app.clinic.close();
    app.go({"arrowLeft", "arrowRight"});
    waitUntil([] { return !App::warnings.isEmpty(); }, "the refusal");
    EXPECT_THAT(takeWarnings(), ElementsAre(Holds("ConnectionRefused")));
    expectLoading(app);
}

TEST_F(Results, AConnectionThatIsResetLeavesItLoading)
{
    // Qt itself tries again a few times when a connection is dropped before any reply.
    waitUntil(
        [this] {
            // A retry arrives as a new request and is dropped in turn, until the app gives up. The
            // retries themselves log nothing, so one warning is expected at the end.
            while (app.clinic.hasRequest())
                app.clinic.nextRequest().socket->abort();
            return !App::warnings.isEmpty();
        },
        "the request to fail");
    EXPECT_THAT(takeWarnings(), ElementsAre(Holds("RemoteHostClosed")));
    expectLoading(app);
}

TEST(Https, RefusesAnUnknownCertificate)
{
    App app({.server = selfSignedServer()});
    app.reachResult();
    waitUntil([] { return !App::warnings.isEmpty(); }, "the handshake to fail");
    EXPECT_THAT(takeWarnings(), ElementsAre(Holds("SslHandshakeFailed")));
    expectLoading(app);
}

TEST(Https, WorksWithATrustedCertificate)
{
    auto server = selfSignedServer();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The certificate has to be read before the server is moved into the app. The default
    // configuration belongs to the whole process and stays changed after this test.
    trusting.addCaCertificate(server->sslConfiguration().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);

    App app({.server = std::move(server)});
    app.reachResult();
    app.offer({{12}});
    EXPECT_EQ(cards(app).size(), 1);
}

TEST_F(Results, ARequestIsAbandonedAsSoonAsTheSectionComesInAgain)
{
    const Clinic::Request old = app.clinic.nextRequest();
    app.go({"arrowLeft", "ligaduraTrompas"});
    // The wait follows the tap directly, so the old request has to end without the new section
    // having settled first.
    app.tap("arrowRight");
    waitUntil([&] { return !old.isOpen(); }, "the app to hang up");

    App::settle();
    EXPECT_EQ(app.clinic.nextRequest().code(), "4-1-2");
    expectLoading(app);
}

TEST_F(Results, StoredTreatmentsGoOutOnlyWithTheirOwnAnswers)
{
    const auto emailLink = [this] {
        app.go({"registroAsterisco"});
        return app.openedUrls.last();
    };
    app.go({"preRegistro"});
    app.offer({{12}, {10}});
    EXPECT_THAT(emailLink(), Holds("resp=4-1-8&dgpella=0&dgpel=0&treatments=12-10&"));

    app.go({"goBack", "preRegistro"});
    EXPECT_THAT(emailLink(), Holds("&treatments=12-10&"));

    // One other answer is enough to leave the list empty, since the stored treatments belong to
    // 4-1-8. Going back with the same answers kept them, even with a new request still open.
    app.go({"goBack", "arrowLeft", "ligaduraTrompas", "arrowRight", "preRegistro"});
    EXPECT_THAT(emailLink(), Holds("resp=4-1-2&dgpella=0&dgpel=0&treatments=&"));
}

TEST_F(Results, ANewEntryKeepsNothingOfAResultThatWasStillFadingIn)
{
    app.go({"preRegistro"});
    app.answer(app.clinic.nextRequest(), Clinic::http(Clinic::json({{3}, {4}, {12}})));
    // The reply is interrupted between two cards: those shown must go, and those still due must
    // not come.
    App::wait(150ms);
    app.go({"goBack"});
    app.key(Qt::Key_E);
    expectLoading(app);
    EXPECT_FALSE(app.shows("popupCloseButton"));
}

TEST_F(Results, LogoHomeButtonAndTitleLeadHomeFromBothScreens)
{
    for (const bool isRegistration : {false, true}) {
        for (const QString control :
             {"logoButton", "inicio", isRegistration ? "masInformacion" : "resultadoTitulo"}) {
            if (isRegistration)
                app.go({"preRegistro", "atrasButton"});
            app.go({control});
            EXPECT_EQ(App::section(), C::HOME) << control.toStdString();
            // From home the test walks through the questions again, because the next round starts
            // on the result screen.
            app.go({"nextPages"});
            app.triage(30, 12);
            app.go({"nextSignosInfertilidad", "goFormulario", "noPareja", "arrowRight", "noLoSe",
                    "arrowRight"});
        }
    }
}

TEST_F(Results, EachLanguageHasItsTwoEstimateAddresses)
{
    app.offer({{13}, {6}});
    app.go({"preRegistro"});
    const QString addresses[][4] = {
        {"spanish", app.clinic.address(), "/quedar-embarazada/solucion/mi-presupuesto",
         "/quedar-embarazada/presupuesto-personalizado"},
        {"catalan", "https://ca.clinic.test", "/quedar-embarassada/pressupost-personalitzat",
         "/quedar-embarassada/mail-pressupost"},
        {"english", "https://en.clinic.test", "/get-pregnant/solution/send-me-my-estimate",
         "/get-pregnant/send-cost-estimate-email"},
        {"italian", "https://it.clinic.test",
         "/rimanere-incinta/soluzione-preventivo-personalizzato",
         "/rimanere-incinta/preventivo-personalizzato"},
        {"french", "https://fr.clinic.test", "/etre-enceinte-solution/devis-personnalise",
         "/etre-enceinte-solution/envoyez-devis-mail"},
        {"german", "https://de.clinic.test", "/schwanger-werden/loesung/kostenvoranschlag",
         "/schwanger-werden/schicken-kostenvoranschlag"},
    };
    const QString answers = "?resp=4-1-8&dgpella=0&dgpel=0";
    const QString tracking = "&utm_source=app_brevola&utm_medium=mobile&utm_campaign=app_brevola";
    for (const auto &[language, site, estimate, email] : addresses) {
        app.chooseLanguage(language);
        app.go({"goRegistro", "registroAsterisco"});
        // The email link alone carries the treatments, in the order of the reply. Taking the links
        // out leaves the list empty for the next language.
        EXPECT_THAT(std::exchange(app.openedUrls, {}),
                    ElementsAre(site + estimate + answers + tracking,
                                site + email + answers + "&treatments=13-6" + tracking));
    }
}

/*
 * Plays a seeded random user against the app and a simulated clinic, and compares what is shown
 * with the answers given so far. An action is one gesture or pause, sometimes followed by a clinic
 * reply and a repaint, and it ends with the checks. Requests are noticed by a signal callback,
 * collected in wait() and answered or left open in reply(). Prices are computed from the answers,
 * so a result belonging to other answers betrays itself by its number. The screens seen are
 * counted, and the test ends by requiring a fixed set of them.
 */
#include "support/Testing.h"
#include "tulvia/components/renderables/resultados/ResultadoItem.h"
#include "tulvia/models/FormularioModel.h"
#include "tulvia/views/MainView.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <random>

namespace {

constexpr int Actions = 100'000;

QString currentCode()
{
    return FormularioModel::getInstance().toString();
}

/// An offer that tells which answers it was made for: its price is the code's digits.
Clinic::Offer offerFor(const QString &code)
{
    // The code 4-1-8 becomes 418, which gives treatment 418 % 17 = 10 at 418 in both currencies.
    // The remainder keeps the index within 0 to 16, the range that Reply::parse accepts.
    const int price = QString(code).remove(u'-').toInt();
    return {price % 17, price, price};
}

/// Taps, drags and types, with mouse and fingers and without any sense or patience, against a
/// clinic that is no better.
class RandomUser : public Owner
{
public:
    explicit RandomUser(unsigned seed) : m_random(seed)
    {
        // Painting takes a hundred times longer than the rest, so it is only sampled.
        m_app.stage.setUpdatesEnabled(false);
        // This just leaves a mark, and wait() collects the request later. With |= an update in
        // another state cannot wipe a mark that is still unread.
        S::getInstance().addCallback(S::ON_WEBSERVICE_UPDATE, *this, [this](const Payload &o) {
            m_isAsking |= o.state == C::WEBSERVICE_LOADING;
        });
        S::getInstance().addCallback(S::ON_TRACKER_UPDATED, *this, [](const Payload &o) {
            EXPECT_EQ(App::section(), o.id == C::TRACK_1 ? C::EDAD : C::INTENTOS);
        });
        // A fresh start of the results makes an unanswered request outdated. It is kept so that
        // reply() can still answer it, which must not change what is shown.
        S::getInstance().addCallback(S::ON_UPDATE_RESULTS, *this, [this](const Payload &o) {
            if (o.type == C::INIT_RESULTS && m_awaited)
                m_outdated = std::exchange(m_awaited, {});
        });
    }

    void act()
    {
        if (below(10) == 0)
            changeGrip();
        // The limits are cumulative: 42% taps, 5% double taps, 15% drags, 2% language keys, 33%
        // short waits and 3% long rests.
        const int choice = below(100);
        if (choice < 42)
            m_app.tapAt(aim());
        else if (choice < 47)
            m_app.doubleTapAt(aim());
        else if (choice < 62)
            drag();
        else if (choice < 64)
            m_app.key(below(2) ? Qt::Key_E : Qt::Key_C);
        else if (choice < 97)
            wait(Duration(below(1200)));
        else
            rest();

        if (below(4) == 0)
            reply();
        if (below(200) == 0)
            paint();
        checkCardsAndLinks();
    }

    /// How often she has been seen on each screen.
    QMap<QString, int> reached;

private:
    // The limit must be positive. A plain remainder gives the same numbers with any standard
    // library, which std::uniform_int_distribution does not promise.
    int below(int limit) { return int(m_random() % limit); }
    QPoint anywhere() { return {1 + below(959), 1 + below(639)}; }

    /// Mostly at something that listens, and seldom at a way out, or she would never get far.
    QPoint aim()
    {
        static const QStringList waysOut{"logoButton", "inicio", "arrowLeft", "preRegistro"};
        const bool mayLeave = below(8) == 0;
        auto targets = m_app.visible();
        std::erase_if(targets, [&](const DisplayObject *object) {
            if (!object->pressed.hasListeners() && !object->clicked.hasListeners())
                return true;
            const QString &parent = object->parent()->name;
            return !mayLeave && (waysOut.contains(object->name) || waysOut.contains(parent) ||
                                 parent == C::LANGUAGE_MODULE);
        });
        if (targets.empty() || below(8) == 0)
            return anywhere();
        // A target can have its point outside the window, where a press would miss it, so such a
        // point is replaced.
        const QPoint point = App::pointOf(*targets[below(int(targets.size()))]);
        return m_app.stage.rect().contains(point) ? point : anywhere();
    }

    /// Takes the mouse or a finger, and puts her thumb on the glass or takes it off.
    void changeGrip()
    {
        // The thumb is finger 0 and the gestures use finger 1 or the mouse, so a gesture can run
        // while the thumb stays down.
        m_app.finger = 0;
        if (m_thumb)
            m_app.release(*std::exchange(m_thumb, {}));
        else if (below(2))
            m_app.press(m_thumb.emplace(anywhere()));
        m_app.finger = below(3) ? std::optional(1) : std::nullopt;
    }

    void drag()
    {
        m_app.press(aim());
        const QPoint to = anywhere();
        m_app.move(to);
        wait(Duration(below(2) ? 0 : below(700)));
        if (m_app.finger && below(8) == 0) {
            // Cancelling ends the thumb's touch as well. If it stayed noted, changeGrip() would
            // release a touch that is already gone.
            m_app.cancelTouches();
            m_thumb.reset();
        } else {
            m_app.release(to);
        }
    }

    // Requests are awaited as they are made, so that a seed always gives the same run.
    void wait(Duration span)
    {
        App::wait(span);
        if (!std::exchange(m_isAsking, false))
            return;
        m_awaited = m_app.clinic.nextRequest();
        EXPECT_EQ(m_awaited->code(), currentCode());
        EXPECT_THAT(m_awaited->code(), Not(Holds("NaN")));
    }

    void reply()
    {
        // Built from the request's own code and not from the current one, so that a late reply
        // carries an old price.
        const auto goodReply = [](const Clinic::Request &request) {
            return Clinic::http(Clinic::json({offerFor(request.code())}));
        };
        if (const auto late = std::exchange(m_outdated, {}))
            late->send(goodReply(*late));
        if (!m_awaited)
            return;

        // Six in ten draws give a good reply, one an empty object, one a 503, and two leave the
        // request open for a later call. A bad reply must log exactly one warning.
        const int choice = below(10);
        if (choice < 6) {
            const Clinic::Request request = *std::exchange(m_awaited, {});
            m_app.answer(request, goodReply(request));
        } else if (choice < 8) {
            m_app.answer(*std::exchange(m_awaited, {}),
                         Clinic::http("{}", choice == 6 ? 200 : 503));
            EXPECT_THAT(takeWarnings(), testing::SizeIs(1));
        }
    }

    void rest()
    {
        wait(5s);
        QList<DisplayObject *> sections;
        for (DisplayObject *view : m_app.visible<MainView>().front()->holder.children()) {
            if (view->name != C::LANGUAGE_MODULE)
                sections << view;
        }
        // The assertion leaves just rest(), which protects the sections[0] below. The loop in the
        // test then stops at the failure.
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0]->name, App::section());
        EXPECT_TRUE(sections[0]->isVisible() && sections[0]->x() == 0);
        // The three booleans add up to 1 on the form, where one step shows, and to 0 elsewhere.
        EXPECT_EQ(m_app.shows(C::PASO_1) + m_app.shows(C::PASO_3) + m_app.shows(C::PASO_4),
                  App::section() == C::FORMULARIO);

        ++reached[App::section()];
        EXPECT_EQ(m_app.findAll("treatmentImage").size(), m_app.findAll("closeImageButton").size());
    }

    void paint()
    {
        m_app.stage.setUpdatesEnabled(true);
        m_app.screenshot();
        m_app.stage.setUpdatesEnabled(false);
    }

    void checkCardsAndLinks()
    {
        if (App::section() == C::RESULTADO) {
            for (const char *name : {"popupCloseButton", "treatmentImage"}) {
                if (m_app.shows(name))
                    ++reached[name];
            }
            // Either currency passes, because a language key does not change prices already on the
            // cards. For 418 both |£418| and |418€| match.
            const QRegularExpression price(
                QString("\\|£?%1€?\\|").arg(offerFor(currentCode()).euros));
            for (auto *card : m_app.visible<ResultadoItem>())
                EXPECT_THAT(App::textOf(*card), Holds(price));
        }
        for (const QString &url : std::exchange(m_app.openedUrls, {})) {
            if (url.contains("nidora"))
                continue;
            const QUrlQuery query{QUrl(url)};
            EXPECT_THAT(url, Not(Holds("NaN")));
            EXPECT_EQ(query.queryItemValue("resp"), currentCode());
            EXPECT_THAT(query.queryItemValue("treatments"),
                        AnyOf("", QString::number(offerFor(currentCode()).treatment)));
            ++reached["estimate"];
        }
    }

    App m_app;
    std::mt19937 m_random;
    std::optional<QPoint> m_thumb;
    bool m_isAsking = false;
    std::optional<Clinic::Request> m_awaited;
    std::optional<Clinic::Request> m_outdated;
};

} // namespace

TEST(RandomUser, FindsNothingUntrueAnywhere)
{
    const int seed =
        qEnvironmentVariableIsSet("TULVIA_SEED") ? qEnvironmentVariableIntValue("TULVIA_SEED") : 1;
    // Before anything can crash.
    std::cout << "TULVIA_SEED=" << seed << std::endl;

    RandomUser user(seed);
    for (int action = 0; action < Actions; ++action) {
        user.act();
        // HasFailure() also sees failures that did not stop their helper, so the run ends at the
        // first failing action, with the numbers to repeat it.
        ASSERT_FALSE(HasFailure()) << "at action " << action << " of TULVIA_SEED=" << seed;
    }
    std::cout << QDebug::toString(user.reached).toStdString() << std::endl;
    // A missing key fails as much as an unexpected one, so a seed has to reach everything listed
    // here.
    EXPECT_THAT(user.reached.keys(),
                testing::UnorderedElementsAre(
                    C::LANGUAGE_SELECTOR, C::HOME, C::EDAD, C::INTENTOS, C::SIGUE_INTENTANDO,
                    C::SIGNOS_INFERTILIDAD, C::INICIO_TEST, C::FORMULARIO, C::RESULTADO,
                    C::REGISTRO, "popupCloseButton", "treatmentImage", "estimate"));
}

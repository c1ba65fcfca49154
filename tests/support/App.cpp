/*
 * Runs the whole app in a window against a local test server and plays its user. The constructor
 * fills the settings and the Host before it adds Tulvia; after that, input goes through Qt's
 * events and time passes when wait steps the clock. Calls by name look through the visible
 * objects, find a point where the object can really be hit, and press there. The reach functions
 * build on one another, each going a stretch further. What cannot be found or pressed throws, with
 * the current section in the message.
 */
#include "support/App.h"

#include "platform/Host.h"
#include "platform/TextField.h"
#include "tulvia/BuildSettings.h"
#include "tulvia/Tulvia.h"
#include "tulvia/components/logic/assets/AssetsProxy.h"
#include "tulvia/components/logic/navigator/Navigator.h"

#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Outlives each App; the next one writes its own addresses over these.
BuildSettings settings;

// Being noreturn, it may end a function that has to return a value.
[[noreturn]] void giveUp(const QString &why)
{
    throw std::runtime_error((why + " in " + App::section()).toStdString());
}

} // namespace

const BuildSettings &buildSettings()
{
    return settings;
}

// A default argument could not do this, because the member initializers of the nested Options are
// not usable until App is complete.
App::App() : App(Options()) {}

App::App(Options options)
    : clinic(std::move(options.server)), m_touchScreen(QTest::createTouchDevice())
{
    // The stage now owns the device and deletes it.
    m_touchScreen->setParent(&stage);
    for (const QString lang : {"es", "ca", "en", "it", "fr", "de"}) {
        settings.sites[lang] = lang == "es" ? clinic.address() : "https://" + lang + ".clinic.test";
        if (lang != "ca")
            settings.nidoraSites[lang] = "https://" + lang + ".nidora.test";
    }
    Host &host = Host::getInstance();
    host.osName = options.osName;
    // The size is copied into the lambda, as options ends with the constructor.
    host.screenSize = [size = options.screen](const Stage &) { return size; };
    // Holds this App, so it is good for as long as the App lives; the next one sets its own.
    host.openInBrowser = [this](const QString &url) {
        openedUrls << url;
        return true;
    };

    stage.setGeometry({{}, options.window});
    stage.show();
    if (!QTest::qWaitForWindowExposed(&stage))
        throw std::runtime_error("The window did not open");
    // Comes after the settings and the Host, so that whatever Tulvia reads from them while it is
    // built belongs to this App.
    stage.root().add<Tulvia>();

    SignalsManager::getInstance().addCallback(
        SignalsManager::ON_WEBSERVICE_UPDATE, *this,
        [this](const Payload &o) { m_replies += o.state == Constants::WEBSERVICE_LOADED; });
}

void App::wait(Duration span)
{
    Clock::getInstance().advance(span);
}

void App::press(QPoint at)
{
    if (finger)
        return touch(QEventPoint::Pressed, at);
    QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, at);
}

void App::move(QPoint to)
{
    if (finger)
        return touch(QEventPoint::Updated, to);
    QTest::mouseMove(stage.windowHandle(), to);
}

void App::release(QPoint at)
{
    if (finger)
        return touch(QEventPoint::Released, at);
    QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, at);
}

// A touch event lists each finger that is down, not just the one that changes. With finger 0
// resting and finger 1 pressed, it carries 0 as Stationary at its last place and 1 as Pressed. The
// finger must be set.
void App::touch(QEventPoint::State state, QPoint at)
{
    m_fingersDown[*finger] = at;
    QList<QWindowSystemInterface::TouchPoint> points;
    for (const auto &[id, place] : m_fingersDown.asKeyValueRange()) {
        auto &point = points.emplace_back();
        point.id = id;
        point.state = id == finger ? state : QEventPoint::Stationary;
        point.area.moveCenter(stage.mapToGlobal(place));
    }
    // Removed only now, since the event still has to report the lifted finger.
    if (state == QEventPoint::Released)
        m_fingersDown.remove(*finger);
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        stage.windowHandle(), m_touchScreen, points);
}

void App::cancelTouches()
{
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(
        stage.windowHandle(), m_touchScreen);
    // Otherwise the next touch would report the cancelled fingers as still resting.
    m_fingersDown.clear();
}

void App::tapAt(QPoint at)
{
    press(at);
    // A finger rolls a little as it lifts.
    release(finger ? at + QPoint(2, -1) : at);
}

void App::doubleTapAt(QPoint at)
{
    if (!finger)
        return QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, at);
    tapAt(at);
    tapAt(at + QPoint(-7, 6));
}

void App::drag(QPoint from, QPoint to, Duration held)
{
    press(from);
    move((from + to) / 2);
    move(to);
    // The clock moves on while the finger is still down at the end of its way.
    wait(held);
    release(to);
}

void App::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(stage.windowHandle(), key, modifiers);
}

// Settling after each tap lets the next name be looked up on the page that the last tap opened.
void App::go(const QStringList &names)
{
    for (const QString &name : names) {
        tap(name);
        settle();
    }
}

void App::swipe(int travel)
{
    const QPoint middle = stage.rect().center();
    // The second half takes up the odd pixel, so 401 is split into 200 and 201. A negative travel
    // goes to the left.
    drag(middle - QPoint(travel / 2, 0), middle + QPoint(travel - travel / 2, 0));
}

// The values lie evenly between 185 and 775, so age 30 has the fraction 0.375 and is aimed at
// 408.25. The two units extra stay well within one year, which is about 18 wide. The travel is
// worked out before the press because the handle's x changes as it moves.
void App::slide(const QString &id, qreal fraction)
{
    // Two units past the value's first place, and by way of another, so that the handle does move.
    DisplayObject &handle = find(id);
    const QPoint from = pointOf(id);
    const qreal travel = (185 + 590 * fraction + 2 - handle.x()) * handle.stageScale();
    press(from);
    move(from + QPoint(0, 1));
    move(from + QPoint(qRound(travel), 0));
    release(from + QPoint(qRound(travel), 0));
}

void App::reachHome(const QString &language)
{
    reachSelector();
    go({language + "Big"});
}

void App::reachAge(const QString &language)
{
    reachHome(language);
    swipe(-400);
    settle();
    go({"nextPages"});
}

void App::reachForm(const QString &language)
{
    reachAge(language);
    // At 30, 12 months is the first value that leads to the test.
    triage(30, 12);
    go({"nextSignosInfertilidad", "goFormulario"});
}

void App::reachResult(const QString &language)
{
    reachForm(language);
    go({"noPareja", "arrowRight", "noLoSe", "arrowRight"});
}

void App::triage(int age, int months)
{
    setAge(age);
    go({"nextEdad"});
    setMonths(months);
    go({"nextIntentos"});
}

void App::chooseLanguage(const QString &language)
{
    go({Constants::LANGUAGE_MODULE, language + "Big"});
}

// A reply that is taken raises m_replies, and one that is refused leaves a warning, so growth of
// their sum means that the app is done with it. The count is compared with its value before
// sending, since older warnings may still be there.
void App::answer(const Clinic::Request &request, const QByteArray &bytes)
{
    const auto outcomes = [this] { return m_replies + warnings.size(); };
    const auto before = outcomes();
    request.send(bytes);
    waitUntil([&] { return outcomes() > before; }, "the app to take the reply");
}

// A request must be on its way, as after reachResult, or nextRequest throws in the end.
void App::offer(const std::vector<Clinic::Offer> &offers)
{
    answer(clinic.nextRequest(), Clinic::http(Clinic::json(offers)));
    settle();
}

QString App::section()
{
    return Navigator::getInstance().getCurrentSection();
}

std::vector<DisplayObject *> App::findAll(const QString &name)
{
    auto found = visible();
    std::erase_if(found, [&](const DisplayObject *object) { return object->name != name; });
    return found;
}

// With several of that name, the first in the order of the tree is taken.
DisplayObject &App::find(const QString &name)
{
    const auto found = findAll(name);
    if (found.empty())
        giveUp(name + " is not shown");
    return *found.front();
}

QRectF App::boxOf(const DisplayObject &object)
{
    return object.mapToStage(object.contentBounds());
}

// Aims at a picture first, then at a text, because the middle of a whole group may fall between
// its parts.
QPoint App::pointOf(DisplayObject &object)
{
    if (const auto pictures = visibleIn<Bitmap>(object); !pictures.empty())
        return boxOf(*pictures.front()).center().toPoint();
    if (const auto texts = visibleIn<TextField>(object); !texts.empty())
        return texts.front()->mapToStage(texts.front()->extent()).center().toPoint();
    return boxOf(object).center().toPoint();
}

// The point counts if what is hit there is the object itself or something inside it. An object
// that is covered or outside the window is passed over for the next of that name.
QPoint App::pointOf(const QString &name)
{
    for (DisplayObject *object : findAll(name)) {
        const QPoint point = pointOf(*object);
        for (const DisplayObject *hit = stage.root().hitTest(point); hit; hit = hit->parent()) {
            if (hit == object && stage.rect().contains(point))
                return point;
        }
    }
    giveUp(name + " can't be pressed");
}

QString App::textOf(DisplayObject &tree)
{
    QStringList texts;
    for (const TextField *field : visibleIn<TextField>(tree)) {
        QString &text = texts.emplace_back();
        for (const TextField::Line &line : field->lines())
            text += line.text;
    }
    return texts.join(u'|');
}

// Tags are cut out with nothing in their place, just as textOf joins the lines of a field without
// a break.
QString App::wording(const QString &textID)
{
    return AssetsProxy::getInstance().getText(textID).remove(QRegularExpression("<[^>]*>"));
}

const std::vector<Payload> &App::record(const QString &signal)
{
    // A deque keeps its elements in place as it grows, so the callback's reference and the one
    // returned stay good through later calls.
    auto &payloads = m_records.emplace_back();
    SignalsManager::getInstance().addCallback(
        signal, *this, [&payloads](const Payload &o) { payloads.push_back(o); });
    return payloads;
}

void App::collectWarnings()
{
    // The type of the message is not looked at, so a debug line is collected too. Nothing is
    // printed any more.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        // Qt Test remarks on a drag that leaves the window.
        if (!message.contains("outside target window") &&
            !message.contains("outside of target window"))
            warnings << message;
    });
}

#pragma once

#include "platform/Stage.h"
#include "support/Clinic.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/logic/signals/SignalsManager.h"

#include <QEventPoint>

class TextField;

/// The whole app in a window, on the stepped clock, with a user who presses, drags and types
/// through Qt's real event path. Whatever she can't find or press throws.
///
/// The sites are https://<language>.clinic.test and https://<language>.nidora.test, but for the
/// Spanish one, which is `clinic`.
class App : public Owner
{
public:
    struct Options
    {
        QSize window{960, 640};
        QSize screen = window;
        QString osName = "Linux";
        std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>();
    };

    App();
    explicit App(Options options);

    // Time.
    static void wait(Duration span);
    /// Long enough for every slide and fade to end.
    static void settle() { wait(2500ms); }

    // Input, in screen pixels or on the visible object of that name.
    /// What presses, moves and releases: the mouse, or the finger of this number. A finger that
    /// is down stays there while another is used.
    std::optional<int> finger;
    void press(QPoint at);
    void move(QPoint to);
    void release(QPoint at);
    /// The system takes every touch away.
    void cancelTouches();
    void tapAt(QPoint at);
    void doubleTapAt(QPoint at);
    void drag(QPoint from, QPoint to, Duration held = 0ms);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void tap(const QString &name) { tapAt(pointOf(name)); }
    /// Taps each in turn and lets things settle.
    void go(const QStringList &names);
    void swipe(int travel);
    void setAge(int age) { slide(Constants::TRACK_1, (age - 18) / 32.0); }
    void setMonths(int months) { slide(Constants::TRACK_2, (months - 1) / 11.0); }

    // Roads from the launch.
    void reachSelector() { wait(4200ms); }
    void reachHome(const QString &language = "spanish");
    void reachAge(const QString &language = "spanish");
    void reachForm(const QString &language = "spanish");
    /// With the code 4-1-8; the request is then on its way.
    void reachResult(const QString &language = "spanish");
    // And their later stretches.
    void triage(int age, int months);
    void chooseLanguage(const QString &language);

    /// Sends the bytes in answer, and waits until the app has taken or refused them.
    void answer(const Clinic::Request &request, const QByteArray &bytes);
    /// Answers the next request well, and lets the cards fade in.
    void offer(const std::vector<Clinic::Offer> &offers);

    // What she sees.
    static QString section();
    template <class T = DisplayObject>
    static std::vector<T *> visibleIn(DisplayObject &tree);
    template <class T = DisplayObject>
    std::vector<T *> visible()
    {
        return visibleIn<T>(stage.root());
    }
    std::vector<DisplayObject *> findAll(const QString &name);
    bool shows(const QString &name) { return !findAll(name).empty(); }
    DisplayObject &find(const QString &name);
    QRectF boxOf(const QString &name) { return boxOf(find(name)); }
    static QRectF boxOf(const DisplayObject &object);
    static QPoint pointOf(DisplayObject &object);
    /// Where the topmost object of that name can be pressed.
    QPoint pointOf(const QString &name);
    /// Every visible text in it, without markup or line ends, joined by "|".
    static QString textOf(DisplayObject &tree);
    QString textOf(const QString &name) { return textOf(find(name)); }
    /// The table's text in the current language, in the form of textOf.
    static QString wording(const QString &textID);
    QImage screenshot() { return stage.grab().toImage(); }

    /// Collects the payloads of a signal from now on.
    const std::vector<Payload> &record(const QString &signal);

    /// Warnings and worse, since the process began.
    static inline QStringList warnings;
    static void collectWarnings();

    Clinic clinic;
    Stage stage;
    QStringList openedUrls;

private:
    void slide(const QString &id, qreal fraction);
    void touch(QEventPoint::State state, QPoint at);

    QPointingDevice *m_touchScreen;
    QMap<int, QPoint> m_fingersDown;
    int m_replies = 0;
    std::deque<std::vector<Payload>> m_records;
};

template <class T>
std::vector<T *> App::visibleIn(DisplayObject &tree)
{
    std::vector<T *> found;
    std::vector<DisplayObject *> open{&tree};
    while (!open.empty()) {
        DisplayObject *object = open.back();
        open.pop_back();
        if (!object->isVisible() || object->alpha() == 0)
            continue;
        if (auto *wanted = dynamic_cast<T *>(object))
            found.push_back(wanted);
        const auto children = object->children();
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    return found;
}

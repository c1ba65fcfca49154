// Measures the app in a real window. Each scenario runs in a process of its own, since the app's
// services are singletons and memory is counted per process.

#include "support/App.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

constexpr QSize FullHd{1920, 1080};

using Samples = std::vector<double>;

// Prints one figure beside its target. A value equal to the target passes, and a miss only adds
// the word, leaving the exit code as it is.
void report(const char *figure, double value, double target, const char *unit)
{
    std::printf("%-52s %8.2f %-4s target %5g %-4s %s\n", figure, value, unit, target, unit,
                value <= target ? "" : "MISSED");
}

// Takes the nearest rank from a sorted copy: of 11 samples, 0.5 gives ceil(5.5) - 1 = 5, the sixth
// smallest, and 1 gives the largest. Without samples the index wraps around and at() throws.
double percentile(Samples samples, double fraction)
{
    std::ranges::sort(samples);
    return samples.at(size_t(std::ceil(fraction * double(samples.size()))) - 1);
}

double millisecondsFor(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double memoryMiB(const QString &field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The app, played frame by frame as the real clock would, with every frame painted and timed.
class Player : public App, private QObject
{
public:
    explicit Player(QSize window) : App({.window = window})
    {
        // A graphics view gets its paint events through its viewport, so a filter on the stage
        // itself would not count them.
        stage.viewport()->installEventFilter(this);
    }

    /// The time that the work, and the painting that it calls for, keep the app busy.
    static double stall(const std::function<void()> &work)
    {
        return millisecondsFor([&] {
            work();
            // The scene first gathers what has changed, and then the window paints it.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        });
    }

    // Times the input together with one frame period, but keeps the time only if something was
    // painted: idle frames would pull the percentiles down.
    void frame(
        Samples &times, const std::function<void()> &input = [] {})
    {
        const int before = repaints;
        const double time = stall([&] {
            input();
            wait(Clock::FramePeriod);
        });
        if (repaints > before)
            times.push_back(time);
    }

    // Rounds the span up to whole frames: 2200 ms in steps of 16 ms makes 138 frames, the last of
    // them starting at 2192 ms.
    void play(Samples &times, Duration span = 2200ms)
    {
        for (Duration played = 0ms; played < span; played += Clock::FramePeriod)
            frame(times);
    }

    void playTaps(Samples &times, const QStringList &names)
    {
        for (const QString &name : names) {
            // Looked up outside the frame, so that the search does not count towards the tap's
            // time.
            const QPoint point = pointOf(name);
            frame(times, [&] { tapAt(point); });
            play(times);
        }
    }

    /// From the age screen through every other, the notice and an image, back to the age screen.
    void questionnaire(const std::function<void(const QStringList &)> &visit)
    {
        // The answers are set directly, between the visits, so a caller that times its visits
        // measures the taps alone.
        setAge(44);
        visit({"nextEdad"});
        setMonths(2);
        visit({"nextIntentos", "back"});
        setAge(44);
        visit({"nextEdad"});
        setMonths(12);
        visit({"nextIntentos", "nextSignosInfertilidad", "goFormulario", "parejaMasculina",
               "arrowRight", "noLoSe", "arrowRight", "hepatitis", "arrowRight"});
        offer({{6}, {3}});
        visit({"popupCloseButton", "saberMas", "closeImageButton", "preRegistro", "goRegistro",
               "inicio", "nextPages"});
        // Emptied on each round, or what it gathers would count as growth in memory().
        openedUrls.clear();
    }

    int repaints = 0;

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds one for a paint event and nothing for others. Returning false lets the viewport
        // handle the event as usual.
        repaints += event->type() == QEvent::Paint;
        return false;
    }
};

void launch()
{
    const auto showsText = [] {
        // The strip is given in screen pixels, so it meets the text only because the app is told
        // below to open in the screen's corner.
        const QImage middle =
            QGuiApplication::primaryScreen()->grabWindow(0, 400, 310, 160, 20).toImage();
        for (int x = 0; x < middle.width(); ++x) {
            // One row is enough, and only the exact colour counts, not the blended pixels at the
            // edges of the letters.
            if (middle.pixel(x, 12) == 0xFF8C2D8C)
                return true;
        }
        return false;
    };
    Samples times;
    for (int run = 0; run < 11; ++run) {
        QProcess app;
        times.push_back(millisecondsFor([&] {
            app.start(QCoreApplication::applicationDirPath() + "/tulvia",
                      {"-qwindowgeometry", "+0+0"});
            waitUntil(showsText, "the loading text");
        }));
        app.terminate();
        app.waitForFinished();
        // The process may be gone before its window has left the screen, and leftover text would
        // end the next run's wait at once.
        waitUntil([&] { return !showsText(); }, "the window to close");
    }
    report("launch to the loading text, median", percentile(times, 0.5), 120, "ms");
}

void frames()
{
    Player app(FullHd);
    Samples sections, panels, viewer;
    app.reachAge();
    app.questionnaire([&](const QStringList &names) {
        for (const QString &name : names) {
            // Whether a tap led to another section is known only after it was played, so its
            // samples are held apart and dropped if the section stayed the same.
            Samples other;
            const QString before = App::section();
            app.playTaps(other, {name});
            if (App::section() != before)
                sections.insert(sections.end(), other.begin(), other.end());
        }
    });

    app.triage(30, 12);
    app.go({"nextSignosInfertilidad", "goFormulario", "parejaMasculina"});
    app.playTaps(panels, {"arrowRight", "noLoSe", "arrowRight", "hepatitis", "arrowLeft",
                          "arrowLeft", "arrowRight", "arrowRight"});

    app.go({"arrowRight"});
    app.offer({{6}, {13}});
    app.go({"saberMas"});
    for (int round = 0; round < 4; ++round) {
        // Forty steps of (7, 5) take the finger from (900, 500) to (1180, 700), where it is
        // released and then taps twice. The press, the release and the double tap happen between
        // the timed frames.
        QPoint finger(900, 500);
        app.press(finger);
        for (int step = 0; step < 40; ++step)
            app.frame(viewer, [&] { app.move(finger += QPoint(7, 5)); });
        app.release(finger);
        app.play(viewer, 1100ms);
        app.doubleTapAt(finger);
        app.play(viewer, 600ms);
    }

    report("frame, 99th percentile: section slides", percentile(sections, 0.99), 4, "ms");
    report("frame, 99th percentile: panel slides and bubble", percentile(panels, 0.99), 4, "ms");
    report("frame, 99th percentile: viewer's drag and zoom", percentile(viewer, 0.99), 8, "ms");
}

// Reports the longest single frame or wait instead of a percentile, hence the fraction of 1 below.
void stalls()
{
    Player app(FullHd);
    Samples language, reply, image;
    app.reachForm();
    app.go({"parejaMasculina", "arrowRight", "noLoSe", "arrowRight", "hepatitis"});
    // Presses both keys, each in a timed frame with 400 ms played after it. It runs three times:
    // on the form, over the reply, and once the reply is closed.
    const auto changeLanguage = [&] {
        for (const Qt::Key key : {Qt::Key_E, Qt::Key_C}) {
            app.frame(language, [&] { app.key(key); });
            app.play(language, 400ms);
        }
    };
    changeLanguage();

    // From the slide's end, where the request starts, until the cards have faded in.
    app.playTaps(reply, {"arrowRight"});
    app.clinic.nextRequest().send(Clinic::http(Clinic::json({{3}, {6}, {13}})));
    // These turns move no clock time and only let waiting events be handled until the reply shows.
    // Each one is kept, painted or not.
    while (!app.shows("popupCloseButton"))
        reply.push_back(Player::stall([] {}));
    app.play(reply);
    changeLanguage();
    app.go({"popupCloseButton"});
    changeLanguage();

    app.playTaps(image, {"saberMas"});

    report("longest stall: language change", percentile(language, 1), 16, "ms");
    report("longest stall: request and reply", percentile(reply, 1), 16, "ms");
    report("longest stall: opening an image", percentile(image, 1), 33, "ms");
}

void rest()
{
    Player app(FullHd);
    app.reachResult();
    app.offer({{3}, {6}});
    app.drag({900, 600}, {900, 400}, 50ms);
    // Until here the clock moved only by hand; from now on its own timer drives it, and the event
    // loop has to run for that.
    Clock::getInstance().followRealTime();
    const auto run = [](Duration span) {
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Lets whatever the drag and the clock's start set going come to an end before the counting
    // begins.
    run(2s);

    app.repaints = 0;
    const std::clock_t before = std::clock();
    const double elapsed = millisecondsFor([&] { run(5s); });
    // std::clock counts the processor time of the process, not the time that passes: 25 ms of work
    // in 5000 ms is a share of 0.5 %.
    const double busy = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
    report("at rest: repaints in 5 s", app.repaints, 0, "");
    report("at rest: share of a core", 100 * busy / elapsed, 1, "%");
}

void memory()
{
    Player app({960, 640});
    Samples unused;
    app.reachAge();
    app.questionnaire([&](const QStringList &names) { app.playTaps(unused, names); });
    // VmHWM is the highest value since the process began, so it is read before the many rounds
    // below can raise it.
    report("peak resident memory, whole journey", memoryMiB("VmHWM"), 70, "MiB");

    const auto repeat = [&](int count) {
        for (int i = 0; i < count; ++i)
            app.questionnaire([&](const QStringList &names) { app.go(names); });
        return memoryMiB("VmRSS");
    };
    // Two rounds go first, so that memory which is taken once and then reused does not count as
    // growth.
    const double before = repeat(2);
    report("growth over 500 questionnaires with images", repeat(500) - before, 2, "MiB");
}

constexpr std::pair<const char *, void (*)()> Scenarios[] = {
    {"launch", launch}, {"frames", frames}, {"stalls", stalls}, {"rest", rest}, {"memory", memory},
};

} // namespace

// With a scenario's name as argument, runs it in this process; without one, starts this same
// program once for each scenario. A name that is not in the table runs nothing and still succeeds.
int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    const QString wanted = QApplication::arguments().value(1);
    for (const auto &[name, scenario] : Scenarios) {
        // execute() waits for the child, so scenarios do not disturb each other's times. The first
        // one that cannot start, crashes or returns an error ends the series.
        if (wanted == name)
            scenario();
        else if (wanted.isEmpty() &&
                 QProcess::execute(QApplication::applicationFilePath(), {name}) != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// The installed app, in a real window and in real time, seen and driven only from outside.

#include "support/Testing.h"
#include "tulvia/components/logic/workers/AssetsWorker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

namespace {

/// A picture of the sheet at its place in the window; `part` leaves out what a label covers.
struct Sight
{
    // The picture's name in the atlas without its ".png", which sees appends.
    const char *id;
    // Screen coordinates, for the grab is made from the root window. In the journey they equal
    // window coordinates, as the app is started there at +0+0.
    QPoint at;
    QRect part{};
    /// Only a part of one colour is found on a canvas that has shrunk.
    qreal scale = 1;
};

constexpr QRect ArrowTip{198, 0, 32, 84};
constexpr QRect BarStart{0, 0, 250, 26};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installs the app into a temporary prefix of its own for each test and prepares the processes
// without starting them, so a test may still change their arguments.
class Journey : public testing::Test
{
protected:
    void SetUp() override
    {
        QProcess install;
        install.start(CMAKE_PROGRAM,
                      {"--install", m_bin.filePath(".."), "--prefix", prefix.path()});
        ASSERT_TRUE(install.waitForFinished() && install.exitCode() == 0);

        // Like the real launcher when it is in trouble, it quotes the address on standard error.
        QFile launcher(prefix.filePath("bin/xdg-open"));
        // The script writes the address to a file named after itself plus ".log", where the
        // journey reads it. The object closes at the end of SetUp, so the script is complete
        // before a test starts the app.
        launcher.open(QIODevice::WriteOnly);
        launcher.write("#!/bin/sh\necho \"$1\" >&2\necho \"$1\" >\"$0.log\"\n");
        launcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

        auto environment = QProcessEnvironment::systemEnvironment();
        // The colon is part of the name handed to filePath, so the result is the prefix's bin
        // directory, a colon and the old PATH. Standing first, this xdg-open wins over the
        // system's.
        environment.insert("PATH", prefix.filePath("bin:") + environment.value("PATH"));
        environment.insert("XDG_RUNTIME_DIR", prefix.path());
        environment.remove("XDG_CURRENT_DESKTOP");
        app.setProcessEnvironment(environment);
        app.setWorkingDirectory("/");
        app.setProgram(prefix.filePath("bin/tulvia"));
        app.setArguments({"-qwindowgeometry", "+0+0"});
        clinic.setProgram(m_bin.filePath("tulvia-demo-clinic"));
        clinic.setArguments({"--log", "8738"});
        clinic.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override
    {
        // A process that was not started takes both calls without effect, so a test may leave some
        // of them idle.
        for (QProcess *process : {&app, &clinic, &windowManager}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    static QString tap(int x, int y) { return QString("mousemove %1 %2 click 1").arg(x).arg(y); }

    static QString drag(int fromX, int toX, int y)
    {
        return QString("mousemove %1 %3 mousedown 1 mousemove %2 %3 mouseup 1")
            .arg(fromX)
            .arg(toX)
            .arg(y);
    }

    static void xdotool(const QString &command)
    {
        // Blocks until xdotool has sent the input. The split at blanks means that no argument may
        // contain one.
        QProcess::execute("xdotool", command.split(u' '));
    }

    // True when each fully opaque pixel of the part has exactly its colour on the screen. The
    // others are passed over, since the background shines through them.
    bool sees(const Sight &sight) const
    {
        const QImage picture = m_sheet.copy(m_atlas.value(sight.id + QString(".png")));
        const QImage screen =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, sight.at.x(), sight.at.y(), picture.width(), picture.height())
                .toImage();
        const QRect part = sight.part.isNull() ? picture.rect() : sight.part;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                // At scale 0.75 the picture's pixel (20, 40) is looked up at (15, 30) of the grab.
                if (qAlpha(picture.pixel(x, y)) == 255 &&
                    picture.pixel(x, y) != screen.pixel(QPoint(x, y) * sight.scale))
                    return false;
            }
        }
        // A sheet that failed to load gives a null picture, whose loops run over nothing; without
        // this test it would count as seen.
        return !picture.isNull();
    }

    /// Repeats the input every few seconds: the app ignores a swipe that a slow machine drew out,
    /// and an arrow while a slide has not quite ended.
    void until(const Sight &sight, const QString &input = {})
    {
        // Starts out expired, so the first input goes out on the first look that fails, and the
        // next ones at least 4 s apart.
        QDeadlineTimer patience;
        waitUntil(
            [&] {
                // Looking comes before acting: once the goal is there, further input would land on
                // the new page.
                if (sees(sight))
                    return true;
                if (!input.isEmpty() && patience.hasExpired()) {
                    xdotool(input);
                    patience.setRemainingTime(4s);
                }
                QThread::msleep(30);
                return false;
            },
            sight.id);
    }

    QTemporaryDir prefix;
    QProcess app;
    QProcess clinic;
    QProcess windowManager;

private:
    QDir m_bin{QCoreApplication::applicationDirPath()};
    // Read from the build tree, so it stays available when a test deletes the installed sheet. It
    // is initialised from m_bin, which has to be declared before it.
    QImage m_sheet{m_bin.filePath("../share/tulvia/assets/images/sheet1024.png")};
    AssetsWorker::Atlas m_atlas =
        AssetsWorker::parseAtlas(contentsOf(":/assets/images/sheet1024.xml"));
};

/// A window manager that leaves the top-left `room` of the 1280 × 800 screen to the app.
struct Desktop
{
    const char *name;
    QSize room;
    bool maximises;
    const char *geometry;
    /// The bounds of the window's size, which depends on the width of the frame.
    QSize least;
    QSize most;
};

// Equal bounds ask for one exact size, as in Large. Elsewhere the frame takes its share: in Low,
// 600 rows leave the content between 560 and 599.
constexpr Desktop Desktops[] = {
    {"Large", {1280, 800}, false, nullptr, {960, 640}, {960, 640}},
    {"LargeMaximised", {1280, 800}, true, nullptr, {1260, 760}, {1280, 799}},
    {"Low", {1024, 600}, false, nullptr, {960, 560}, {960, 599}},
    {"Small", {800, 480}, false, "+0+0", {780, 440}, {799, 479}},
    {"SmallMaximised", {800, 480}, true, nullptr, {780, 440}, {800, 479}},
    {"SmallWithAGivenSize", {800, 480}, false, "960x640", {960, 640}, {960, 640}},
};

struct Window : Journey, testing::WithParamInterface<Desktop>
{
    void startWindowManager(const Desktop &desktop)
    {
        // Unbuffered, because the file is still open when openbox starts and reads it.
        QFile settings(prefix.filePath("openbox.xml"));
        settings.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // The margins keep the rest of the screen from the app: for Low, 1280 - 1024 = 256 on the
        // right and 800 - 600 = 200 at the bottom.
        settings.write(QString(R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
            <margins><right>%1</right><bottom>%2</bottom></margins>
            <applications><application class="*"><maximized>%3</maximized></application>
            </applications></openbox_config>)")
                           .arg(1280 - desktop.room.width())
                           .arg(800 - desktop.room.height())
                           .arg(desktop.maximises ? "yes" : "no")
                           .toUtf8());
        // Openbox runs the startup command once it is up, so the appearance of this file tells
        // that windows will be managed.
        const QString ready = prefix.filePath("ready");
        windowManager.start("openbox",
                            {"--config-file", settings.fileName(), "--startup", "touch " + ready});
        waitUntil([&] { return QFile::exists(ready); }, "the window manager");
    }

    /// The window's content area on the screen; empty while there is none.
    static QRect content()
    {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-name", "Tulvia"});
        xwininfo.waitForFinished();
        const QString report = xwininfo.readAll();
        const auto value = [&](const QString &key) {
            // Without a window nothing matches, the capture is empty and toInt gives 0, which
            // makes the rectangle empty.
            return QRegularExpression(key + ": +(\\S+)").match(report).captured(1).toInt();
        };
        return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                value("Height")};
    }
};

} // namespace

TEST_F(Journey, LeadsFromTheFlagsToTheEstimatePage)
{
    // The clinic has to speak before the app starts and asks it. Reading its greeting here also
    // clears the buffer for the exact comparison of the request log below.
    clinic.start();
    clinic.waitForReadyRead();
    ASSERT_THAT(QString(clinic.readAll()), Holds("made up"));
    app.start();

    until({"spanish_big", {635, 255}});
    until({"introWomanGrey", {575, 322}}, tap(712, 320));
    until({"preFormSiguiente", {690, 440}, ArrowTip}, drag(700, 200, 250));
    until({"bar", {185, 317}, BarStart}, tap(800, 480));
    // Sent once, for a bar already seen; input handed to until may go out several times.
    xdotool(drag(481, 720, 365));
    until({"barIntentos", {185, 317}, BarStart}, tap(800, 530));
    xdotool(drag(481, 900, 365));
    until({"preFormSiguiente", {690, 535}, ArrowTip}, tap(800, 530));
    until({"goFormulario", {660, 330}, {0, 0, 64, 84}}, tap(800, 575));
    until({"noPareja", {530, 235}}, tap(790, 370));
    xdotool(tap(590, 300));
    until({"noLoSe", {475, 424}}, tap(866, 561));
    xdotool(tap(750, 235));
    until({"introBGLila", {333, 509}, {0, 0, 19, 18}}, tap(866, 561));
    until({"resultado_FIV_SEMEN_OVULE", {405, 182}}, tap(480, 580));
    until({"closeButton", {894, 10}}, tap(480, 517));
    xdotool(tap(922, 38));
    until({"resultado_FIV_SEMEN_OVULE", {405, 182}});
    until({"registroButton", {600, 565}, {285, 0, 41, 60}}, tap(700, 595));
    xdotool(tap(760, 595));

    const QString browserLog = prefix.filePath("bin/xdg-open.log");
    // The shell creates the log before it writes to it; the final newline shows that the address
    // is complete.
    waitUntil([&] { return contentsOf(browserLog).endsWith('\n'); }, "the browser");
    EXPECT_EQ(QString(contentsOf(browserLog)),
              "http://127.0.0.1:8738/quedar-embarazada/solucion/"
              "mi-presupuesto?resp=4-4-2&dgpella=0&dgpel=0"
              "&utm_source=app_brevola&utm_medium=mobile&utm_campaign=app_brevola\n");
    EXPECT_EQ(QString(clinic.readAll()),
              "GET /wp-content/themes/vavudevezeriz/webserviceV2.php?resp=4-4-2 200\n");
    // Allows 100 ms for late output. The launcher has put the address on standard error, and the
    // app must not pass on the answers in it.
    app.waitForReadyRead(100);
    EXPECT_THAT(QString(app.readAllStandardError()), Not(AnyOf(Holds("4-4-2"), Holds("click id"))));
    EXPECT_EQ(app.state(), QProcess::Running);
}

TEST_P(Window, FitsTheScreenAndHasTheCanvasInItsMiddle)
{
    const Desktop &desktop = GetParam();
    startWindowManager(desktop);
    app.setArguments(desktop.geometry ? QStringList{"-qwindowgeometry", desktop.geometry}
                                      : QStringList());
    app.start();

    QRect window;
    waitUntil(
        [&] {
            QThread::msleep(100);
            window = content();
            // The canvas is 640 high and grows no further in a taller window. At a height of 480
            // the scale is 0.75, and the flag, 320 - 255 = 65 above the middle, is sought 48.75
            // above it.
            const qreal scale = std::min(window.height() / 640.0, 1.0);
            const QPointF flag = QRectF(window).center() + QPointF(0, 255 - 320) * scale;
            constexpr QRect RedStripe{20, 40, 115, 16};
            return sees({"german_big", flag.toPoint(), RedStripe, scale});
        },
        "the flags in the middle of the window");
    // Clamping leaves a size within the bounds unchanged; otherwise the failure shows the nearest
    // size allowed.
    EXPECT_EQ(window.size(), window.size().expandedTo(desktop.least).boundedTo(desktop.most));
    // Leaves out the one case that asks for more than there is, 640 rows where the room has 480.
    if (desktop.most.height() <= desktop.room.height()) {
        EXPECT_TRUE(QRect({}, desktop.room).contains(window));
    }
}

INSTANTIATE_TEST_SUITE_P(, Window, testing::ValuesIn(Desktops), ByName);

TEST_F(Journey, ASecondDemoClinicSaysThatThePortIsTaken)
{
    clinic.start();
    clinic.waitForReadyRead();
    QProcess second;
    second.start(clinic.program(), clinic.arguments());
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(QString(second.readAllStandardError()), Holds("cannot listen on 127.0.0.1:8738"));
}

TEST_F(Journey, AMissingSpriteSheetEndsTheAppWithItsName)
{
    // The prefix belongs to this test alone, so the removal touches no other test.
    const QString sheet = prefix.filePath("share/tulvia/assets/images/sheet1024.png");
    ASSERT_TRUE(QFile::remove(sheet));
    // The second paints from inside show(), and has to get as far as the sheet all the same.
    for (const QString platform : {"xcb", "minimal"}) {
        app.setArguments({"-platform", platform});
        app.start();
        ASSERT_TRUE(app.waitForFinished()) << platform.toStdString();
        EXPECT_EQ(app.exitCode(), 1);
        EXPECT_THAT(QString(app.readAllStandardError()),
                    Holds("Cannot read the sprite sheet " + sheet + "\n"));
    }
}

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Both variables must be set before the application object is built, and the started processes
    // inherit them. Without scaling, one unit of a tap or a grab is one pixel of the screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

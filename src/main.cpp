#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "tulvia/BuildSettings.h"
#include "tulvia/Tulvia.h"
#include "tulvia/components/logic/device/Dimensions.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

bool givesWindowSize(const QStringList &arguments)
{
    // A geometry that starts with a sign is only a place.
    return arguments.join(u' ').contains(QRegularExpression(u" --?(qwindow)?geometry [^+-]"_s));
}

} // namespace

int main(int argc, char *argv[])
{
    logToStandardError();
    // Asked first, since Qt takes its own options out of the arguments.
    const bool keepsSize = buildSettings().isFullScreen || givesWindowSize({argv, argv + argc});
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(u"tulvia"_s);
    QApplication::setWindowIcon(QIcon(u":/assets/images/tulvia.png"_s));

    Stage stage;
    stage.setWindowTitle(u"Tulvia"_s);
    stage.firstExposed.add(stage.root(), [&] {
        if (!keepsSize)
            stage.shrinkToScreen();
        stage.root().add<Tulvia>();
    });
    // The clock's first job is to read the sprite sheet, which must not hold up the loading text.
    stage.firstPainted.add(stage.root(), [] { Clock::getInstance().followRealTime(); });

    if (buildSettings().isFullScreen) {
        // A kiosk may have no window manager to do the resizing.
        stage.setGeometry(stage.screen()->geometry());
        stage.showFullScreen();
    } else {
        stage.resize(Dimensions::DesignWidth, Dimensions::DesignHeight);
        stage.show();
    }
    return QApplication::exec();
}

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "tulvia/BuildSettings.h"
#include "tulvia/Tulvia.h"
#include "tulvia/components/logic/device/Dimensions.h"

#include <QApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    logToStandardError();
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(u"tulvia"_s);
    QApplication::setWindowIcon(QIcon(u":/assets/images/tulvia.png"_s));

    Stage stage;
    stage.setWindowTitle(u"Tulvia"_s);
    if (buildSettings().isFullScreen) {
        // A kiosk may have no window manager to do the resizing.
        stage.setGeometry(stage.screen()->geometry());
        stage.showFullScreen();
    } else {
        stage.resize(Dimensions::DesignWidth, Dimensions::DesignHeight);
        stage.show();
    }

    const Tulvia &tulvia = stage.root().add<Tulvia>();
    // The clock's first job is to read the sprite sheet, which must not hold up the loading text.
    stage.firstPainted.add(tulvia, [] { Clock::getInstance().followRealTime(); });
    return QApplication::exec();
}

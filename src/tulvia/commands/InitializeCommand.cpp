/*
 * Writes the shared Dimensions in one pass, first the screen size, then the canvas fitted to it,
 * and hands over to AssetsProxy for the loading.
 */
#include "tulvia/commands/InitializeCommand.h"

#include "platform/Host.h"
#include "platform/Stage.h"
#include "tulvia/components/logic/assets/AssetsProxy.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "utils/capabilities/isMac.h"

namespace {

// Only a low screen shrinks the canvas; a narrow one that is high enough cuts its sides off.
void fitCanvas()
{
    using D = Dimensions;
    if (D::h >= D::DesignHeight)
        return;
    D::needsCorrelation = true;
    D::canvasHeight = D::h;
    D::canvasWidth = int(D::h * D::hCorrelation);
    // A 640 by 480 screen first gets a canvas 720 wide, which is too wide, so the width becomes
    // 640 and the height int(426.67), that is 426.
    if (D::canvasWidth > D::w) {
        D::canvasWidth = D::w;
        D::canvasHeight = int(D::w * D::wCorrelation);
    }
}

} // namespace

InitializeCommand::InitializeCommand(Stage &stage)
{
    const QSize screen = isMac() ? stage.contentSize() : Host::getInstance().screenSize(stage);
    Dimensions::w = screen.width();
    Dimensions::h = screen.height();
    fitCanvas();
    Dimensions::halfW = Dimensions::w / 2;
    Dimensions::halfH = Dimensions::h / 2;

    AssetsProxy &assets = AssetsProxy::getInstance();
    // Joining the display creates the worker that loadAssets() uses, so this comes first.
    stage.root().addChild(assets);
    assets.loadAssets();
}

/*
 * Sets the height of the background's content band from the section events. It starts at the full
 * height from Dimensions, goes to introH once all views are rendered, to preformH as home begins
 * to unload and to openH as the INTENTOS section does, and back to introH when home loads again.
 */
#include "tulvia/mediators/BackgroundMediator.h"

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/logic/device/Dimensions.h"

BackgroundMediator::BackgroundMediator(BackgroundView &view) : view(view)
{
    sm.addCallback(SignalsManager::ON_VIEW_BEGIN_UNLOAD, *this, [this](const Payload &o) {
        if (o.id == Constants::HOME) {
            // Cleared so that the next arrival at home frames the intro again.
            isInit = false;
            frame(preformH);
        } else if (o.id == Constants::INTENTOS) {
            frame(openH);
        }
    });
    sm.addCallback(SignalsManager::ON_VIEW_LOAD, *this, [this](const Payload &o) {
        if (o.id == Constants::HOME && !isInit)
            frame(introH);
    });
    sm.addCallback(SignalsManager::ON_ALL_VIEWS_RENDERED, *this, [this](const Payload &) {
        isInit = true;
        frame(introH);
    });
}

void BackgroundMediator::onAssetsLoaded(const Payload &)
{
    view.renderView();
    view.setContentHeight(Dimensions::h, false);
}

void BackgroundMediator::frame(int canvasUnits)
{
    view.setContentHeight(BackgroundView::onScreen(canvasUnits));
}

/*
 * Boots the app the first time the object reaches the stage; once loadingMediator exists, being
 * added again starts nothing.
 */
#include "tulvia/Tulvia.h"

#include "platform/Stage.h"
#include "tulvia/commands/InitializeCommand.h"
#include "tulvia/mediators/LoadingMediator.h"
#include "tulvia/views/MainView.h"

Tulvia::Tulvia()
{
    // The bus's first use starts its global tick.
    SignalsManager::getInstance();

    addedToStage.add(*this, [this] {
        if (!loadingMediator)
            start();
    });
}

Tulvia::~Tulvia() = default;

void Tulvia::start()
{
    stage()->anchorContentTopLeft();
    stage()->useLowQuality();

    // Must run before the views are added, since it fills Dimensions for their layout.
    const InitializeCommand initialize(*stage());

    add<MainView>();
    loadingMediator = std::make_unique<LoadingMediator>(add<LoadingView>());
    loadingMediator->onAssetsLoaded({});
}

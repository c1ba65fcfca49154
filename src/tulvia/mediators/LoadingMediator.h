#pragma once

#include "tulvia/mediators/Mediator.h"
#include "tulvia/views/sections/LoadingView.h"

/// Shows the loading screen until every other screen has been built.
class LoadingMediator : public Mediator
{
public:
    explicit LoadingMediator(LoadingView &view) : view(view)
    {
        sm.addCallback(SignalsManager::ON_ALL_VIEWS_RENDERED, this, &LoadingMediator::onSafeLoad);
    }

    void onAssetsLoaded(const Payload &) override { view.renderView(); }
    void onSafeLoad(const Payload &) { view.hideAnimation(); }

    LoadingView &view;
};

#pragma once

#include "tulvia/components/logic/signals/SignalsManager.h"

/// The base of every screen's logic; it hears the view events of all sections.
class Mediator : public Owner
{
public:
    Mediator();
    virtual ~Mediator() = default;

    virtual void onViewBeginLoad(const Payload &) {}
    virtual void onViewLoad(const Payload &) {}
    virtual void onViewUnLoad(const Payload &) {}
    /// Called once, when the sprite sheet has loaded, to build the screen.
    virtual void onAssetsLoaded(const Payload &) {}

    /// Opens the address in the system browser; an empty one is ignored.
    static void openURL(const QString &url);

protected:
    SignalsManager &sm = SignalsManager::getInstance();
};

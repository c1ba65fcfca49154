/*
 * Subscribes every mediator to three view events and opens web addresses.
 */
#include "tulvia/mediators/Mediator.h"

#include "platform/Host.h"

Mediator::Mediator()
{
    // The handlers are virtual, so a derived class overrides them without subscribing again.
    sm.addCallback(SignalsManager::ON_VIEW_LOAD, this, &Mediator::onViewLoad);
    sm.addCallback(SignalsManager::ON_VIEW_BEGIN_LOAD, this, &Mediator::onViewBeginLoad);
    sm.addCallback(SignalsManager::ON_VIEW_UNLOAD, this, &Mediator::onViewUnLoad);
}

void Mediator::openURL(const QString &url)
{
    if (!url.isEmpty() && !Host::getInstance().openInBrowser(url))
        qWarning("Error occurred!");
}

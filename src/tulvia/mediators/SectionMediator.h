#pragma once

#include "tulvia/components/logic/navigator/Navigator.h"
#include "tulvia/mediators/Mediator.h"

/// What the mediators of all navigable sections share: they build their view once, and act on
/// buttons only while their section is the current one.
template <class SectionView, std::derived_from<Mediator> Base = Mediator>
class SectionMediator : public Base
{
public:
    void onAssetsLoaded(const Payload &) override
    {
        build();
        this->sm.dispatchSignal(SignalsManager::ON_VIEW_RENDERED, {.id = sectionID});
    }

    SectionView &view;

protected:
    SectionMediator(SectionView &view, const QString &sectionID) : view(view), sectionID(sectionID)
    {
        this->sm.addCallback(SignalsManager::ON_BUTTON_CLICKED, *this, [this](const Payload &o) {
            if (isCurrent())
                onButtonClicked(o);
        });
    }

    virtual void build() { view.renderView(); }
    virtual void onButtonClicked(const Payload &o) = 0;

    bool isCurrent() const { return navigator.getCurrentSection() == sectionID; }
    void slideTo(const QString &id) { navigator.setView(id, Constants::TRANSITION_DYNAMIC); }

    Navigator &navigator = Navigator::getInstance();

private:
    const QString sectionID;
};

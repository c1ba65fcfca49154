#pragma once

#include "tulvia/mediators/Mediator.h"
#include "tulvia/views/elements/LanguageModuleView.h"

/// Opens the language selector from the flag, and moves and fades the flag with the sections.
class LanguageModuleMediator : public Mediator
{
public:
    explicit LanguageModuleMediator(LanguageModuleView &view);

    void onAssetsLoaded(const Payload &) override;

    LanguageModuleView &view;

private:
    void onButtonClicked(const Payload &o);
    void onSectionArrived(const Payload &o);
    void onSectionComing(const Payload &o);

    /// From the moment the selector begins to come in until the arrival in another section.
    bool isLanguageSelectorActive = true;
};

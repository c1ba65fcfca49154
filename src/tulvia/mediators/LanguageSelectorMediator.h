#pragma once

#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/LanguageSelectorView.h"

/// Makes the chosen language current and returns to the section that the user came from.
class LanguageSelectorMediator : public SectionMediator<LanguageSelectorView>
{
public:
    explicit LanguageSelectorMediator(LanguageSelectorView &view)
        : SectionMediator(view, Constants::LANGUAGE_SELECTOR)
    {}

private:
    void onButtonClicked(const Payload &o) override;
};

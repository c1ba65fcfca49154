#pragma once

#include "tulvia/components/logic/form/slider/TrackController.h"
#include "tulvia/components/logic/pasos/Paso.h"
#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/IntentosView.h"

/// Follows both sliders and decides, by age and months, between reassurance and the test.
class IntentosMediator : public SectionMediator<IntentosView, Paso>
{
public:
    explicit IntentosMediator(IntentosView &view);

    void onResetForm(const Payload &o) override;
    /// The triage.
    void checkSolution();

private:
    void onButtonClicked(const Payload &o) override;
    void onTrackerUpdated(const Payload &o);

    TrackController trackController{Constants::TRACK_2};
    /// Kept here because the answer model holds only the age band.
    int edad = 0;
    int intentos = 0;
};

#pragma once

#include "tulvia/components/logic/form/slider/TrackController.h"
#include "tulvia/components/logic/pasos/Paso.h"

/// The step controller that turns the age slider's value into the age band.
class Paso2Mediator : public Paso
{
public:
    Paso2Mediator();

    void onResetForm(const Payload &o) override;

private:
    TrackController trackController{Constants::TRACK_1};
};

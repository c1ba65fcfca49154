/*
 * Sets up the age slider and stores each age it reports as a band, which a reset clears unless its
 * payload excepts it.
 */
#include "tulvia/mediators/Paso2Mediator.h"

#include "tulvia/components/logic/assets/AssetsProxy.h"

namespace {

// Ages up to 42 give 1, 43 to 45 give 2 and 46 upwards give 4; 3 is not produced here.
int ageBand(int age)
{
    if (age < 43)
        return 1;
    return age <= 45 ? 2 : 4;
}

} // namespace

Paso2Mediator::Paso2Mediator()
{
    trackController.setMaxWidth(AssetsProxy::getInstance().getSize("bar").width());
    trackController.setStartX(TrackController::BarLeft);
    trackController.setUpSteps(18, 32);

    // Only now, or the "?" that setUpSteps announces would count as an age.
    sm.addCallback(SignalsManager::ON_TRACKER_UPDATED, *this, [this](const Payload &o) {
        if (o.id == Constants::TRACK_1)
            formularioModel.setValue(Constants::PASO_2, ageBand(o.value.toInt()));
    });
}

void Paso2Mediator::onResetForm(const Payload &o)
{
    if (!o.except.contains(Constants::PASO_2))
        formularioModel.resetRespuesta(Constants::PASO_2);
}

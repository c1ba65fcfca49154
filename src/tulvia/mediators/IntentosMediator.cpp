/*
 * Keeps the latest age and months from the two sliders and chooses the next section from them.
 * Both values come through the same signal and are told apart by id, and the button starts the
 * triage only when the months are above zero.
 */
#include "tulvia/mediators/IntentosMediator.h"

namespace {

/// After this many months without a pregnancy an examination is advised.
int monthsToTry(int age)
{
    // At 35 the limit is still 12 months; at 36 it drops to 6.
    return age > 35 ? 6 : 12;
}

} // namespace

IntentosMediator::IntentosMediator(IntentosView &view) : SectionMediator(view, Constants::INTENTOS)
{
    trackController.setMaxWidth(AssetsProxy::getInstance().getSize("barIntentos").width());
    trackController.setStartX(TrackController::BarLeft);
    trackController.setUpSteps(1, 11);
    sm.addCallback(SignalsManager::ON_TRACKER_UPDATED, this, &IntentosMediator::onTrackerUpdated);
}

void IntentosMediator::onResetForm(const Payload &o)
{
    // Where the age band survives a reset, the age that the triage uses must too.
    if (!o.except.contains(Constants::PASO_2))
        edad = 0;
    intentos = 0;
}

void IntentosMediator::checkSolution()
{
    const int months = monthsToTry(edad);
    // Reaching the limit is enough: at age 36, 6 months lead to the signs and 5 to the advice to
    // go on.
    if (intentos >= months)
        return slideTo(Constants::SIGNOS_INFERTILIDAD);
    // Sent before the slide, so that the count is announced before the screen starts to come in.
    sm.dispatchSignal(SignalsManager::ON_SIGUE_INTENTANDO_UPDATE,
                      {.meses = QString::number(months)});
    slideTo(Constants::SIGUE_INTENTANDO);
}

void IntentosMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"nextIntentos" && intentos > 0)
        checkSolution();
}

void IntentosMediator::onTrackerUpdated(const Payload &o)
{
    if (o.id == Constants::TRACK_1) {
        edad = o.value.toInt();
    } else if (o.id == Constants::TRACK_2) {
        intentos = o.value.toInt();
        view.activateButton();
    }
}

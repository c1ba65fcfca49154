/*
 * Keeps two or three circles in step with the form and spaces them by their current widths.
 * Signals lead to activeStep, which gives each circle its look and then moves it to its place. The
 * third circle comes and goes with the answer to PASO_1, and while it is out, activeStep passes
 * over it.
 */
#include "tulvia/components/renderables/pasos/nums/NumStepsView.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/pasos/nums/NumStep.h"
#include "tulvia/models/FormularioModel.h"

NumStepsView::NumStepsView()
{
    for (int index = 0; index < totalSteps; ++index) {
        steps[index] = &add<NumStep>(index + 1);
        steps[index]->future();
    }
    removeStep();

    sm.addCallback(SignalsManager::ON_RESET_FORM, *this,
                   [this](const Payload &) { activeStep(0, false); });
    sm.addCallback(SignalsManager::ON_PASO_FORM_UDATE, *this,
                   [this](const Payload &o) { activeStep(o.num); });
    sm.addCallback(SignalsManager::ON_RESPUESTA_UPDATE, *this, [this](const Payload &o) {
        if (o.id == Constants::PASO_1)
            o.value.toDouble() == FormularioModel::MalePartner ? addStep() : removeStep();
    });
    // After the circles have reloaded their names, since the row is laid out by their widths.
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this, [this](const Payload &) {
        // Each NumStep waits 200 ms before it measures its new name, so at 300 ms the widths are
        // settled.
        delayedCall(*this, 300ms, [this] { activeStep(currentStep, false); });
    });
}

void NumStepsView::activeStep(int num, bool isAnimated)
{
    // Stored first, because placeOf reads it.
    currentStep = num;
    for (int index = 0; index < totalActiveSteps; ++index) {
        if (index == num)
            steps[index]->active(isAnimated);
        else if (index < num)
            steps[index]->past(isAnimated);
        else
            steps[index]->future();
        // The look comes before the place: widths depend on it, and placeOf adds up the circles to
        // the left, which this loop has already updated.
        moveToPlace(index, isAnimated);
    }
}

void NumStepsView::addStep()
{
    totalActiveSteps = totalSteps;
    steps.back()->setVisible(true);
    moveToPlace(totalSteps - 1, false);
}

void NumStepsView::removeStep()
{
    totalActiveSteps = totalSteps - 1;
    steps.back()->setVisible(false);
}

qreal NumStepsView::placeOf(int index) const
{
    qreal x = xIni;
    // The current circle gets a double gap on its left. With small circles 50 wide and step 1
    // current, the first stands at 63 and the second at 63 + 50 + 15 + 15 = 143.
    for (int before = 0; before < index; ++before)
        x += steps[before]->width() + xOffset + (before + 1 == currentStep ? xOffset : 0);
    return x;
}

void NumStepsView::moveToPlace(int index, bool isAnimated)
{
    steps[index]->setY(yIni);
    tween(*steps[index]).x(placeOf(index)).over(isAnimated ? 1s : 0s).ease(Ease::StrongInOut);
}

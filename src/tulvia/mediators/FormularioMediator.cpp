/*
 * Steps an index through the form's panels as arrows are pressed, answers change and resets
 * arrive. The index picks the panel's id, which serves both to ask the model for an answer and to
 * announce the new panel. Going on needs an answer, while going back from the first panel leaves
 * the form.
 */
#include "tulvia/mediators/FormularioMediator.h"

FormularioMediator::FormularioMediator(FormularioView &view)
    : SectionMediator(view, Constants::FORMULARIO)
{
    sm.addCallback(SignalsManager::ON_RESPUESTA_UPDATE, this,
                   &FormularioMediator::onRespuestaUpdate);
    sm.addCallback(SignalsManager::ON_RESET_FORM, this, &FormularioMediator::onResetForm);
}

void FormularioMediator::onAssetsLoaded(const Payload &o)
{
    SectionMediator::onAssetsLoaded(o);
    // Made last, so that a reset clears the answers when the form is already on its first panel.
    paso1Mediator.emplace();
    paso3Mediator.emplace();
    paso4Mediator.emplace();
}

void FormularioMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"arrowLeft")
        goBack();
    else if (o.id == u"arrowRight")
        goOn();
    else if (o.id == u"logoButton")
        slideTo(Constants::HOME);
}

void FormularioMediator::onRespuestaUpdate(const Payload &o)
{
    // The first answer sets the form's length: a male partner gives indexes 0 to 2, any other
    // value 0 and 1.
    if (o.id == Constants::PASO_1)
        maxSteps = o.value.toDouble() == FormularioModel::MalePartner ? 3 : 2;
    // Asks about the current panel, not the one in the payload, so an answer elsewhere cannot
    // light the arrow by itself.
    view.activeFlecha(Constants::RIGHT, isPasoAnswered());
}

void FormularioMediator::onResetForm(const Payload &)
{
    view.activeFlecha(Constants::RIGHT, false);
    view.resetForm();
    currentStep = 0;
}

void FormularioMediator::goBack()
{
    if (view.isPasoTransitioning)
        return;
    if (currentStep == 0)
        return navigator.setPrev();
    --currentStep;
    sm.dispatchSignal(SignalsManager::ON_RESULTADO_VIEW_HIDE);
    announcePaso(Constants::DIRECTION_LEFT);
}

void FormularioMediator::goOn()
{
    // Tested before the transition, so a press without an answer is denied even while a panel is
    // moving.
    if (!isPasoAnswered())
        return sm.dispatchSignal(SignalsManager::ON_PASO_DENIED);
    if (view.isPasoTransitioning)
        return;
    // With two panels, index 1 gives 2 >= 2 and leads to the result; with three it moves on to
    // index 2.
    if (currentStep + 1 >= maxSteps)
        return slideTo(Constants::RESULTADO);
    ++currentStep;
    announcePaso(Constants::DIRECTION_RIGHT);
}

void FormularioMediator::announcePaso(const QString &dir)
{
    sm.dispatchSignal(SignalsManager::ON_PASO_FORM_UDATE,
                      {.id = pasosIDArray[currentStep], .dir = dir, .num = currentStep});
}

bool FormularioMediator::isPasoAnswered() const
{
    return formularioModel.isValueSetted(pasosIDArray[currentStep]);
}

/*
 * Answers the start button with a form reset followed by a move to the next section.
 */
#pragma once

#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/InicioTestView.h"

/// Starts the form afresh, keeping only the age band.
class InicioTestMediator : public SectionMediator<InicioTestView>
{
public:
    explicit InicioTestMediator(InicioTestView &view)
        : SectionMediator(view, Constants::INICIO_TEST)
    {}

private:
    void onButtonClicked(const Payload &o) override
    {
        if (o.id != u"goFormulario")
            return;
        // The exception is read by Paso2Mediator, which keeps the band, and by IntentosMediator,
        // which keeps the age itself.
        sm.dispatchSignal(SignalsManager::ON_RESET_FORM, {.except = {Constants::PASO_2}});
        navigator.setNext();
    }
};

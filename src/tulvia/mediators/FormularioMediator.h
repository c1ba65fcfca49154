#pragma once

#include "tulvia/mediators/Paso1Mediator.h"
#include "tulvia/mediators/Paso3Mediator.h"
#include "tulvia/mediators/Paso4Mediator.h"
#include "tulvia/mediators/SectionMediator.h"
#include "tulvia/views/sections/FormularioView.h"

/// Moves through the form's panels, and on to the result once the last one is answered.
class FormularioMediator : public SectionMediator<FormularioView>
{
public:
    explicit FormularioMediator(FormularioView &view);

    void onAssetsLoaded(const Payload &o) override;

private:
    static constexpr QLatin1StringView pasosIDArray[] = {Constants::PASO_1, Constants::PASO_3,
                                                         Constants::PASO_4};

    void onButtonClicked(const Payload &o) override;
    void onRespuestaUpdate(const Payload &o);
    void onResetForm(const Payload &);
    void goBack();
    void goOn();
    void announcePaso(const QString &dir);
    bool isPasoAnswered() const;

    FormularioModel &formularioModel = FormularioModel::getInstance();
    int currentStep = 0;
    /// The panels in use: the third only with a male partner.
    int maxSteps = 3;
    std::optional<Paso1Mediator> paso1Mediator;
    std::optional<Paso3Mediator> paso3Mediator;
    std::optional<Paso4Mediator> paso4Mediator;
};

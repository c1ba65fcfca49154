#pragma once

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/ui/Furniture.h"

class Bocadillo;
class NumStepsView;

/// The form: three panels that slide behind a window, a speech bubble, two arrows and the steps.
class FormularioView : public View
{
public:
    FormularioView();

    void renderView();
    /// Returns to the first panel.
    void resetForm();
    /// Shows or hides the LEFT or the RIGHT arrow with its label.
    void activeFlecha(const QString &flechaType, bool isActive);

    bool isPasoTransitioning = false;

private:
    static constexpr QRgb activeColorText = Colour::Orchid;
    static constexpr QRgb inactiveColorText = Colour::Grey;

    template <class PasoView>
    void addPaso(DisplayObject &holder, const QString &id);
    void addArrows();

    void showPaso(const QString &id, const QString &dir, const QString &hintTransition);
    void updatePasosView(View &incoming, const QString &dir);
    QString hint() const;

    QHash<QString, View *> pasos;
    /// The panel that is settled in the window; it changes only when a slide ends.
    View *currentPaso = nullptr;
    /// The question whose hint the bubble shows.
    QString currentStep = Constants::PASO_1;
    Bocadillo *bocadillo = nullptr;
    AButtonState *arrowLeftButton = nullptr;
    Text *textLeft = nullptr;
    AButtonState *arrowRightButton = nullptr;
    Text *textRight = nullptr;
    AButton *logoButton = nullptr;
    NumStepsView *numStepsView = nullptr;
};

#pragma once

#include "tulvia/components/renderables/ui/Furniture.h"

class PopupView;
class ResultadoImage;

/// The result screen: a loading indicator, then one card per recommended treatment.
class ResultadoView : public View
{
public:
    ResultadoView();

    void renderView();
    /// Opens the viewer on a treatment's explanatory image.
    void renderImage(QPixmap pixels);
    void closePopup();

private:
    void onUpdateResults(const Payload &o);
    void initResults();
    void addAllResults(const std::vector<ResultEntry> &valores);
    void endResults(bool tieneDonacionOvulos);
    void turnSpinner(int degrees);
    void addViewer();

    std::unique_ptr<DisplayObject> resultadosHolder;
    Text *loadingText = nullptr;
    View *loadingAnimation = nullptr;
    Timer loadingTimer{100ms, Timer::Repeating, [this] { turnSpinner(loadingCounter + 90); }};
    int loadingCounter = 0;
    Text *titular = nullptr;
    /// Before the next card fades in.
    Duration delay{0};
    /// Sets the currency of the cards made from now on.
    QString lang;
    PopupView *popupView = nullptr;
    ResultadoImage *resultadoImage = nullptr;
    AButton *inicioButton = nullptr;
    AButton *preRegistroButton = nullptr;
    AButtonState *arrowLeftButton = nullptr;
    Text *textLeft = nullptr;
};

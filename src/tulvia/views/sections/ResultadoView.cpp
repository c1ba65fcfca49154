/*
 * Shows the results in phases, driven by the type in the ON_UPDATE_RESULTS payload: the first
 * starts the spinner with an empty card holder, the second fills the holder and sets the heading,
 * the last stops the spinner and may open the notice. renderView has to run before the first of
 * these, because the handlers use the objects it creates. The language arrives by a signal of its
 * own and is handed to the cards as they are made.
 */
#include "tulvia/views/sections/ResultadoView.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/renderables/resultados/PopupView.h"
#include "tulvia/components/renderables/resultados/ResultadoImage.h"
#include "tulvia/components/renderables/resultados/ResultadoItem.h"

namespace {

constexpr qreal Middle = Dimensions::DesignWidth / 2.0;
// From one card's left edge to the next: the cards stand at 0, 318, 636 within their holder.
constexpr int CardPitch = 318;
constexpr int CardTop = 150;

} // namespace

ResultadoView::ResultadoView()
{
    sm.addCallback(SignalsManager::ON_UPDATE_RESULTS, this, &ResultadoView::onUpdateResults);
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [this](const Payload &o) { lang = o.lang; });
    // The viewer is attached two levels above this view, so it can't be made before the view has
    // parents. The check keeps a second arrival on the stage from making another viewer.
    addedToStage.add(*this, [this] {
        if (!resultadoImage)
            addViewer();
    });
}

void ResultadoView::renderView()
{
    addLogoButton(*this);
    inicioButton = &addHomeButton(*this, "resultadoTitulo");

    loadingText = &addBoundText(*this, "cargandoResultados", {.size = 30, .color = Colour::Purple});
    loadingText->setPosition({Middle - loadingText->width() / 2, 239});
    loadingAnimation = &add<View>();
    loadingAnimation->setPosition({Middle, 370});
    Bitmap &spinner = loadingAnimation->addImage("loading");
    // Puts the picture's centre on the holder's origin, so that rotating the holder spins it on
    // the spot instead of swinging it round a corner.
    spinner.setPosition(-spinner.bounds().center());

    titular = &addText(*this, {}, {.size = 20, .width = 650}, {30, 82});
    titular->bindToID("resultadoMultipleTitular");

    arrowLeftButton = &addBackArrow(*this, "arrowLeft");
    textLeft = &addArrowLabel(*arrowLeftButton, "atrasButton", Colour::DarkBlue);
    preRegistroButton = &addButton(*this, "preRegistroButton", "preRegistro", {600, 565});
    addLabel(*preRegistroButton, "masInformacion",
             {.size = 25, .color = Colour::White, .width = 326, .align = Text::Center});

    popupView = &add<PopupView>();
}

void ResultadoView::renderImage(QPixmap pixels)
{
    resultadoImage->setVisible(true);
    resultadoImage->showImage(std::move(pixels));
}

void ResultadoView::closePopup()
{
    popupView->hide();
}

void ResultadoView::onUpdateResults(const Payload &o)
{
    if (o.type == Constants::INIT_RESULTS)
        initResults();
    else if (o.type == Constants::ADD_ALL_RESULTS)
        addAllResults(o.valores);
    else if (o.type == Constants::END_RESULTS)
        endResults(o.tieneDonacionOvulos);
}

void ResultadoView::initResults()
{
    // Assigning the new holder destroys the previous one. The delay goes back to zero with it, or
    // the new cards would wait for the old ones' turn.
    resultadosHolder = std::make_unique<DisplayObject>();
    addChild(*resultadosHolder);
    delay = 0s;

    // The notice and the running fades belong to the last result, which may not be hers any more.
    closePopup();
    tween(*loadingAnimation).autoAlpha(1);
    tween(*titular).alpha(0);

    loadingText->setVisible(true);
    turnSpinner(0);
    loadingTimer.start();
}

void ResultadoView::addAllResults(const std::vector<ResultEntry> &valores)
{
    const bool isSeveral = valores.size() > 1;
    int place = 0;
    for (const ResultEntry &entry : valores) {
        // Cards are numbered from 1 when there are several; a lone result gets 0.
        auto &card = resultadosHolder->add<ResultadoItem>(entry.id, entry.stringID, entry.precio,
                                                          isSeveral ? place + 1 : 0, lang);
        card.setPosition(QPointF(place * CardPitch, CardTop));
        card.renderView();
        tween(card).autoAlpha(0);
        // Three cards start to fade in after 0, 100 and 200 ms.
        tween(card).autoAlpha(1).after(delay).over(1s).ease(Ease::StrongInOut);
        delay += 100ms;
        ++place;
    }
    // Comes after the loop, since the holder's width depends on the cards in it.
    resultadosHolder->setX(Middle - resultadosHolder->width() / 2);

    const QString headingID = isSeveral ? "resultadoMultipleTitular" : "resultadoSimpleTitular";
    titular->changeBindedID(headingID);
    titular->setText(assets.getText(headingID));
    tween(*titular).alpha(1).over(1s);
}

void ResultadoView::endResults(bool tieneDonacionOvulos)
{
    if (tieneDonacionOvulos) {
        popupView->show();
        // The card holder was added after the notice, so the notice is added again to follow it.
        addChild(*popupView);
    }
    tween(*loadingAnimation).autoAlpha(0).over(1s).ease(Ease::StrongOut);
    loadingTimer.stop();
    loadingText->setVisible(false);
}

void ResultadoView::turnSpinner(int degrees)
{
    // Steps of 90 give 0, 90, 180, 270 and then 360 % 360 = 0, a full turn in 400 ms.
    loadingCounter = degrees % 360;
    loadingAnimation->setRotation(loadingCounter);
}

void ResultadoView::addViewer()
{
    // Beside the canvas holder, not in it: the viewer covers the whole screen, the flag too.
    DisplayObject &mainView = *parent()->parent();
    resultadoImage = &mainView.add<ResultadoImage>();
    resultadoImage->setVisible(false);
}

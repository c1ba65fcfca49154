/*
 * Shows a notice in a masked window that is scrolled by dragging. The pointer handlers only record
 * positions; scrollStep, run by each ON_GLOBAL_TIMER signal, works out the target yText and eases
 * the text towards it. updateIndicator then derives the scroll bar and arrows from where the text
 * really stands, not from the target.
 */
#include "tulvia/components/renderables/resultados/PopupView.h"

#include "platform/Mask.h"
#include "platform/NineSlice.h"
#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr int TextLeft = 68;
constexpr int TextWidth = 796;
constexpr int IndicatorX = 890;
/// This close to an end of the text, the arrow that points there goes.
constexpr int EndMargin = 2;
/// The easing alone would never quite arrive, and repaint the screen for nothing.
constexpr qreal CloseEnough = 0.05;

} // namespace

PopupView::PopupView()
{
    adopt(getRectangleShape(916, 612, Colour::White)).setPosition({22, 14});
    addNoticeText();
    addCloseButton();
    addIndicator();
    sm.addCallback(SignalsManager::ON_GLOBAL_TIMER, *this,
                   [this](const Payload &) { scrollStep(); });
    // Must stay last, since hide moves the text and updates the indicator made above.
    hide();
}

void PopupView::show()
{
    setVisible(true);
}

void PopupView::hide()
{
    setVisible(false);
    yText = yIni;
    // Set directly, without easing, so the next show starts at the top.
    texto->setY(yIni);
    updateIndicator();
}

void PopupView::addNoticeText()
{
    auto &window = add<Mask>(QRectF(TextLeft, yIni, TextWidth, maskHeight));
    texto = &addBoundText(window, "avisoOvulosDescripcion",
                          {.face = Face::Georgia,
                           .size = 28,
                           .width = TextWidth,
                           .leading = 0,
                           .styles = {newBold()}},
                          {TextLeft, yIni});

    texto->pressed.add(*this, [this](QPointF pointer) {
        isPressed = true;
        // Converted to the popup's own coordinates, in which the text's position is compared with
        // it.
        mouseY = mapFromStage(pointer).y();
        mouseYPressed = int(mouseY);
        textYPressed = int(texto->y());
    });
    texto->dragged.add(*this, [this](QPointF pointer) { mouseY = mapFromStage(pointer).y(); });
    // The target stays where the drag left it, and the text goes on easing towards it.
    texto->dragEnded.add(*this, [this](QPointF) { isPressed = false; });
}

void PopupView::addCloseButton()
{
    closeButton = &add<View>();
    closeButton->name = "popupCloseButton";
    closeButton->setPosition({333, 509});
    closeButton->add<NineSlice>(assets.getBitmapData("introBGLila"), QRect(19, 18, 134, 92))
        .resize({289, 89});
    addLabel(*closeButton, "avisoOvulosBoton",
             {.face = Face::Georgia,
              .size = 32,
              .color = Colour::White,
              .width = 290,
              .align = Text::Center});
    closeButton->pressed.add(*this, [this](QPointF) {
        // Only announces the click; the popup does not hide itself here.
        sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, {.id = "popupCloseButton"});
    });
}

void PopupView::addIndicator()
{
    adopt(getRectangleShape(scrollWidth, scrollBGHeight, Colour::Lilac))
        .setPosition({IndicatorX, scrollTrackY});
    scrollTrack = &adopt(getRectangleShape(scrollWidth, scrollTrackHeight, Colour::DarkBlue));
    scrollTrack->name = "scrollTrack";
    scrollTrack->setX(IndicatorX);

    arrowUp = &addImage("arrowScroll", {IndicatorX, 54});
    // Uses the same picture turned upside down, so it starts one width further right to fill the
    // same column.
    arrowDown = &addImage("arrowScroll", {IndicatorX + arrowUp->width(), 495});
    arrowDown->setRotation(180);
}

void PopupView::scrollStep()
{
    // The text follows the pointer's total movement: pressed at 300 with the text at 100, a
    // pointer now at 250 gives 50.
    if (isPressed)
        yText = int(textYPressed + mouseY - mouseYPressed);
    // Keeps the text between its two ends; std::clamp needs yMax() to be no greater than yIni.
    yText = std::clamp(yText, int(yMax()), yIni);

    // A weighted mean, so a larger speed moves the text more slowly. With speed 4, a text at 100
    // and a target of 50, the step gives (400 + 50) / 5 = 90.
    const qreal eased = (speed * texto->y() + yText) / (speed + 1);
    texto->setY(std::abs(eased - yText) < CloseEnough ? yText : eased);
    updateIndicator();
}

void PopupView::updateIndicator()
{
    const qreal scrolled = yIni - texto->y();
    // A text that fits has no way to go, and the test avoids dividing by zero. Halfway through,
    // the bar has gone half of scrollHeightToMove.
    const qreal fraction = heightToMove() > 0 ? std::min<qreal>(scrolled / heightToMove(), 1) : 0;
    scrollTrack->setY(scrollTrackY + scrollHeightToMove * fraction);
    arrowUp->setVisible(scrolled >= EndMargin);
    arrowDown->setVisible(texto->y() >= yMax() + EndMargin);
}

/*
 * Supplies the parts from which a derived screen builds a question with a slider. The box that
 * addBar returns is meant for addHandle, which takes the handle's height and limits from it. The
 * Next button starts dimmed, activateButton brightens it and a form reset dims it again; both need
 * addNext to have run.
 */
#include "tulvia/views/sections/SliderView.h"

#include "tulvia/components/logic/form/slider/TrackController.h"
#include "tulvia/components/renderables/ui/form/slider/Track.h"

namespace {

constexpr int EndLabelWidth = 165;

} // namespace

SliderView::SliderView()
{
    sm.addCallback(SignalsManager::ON_RESET_FORM, *this,
                   [this](const Payload &) { arrowRightButton->setAlpha(DimmedAlpha); });
}

void SliderView::activateButton()
{
    arrowRightButton->setAlpha(1);
}

void SliderView::addHeader(const QString &titleID, int titleWidth)
{
    addImage("logo", {690, 52});
    addBoundText(*this, titleID, questionLook(titleWidth), {Margin, 100});
}

QRectF SliderView::addBar(const QString &imageID)
{
    return addImage(imageID, {TrackController::BarLeft, 317}).bounds();
}

TextLook SliderView::endLabelLook()
{
    return {.face = Face::GeorgiaBoldItalic,
            .size = 30,
            .width = EndLabelWidth,
            .align = Text::Center,
            .styles = {{.className = "small", .fontSize = 20}}};
}

QPointF SliderView::endLabelPosition(qreal x)
{
    // Takes off half the label's width: for x = 200 the label runs from 117.5 to 282.5.
    return {x - EndLabelWidth / 2.0, 395};
}

void SliderView::addHandle(const QString &id, const QStringList &labelsID, const QRectF &bar)
{
    auto &handle = add<Track>(id, labelsID);
    handle.render();
    handle.setPosition({481, bar.top() + 13});
    // The handle's travel is limited to the edges of the bar's picture.
    handle.setXLimits(bar.left(), bar.right());
}

void SliderView::addNext(const QString &id)
{
    arrowRightButton = &addNextButton(*this, id, {690, 490}, 504);
    // Dimmed as one picture, or the label would fade into the button's own colour.
    arrowRightButton->cacheAsBitmap();
    arrowRightButton->setAlpha(DimmedAlpha);
}

/*
 * Draws two bands, each a plain area with a pattern strip on its inner edge, and slides them apart
 * or together to frame the content. renderView must come before setContentHeight, which moves the
 * bands built there.
 */
#include "tulvia/views/elements/BackgroundView.h"

#include "platform/Shape.h"
#include "platform/Tween.h"
#include "tulvia/components/logic/constants/Theme.h"
#include "tulvia/components/logic/device/Dimensions.h"

using D = Dimensions;

int BackgroundView::onScreen(int canvasUnits)
{
    return D::needsCorrelation ? canvasUnits * D::canvasHeight / D::DesignHeight : canvasUnits;
}

void BackgroundView::renderView()
{
    // Converts the starting height to screen pixels in place, so a second build would scale it
    // twice.
    contentH = onScreen(contentH);
    // On a screen 800 high with 330 of content, this is 235 - 60 = 175, which makes a band 235
    // high.
    const qreal plainH = (D::h - contentH) / 2.0 - patternH;

    const auto addBand = [&](qreal plainY, const QString &patternID, qreal stripY) {
        auto &band = add<DisplayObject>();
        band.add<Shape>(QRectF(0, plainY, D::w, plainH), QColor(Colour::PaleLilac));
        band.add<Shape>(QRectF(0, stripY, D::w, patternH), assets.getBitmapData(patternID));
        band.cacheAsBitmap();
        return &band;
    };
    upper = addBand(0, "pattern", std::floor(D::halfH - contentH / 2.0 - patternH));
    lower = addBand(patternH, "patternFlipped", 0);
    lower->setY(std::floor(D::halfH + contentH / 2.0));
}

void BackgroundView::setContentHeight(int newH, bool isAnimated)
{
    contentH = newH;
    const qreal visibleH = (D::h - contentH) / 2.0;
    const Duration length = isAnimated ? 1s : 0s;
    // The bands keep their size and only move. In the same example, a content of 500 leaves 150
    // visible, so the upper band goes to 150 - 235 = -85 and the lower to 650.
    tween(*upper).y(std::floor(visibleH - upper->height())).over(length).ease(Ease::StrongOut);
    tween(*lower).y(std::floor(D::h - visibleH)).over(length).ease(Ease::StrongOut);
}

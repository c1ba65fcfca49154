/*
 * Shows one picture over a dark backdrop, fitted to the screen's height, to be dragged, zoomed by
 * a double press and closed. showImage builds a fresh Bitmap and hooks up its pointer handlers;
 * from then on the drags and zooms move it, and setCorrection works out the place where it may
 * settle. currentScale links them: targetSize derives from it, so during a zoom it gives the size
 * to come. close fades everything out and lets the picture go only at the end.
 */
#include "tulvia/components/renderables/resultados/ResultadoImage.h"

#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

using D = Dimensions;

constexpr int CloseButtonInset = 10;

// A size of 1200 about a middle of 500 gives 500 - 600 = -100, so an oversized picture starts off
// screen.
int centred(qreal size, int screenMiddle)
{
    return int(screenMiddle - size / 2);
}

// Clamping keeps both edges of a large picture at or beyond the screen's: at size 1500 on a screen
// of 1000, a position of 40 becomes 0 and -700 becomes -500. A smaller size is split off because
// its lower limit would lie above 0, which std::clamp does not allow.
int corrected(int position, int size, int screenSize)
{
    return size < screenSize ? centred(size, screenSize / 2)
                             : std::clamp(position, screenSize - size, 0);
}

} // namespace

ResultadoImage::ResultadoImage()
    : bg(adopt(getRectangleShape(D::w, D::h, Colour::Black, 0.8)))
    , closeButton(addButton(*this, "closeButton", "closeImageButton", {}))
{
    closeButton.setPosition({D::w - closeButton.width() - CloseButtonInset, CloseButtonInset});
    closeButton.setAlpha(0);
    sm.addCallback(SignalsManager::ON_BUTTON_CLICKED, *this, [this](const Payload &o) {
        // Other buttons report on the same signal, so the id decides.
        if (o.id == u"closeImageButton")
            close();
    });
}

void ResultadoImage::showImage(QPixmap pixels)
{
    isClosing = false;
    grip.reset();

    tween(bg).alpha(0);
    tween(bg).alpha(1).over(speed);
    closeButton.stopTweens();
    closeButton.setAlpha(0);
    // The fades follow one another: backdrop from 0 to 500 ms, picture from 500 to 1000, button
    // from 1000 to 1500.
    tween(closeButton).autoAlpha(1).after(2 * speed).over(speed);

    imageBitmapData = std::move(pixels);
    // Smoothed, unlike the sheet's pictures: it is nearly always scaled, and it holds text.
    image = std::make_unique<Bitmap>(imageBitmapData, Bitmap::Smoothed);
    image->name = "treatmentImage";
    originalImageHeight = D::h;
    // A picture of 800 by 1200 on a screen 600 high gets a width of 600 * 800 / 1200 = 400 and a
    // scale of 0.5.
    originalImageWidth = D::h * image->width() / image->height();
    currentScale = originalScale = D::h / image->height();
    image->setScale(originalScale);

    // Called only to fill centerPoint. The fitted height equals the screen's, so y comes out as 0;
    // a narrower picture is centred across, a wider one starts at its left edge.
    setCorrection({}, targetSize(), false);
    originalX = centerPoint.x();
    originalY = centerPoint.y();
    image->setPosition(centerPoint);

    image->setAlpha(0);
    tween(*image).alpha(1).after(speed).over(speed);
    listenToImage();
    addChild(*image);
    // Added again after the picture, which would otherwise lie over it.
    addChild(closeButton);
}

void ResultadoImage::listenToImage()
{
    image->pressed.add(*this, [this](QPointF pointer) {
        // A correction that is still running would pull against the pointer.
        if (Tween *correction = correctionTween.get())
            correction->stop();
        grip = pointer;
    });
    image->dragged.add(*this, [this](QPointF pointer) {
        // Moves by the step since the last event: from a grip at (100, 100) to a pointer at (110,
        // 105) the picture shifts by (10, 5), and the pointer becomes the new grip.
        if (grip)
            image->setPosition(image->position() + pointer - *std::exchange(grip, pointer));
    });
    image->dragEnded.add(*this, [this](QPointF) {
        if (std::exchange(grip, std::nullopt))
            setCorrection(image->position(), targetSize(), true);
    });
    image->doublePressed.add(*this, [this](QPointF) {
        // No drag, or the release that follows would pull the image away from the zoom's place.
        grip.reset();
        toggleZoom();
    });
}

void ResultadoImage::toggleZoom()
{
    // Set before anything else, because isZoomed and targetSize below must already describe the
    // state being entered. Zooming in centres the picture; zooming out returns it to the place
    // that showImage found.
    currentScale = isZoomed() ? originalScale : largeScale;
    const QPointF middle(centred(targetSize().width(), D::halfW),
                         centred(targetSize().height(), D::halfH));
    tween(*image)
        .position(isZoomed() ? middle : QPointF(originalX, originalY))
        .scale(currentScale)
        .over(speed);
}

QSizeF ResultadoImage::targetSize() const
{
    // Zoomed, a picture of 800 by 1200 pixels measures 1200 by 1800, whatever its fitted size was.
    return isZoomed() ? QSizeF(imageBitmapData.size()) * largeScale
                      : QSizeF(originalImageWidth, originalImageHeight);
}

void ResultadoImage::setCorrection(QPointF position, QSizeF size, bool isAnimated)
{
    // Cut to whole pixels first, so that a fraction alone does not count as a correction.
    const QPoint place(int(position.x()), int(position.y()));
    const QSize whole(int(size.width()), int(size.height()));
    centerPoint = {corrected(place.x(), whole.width(), D::w),
                   corrected(place.y(), whole.height(), D::h)};

    const bool wasCorrected = centerPoint != place || whole.width() < D::w || whole.height() < D::h;
    if (isAnimated && wasCorrected)
        correctionTween =
            tween(*image).position(centerPoint).over(1s).ease(Ease::StrongOut).start();
}

void ResultadoImage::close()
{
    // A second press during the fades does nothing; showImage clears the flag again.
    if (!image || std::exchange(isClosing, true))
        return;
    // Fade-ins that are still waiting would bring both back.
    closeButton.stopTweens();
    image->stopTweens();

    tween(closeButton).autoAlpha(0).over(speed);
    tween(*image).autoAlpha(0).over(speed).then([this] {
        // The backdrop waits for the picture's fade, and the picture is freed after both, about a
        // second after the press.
        tween(bg).alpha(0).over(speed).then([this] {
            image.reset();
            imageBitmapData = {};
            setVisible(false);
        });
    });
}

#pragma once

#include "platform/Tween.h"
#include "tulvia/views/View.h"

class AButton;

/// Shows a treatment's explanatory image over the whole screen, to be zoomed and dragged; it works
/// in screen pixels.
class ResultadoImage : public View
{
public:
    ResultadoImage();

    /// Takes the place of any image that is still shown, opening or closing.
    void showImage(QPixmap pixels);

private:
    /// The length of every fade and of the zoom.
    static constexpr Duration speed = 500ms;
    /// Of the image's own pixels, not of its fitted size.
    static constexpr qreal largeScale = 1.5;

    void listenToImage();
    void toggleZoom();
    bool isZoomed() const { return currentScale != originalScale; }
    /// The size that the image has, or is heading for while it zooms.
    QSizeF targetSize() const;
    /// Finds the nearest place at which the image covers the screen, or is centred on it.
    void setCorrection(QPointF position, QSizeF size, bool isAnimated);
    void close();

    DisplayObject &bg;
    AButton &closeButton;
    // Both null while the viewer is closed.
    std::unique_ptr<Bitmap> image;
    QPixmap imageBitmapData;
    qreal originalImageWidth = 0;
    qreal originalImageHeight = 0;
    qreal originalScale = 1;
    qreal originalX = 0;
    qreal originalY = 0;
    qreal currentScale = 1;
    QPoint centerPoint;
    Weak<Tween> correctionTween;
    /// Where the pointer last was, while it drags the image.
    std::optional<QPointF> grip;
    bool isClosing = false;
};

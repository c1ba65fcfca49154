#pragma once

#include "platform/DisplayObject.h"

#include <QPixmap>

/// Shows a pixel buffer; the pointer hits its whole rectangle, transparent or not.
class Bitmap : public DisplayObject
{
public:
    enum Smoothing { Unsmoothed, Smoothed };

    explicit Bitmap(QPixmap pixels = {}, Smoothing smoothing = Unsmoothed);

    const QPixmap &pixels() const { return m_pixels; }
    void setPixels(QPixmap pixels);

protected:
    QRectF ownBounds() const override { return m_pixels.rect(); }
    void draw(QPainter &painter) const override;

private:
    QPixmap m_pixels;
    Smoothing m_smoothing;
};

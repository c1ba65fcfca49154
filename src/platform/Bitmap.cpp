/*
 * Paints a pixmap at the object's own origin, and has outdated caches dropped before its pixels
 * are replaced.
 */
#include "platform/Bitmap.h"

#include <QPainter>

Bitmap::Bitmap(QPixmap pixels, Smoothing smoothing) : m_smoothing(smoothing)
{
    setPixels(std::move(pixels));
}

void Bitmap::setPixels(QPixmap pixels)
{
    aboutToChange();
    m_pixels = std::move(pixels);
}

void Bitmap::draw(QPainter &painter) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smoothing == Smoothed);
    painter.drawPixmap(0, 0, m_pixels);
}

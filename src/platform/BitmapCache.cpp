/*
 * Renders a drawing once into a pixmap and paints that pixmap until it is dropped or the
 * resolution changes. An upright drawing at its resting scale goes onto whole device pixels. While
 * it is turned or scaled, the same pixels are resampled instead of rendered anew.
 */
#include "platform/BitmapCache.h"

#include <QPainter>

void BitmapCache::paint(QPainter &painter, const QRectF &bounds, qreal scale,
                        const std::function<void(QPainter &)> &render)
{
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    const qreal resolution = scale * pixelRatio;

    if (m_pixels.isNull() || !qFuzzyCompare(resolution, m_resolution)) {
        // Rounded outwards, so that no edge is cut off: from 0.3 to 10.2 at a resolution of 2 is
        // 0.6 to 20.4, which takes the pixels from 0 to 21.
        const QRect area =
            QRectF(bounds.topLeft() * resolution, bounds.size() * resolution).toAlignedRect();
        if (area.isEmpty())
            return;
        m_resolution = resolution;
        m_origin = area.topLeft();
        m_pixels = QPixmap(area.size());
        m_pixels.fill(Qt::transparent);

        QPainter cachePainter(&m_pixels);
        cachePainter.translate(-m_origin);
        cachePainter.scale(resolution, resolution);
        render(cachePainter);
    }

    painter.save();
    const QTransform world = painter.worldTransform();
    if (!world.isRotating() && qFuzzyCompare(world.m11(), scale) &&
        qFuzzyCompare(world.m22(), scale)) {
        // Pixel onto pixel: a fractional position would blur the text.
        const QPoint at = (world.map(QPointF()) * pixelRatio).toPoint();
        // Undoes the device's pixel ratio, so that one unit is one device pixel: at a ratio of 2,
        // a position of 10.3 becomes pixel 21.
        painter.setWorldTransform(QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
        painter.drawPixmap(at + m_origin, m_pixels);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(1 / resolution, 1 / resolution);
        painter.drawPixmap(m_origin, m_pixels);
    }
    painter.restore();
}

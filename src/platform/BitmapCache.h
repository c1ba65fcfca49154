#pragma once

#include <QPixmap>

#include <functional>

/// A drawing kept as pixels of the device's own resolution, so that it moves cheaply and stays
/// sharp.
class BitmapCache
{
public:
    void drop() { m_pixels = {}; }

    /// Paints the drawing, calling `render` only when there are no pixels yet for `scale`: the
    /// screen pixels to one unit of `bounds` while the drawing is at rest.
    void paint(QPainter &painter, const QRectF &bounds, qreal scale,
               const std::function<void(QPainter &)> &render);

private:
    QPixmap m_pixels;
    QPoint m_origin;
    qreal m_resolution = 0;
};

#include "platform/Shape.h"

#include <QPainter>

Shape::Shape(const QRectF &rect, QBrush fill) : m_size(rect.size()), m_fill(std::move(fill))
{
    setPosition(rect.topLeft());
    // A hit area has nothing to paint, and must not make the screen repaint as it moves.
    if (m_fill.color().alpha() > 0)
        aboutToChange();
}

void Shape::draw(QPainter &painter) const
{
    painter.fillRect(ownBounds(), m_fill);
}

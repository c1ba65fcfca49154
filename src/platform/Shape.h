#pragma once

#include "platform/DisplayObject.h"

#include <QBrush>

/// A rectangle filled with a colour, or with a picture repeated from its top-left corner.
class Shape : public DisplayObject
{
public:
    Shape(const QRectF &rect, QBrush fill);

protected:
    QRectF ownBounds() const override { return {{}, m_size}; }
    void draw(QPainter &painter) const override;

private:
    QSizeF m_size;
    QBrush m_fill;
};

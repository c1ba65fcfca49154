/*
 * Gives screens their rectangles and their pictures, which come from the asset service.
 */
#include "tulvia/views/View.h"

#include "platform/Shape.h"

std::unique_ptr<DisplayObject> View::getRectangleShape(int w, int h, QRgb color, qreal alpha)
{
    QColor fill(color);
    // QColor ignores the alpha bits of a QRgb, so the opacity has to be set separately.
    fill.setAlphaF(float(alpha));
    return std::make_unique<Shape>(QRectF(0, 0, w, h), fill);
}

Bitmap &View::addImage(const QString &id, QPointF at)
{
    Bitmap &image = adopt(assets.getImage(id));
    image.setPosition(at);
    return image;
}

void View::swapImage(Bitmap &image, const QString &id) const
{
    image.setPixels(assets.getBitmapData(id));
    image.name = id;
}

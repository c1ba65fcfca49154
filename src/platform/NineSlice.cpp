/*
 * Each resize redraws from the kept source, not from the last result, so repeated stretching loses
 * no detail.
 */
#include "platform/NineSlice.h"

#include <QPainter>
#include <qdrawutil.h>

NineSlice::NineSlice(const QPixmap &source, const QRect &centre)
    : Bitmap(source)
    , m_source(source)
    , m_margins(centre.left(), centre.top(), source.rect().right() - centre.right(),
                source.rect().bottom() - centre.bottom())
{}

void NineSlice::resize(QSize size)
{
    QPixmap stretched(size);
    stretched.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is used.
        QPainter painter(&stretched);
        qDrawBorderPixmap(&painter, stretched.rect(), m_margins, m_source);
    }
    setPixels(stretched);
}

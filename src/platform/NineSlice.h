#pragma once

#include "platform/Bitmap.h"

/// A picture brought to another size by stretching its centre, so that its corners keep their
/// shape.
class NineSlice : public Bitmap
{
public:
    NineSlice(const QPixmap &source, const QRect &centre);

    /// Draws the slices once; the result is shown like any other bitmap.
    void resize(QSize size);
    void resizeWidth(int width) { resize({width, pixels().height()}); }
    void resizeHeight(int height) { resize({pixels().width(), height}); }

private:
    QPixmap m_source;
    QMargins m_margins;
};

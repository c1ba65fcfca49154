#pragma once

#include "platform/DisplayObject.h"

/// A container whose children are seen, and pressed, only through a rectangular window.
class Mask : public DisplayObject
{
public:
    explicit Mask(const QRectF &window) { setWindow(window); }

    void setWindow(const QRectF &window) { setClip(window); }

    /// Opens or closes the window from its left edge; the children keep their size.
    void setWidth(qreal width) override
    {
        setWindow({clip()->topLeft(), QSizeF(width, clip()->height())});
    }
};

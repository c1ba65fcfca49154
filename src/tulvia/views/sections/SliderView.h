#pragma once

#include "tulvia/components/renderables/ui/Furniture.h"

/// What the age and months screens share: a question, a slider and a Next button that lights up.
class SliderView : public View
{
public:
    void activateButton();

protected:
    static constexpr int Margin = 60;

    SliderView();

    void addHeader(const QString &titleID, int titleWidth);
    /// Returns the bar's box.
    QRectF addBar(const QString &imageID);
    /// The look and the place of a label centred under the bar's end at `x`, clear of the handle.
    static TextLook endLabelLook();
    static QPointF endLabelPosition(qreal x);
    void addHandle(const QString &id, const QStringList &labelsID, const QRectF &bar);
    void addNext(const QString &id);

private:
    AButton *arrowRightButton = nullptr;
};

#pragma once

#include "tulvia/components/renderables/text/Text.h"

class Mask;

/// One numbered circle of the step indicator; the origin is its centre.
class NumStep : public View
{
public:
    explicit NumStep(int i);

    /// The current panel's look: large, with the panel's name beside it.
    void active(bool isAnimated = true);
    void past(bool isAnimated = true);
    void future();

    /// With the name while the circle is active.
    qreal width() const override;

private:
    static constexpr int diametroGrande = 68;

    void showSmall(const QString &imageID, bool isAnimated);
    void resizeCircle(QSizeF size, Duration length = 0s);
    void showNumber(int size, int boxWidth, QPointF nudge);
    void makeLabel();
    void reloadLabel();
    QRectF openWindow() const;

    const int i;
    const QString labelID;
    bool isActive = false;
    Bitmap &bg = add<Bitmap>();
    std::unique_ptr<Text> txt;
    /// Made when the circle is first active.
    Text *label = nullptr;
    DisplayObject *underlineSprite = nullptr;
    Mask *textMask = nullptr;
    int widthWithLabel = 0;
};

/*
 * Draws a numbered circle in a small or a large look and slides its name out from behind a mask.
 * active opens the mask, while past and future share showSmall, which closes it again. The label
 * is made on first use, so code that touches it must allow for its absence. width reports the size
 * the circle is heading for, which lets a row be laid out while the animation still runs.
 */
#include "tulvia/components/renderables/pasos/nums/NumStep.h"

#include "platform/Mask.h"
#include "platform/Tween.h"
#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr int SmallDiameter = 52;
constexpr QPointF LabelAt{54, -25};

} // namespace

NumStep::NumStep(int i) : i(i), labelID(QStringLiteral("circulo%1_texto").arg(i))
{
    name = labelID;
    cacheAsBitmap();
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this, [this](const Payload &) {
        delayedCall(*this, 200ms, [this] { reloadLabel(); });
    });
}

void NumStep::active(bool isAnimated)
{
    swapImage(bg, "circleTest");
    resizeCircle({SmallDiameter, SmallDiameter});
    // Grows from 52 to 68 in half a second, or takes the final size without delay.
    resizeCircle({diametroGrande, diametroGrande}, isAnimated ? 500ms : 0ms);
    showNumber(40, diametroGrande, {i == 1 ? -4.0 : -2.0, 3});

    if (!label)
        makeLabel();
    // Set only after makeLabel, whose reloadLabel closes the mask of an inactive circle; a new
    // name thus has a closed window to open from.
    isActive = true;
    const Duration length = isAnimated ? 1s : 0s;
    tween(*label).x(LabelAt.x()).over(length).ease(Ease::StrongInOut);
    tween(*textMask).width(openWindow().width()).over(length).ease(Ease::StrongInOut);
}

void NumStep::past(bool isAnimated)
{
    showSmall("pasoNumBGPrevious", isAnimated);
}

void NumStep::future()
{
    showSmall("pasoNumBG", true);
}

qreal NumStep::width() const
{
    return isActive ? widthWithLabel : bg.pixels().width();
}

void NumStep::showSmall(const QString &imageID, bool isAnimated)
{
    swapImage(bg, imageID);
    resizeCircle(bg.pixels().size());
    showNumber(30, 50, {-2, 2});

    isActive = false;
    if (!label)
        return;
    const Duration length = isAnimated ? 1s : 0s;
    tween(*textMask).width(0).over(length).ease(Ease::StrongInOut);
    tween(*label).x(-label->width()).over(length).ease(Ease::StrongInOut);
}

void NumStep::resizeCircle(QSizeF size, Duration length)
{
    // Moves the corner along with the size to keep the centre on the origin: at 68 the corner is
    // at -34.
    tween(bg).size(size).x(-size.width() / 2).y(-size.height() / 2).over(length);
}

void NumStep::showNumber(int size, int boxWidth, QPointF nudge)
{
    // Replaces the previous number, so the new object has to be added as a child again.
    txt = makeText(
        QString::number(i),
        {.face = Face::FrutigerBold, .size = size, .color = Colour::White, .width = boxWidth});
    txt->setPosition(QPointF(-txt->width() / 2, -txt->height() / 2) + nudge);
    addChild(*txt);
}

void NumStep::makeLabel()
{
    textMask = &add<Mask>(QRectF());
    label = &addText(*textMask, {}, {.size = 34}, LabelAt);
    underlineSprite = &label->adopt(getRectangleShape(1, 3, Colour::DarkBlue));
    underlineSprite->setY(40);
    // Comes last because it uses the mask, the label and the underline.
    reloadLabel();
}

void NumStep::reloadLabel()
{
    if (!label)
        return;
    label->setText(assets.getText(labelID));
    // Measured after the new text is set. A name 100 wide gives 34 + 54 + 100 = 188.
    widthWithLabel = int(diametroGrande / 2.0 + LabelAt.x() + label->width());
    underlineSprite->setWidth(label->width());

    // A running tween would go on towards the old name's width.
    textMask->stopTweens();
    textMask->setWindow(openWindow());
    // Or the end of a name that is longer now would show beside a circle that is not active.
    if (!isActive)
        textMask->setWidth(0);
}

QRectF NumStep::openWindow() const
{
    return {LabelAt, QSizeF(label->width() + 4, label->height() + 5)};
}

/*
 * Fits a stretched bubble picture around its text and changes that text either at once or behind a
 * shrinking and regrowing movement. Both ways end in setText, which lays everything out from the
 * text's measured height.
 */
#include "tulvia/components/renderables/text/Bocadillo.h"

#include "platform/NineSlice.h"
#include "platform/Tween.h"
#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr QRect StretchedCentre{19, 18, 155, 100};
constexpr int TailX = 127;
constexpr int Padding = 15;
constexpr int TailHeight = 15;

} // namespace

Bocadillo::Bocadillo(const QString &idImage, QRgb textColor)
    : image(add<NineSlice>(assets.getBitmapData(idImage), StretchedCentre))
    , text(addText(*this, {},
                   {.face = Face::GeorgiaBoldItalic,
                    .size = 17,
                    .color = textColor,
                    .width = 161,
                    .align = Text::Center}))
{
    name = idImage;
    cacheAsBitmap();
}

void Bocadillo::setText(const QString &html)
{
    newestText = html;
    text.setText(html);
    // A text 60 high gives 60 + 30 + 15 = 105: the picture's top goes to -105 and the text's to
    // -90, which leaves the lower padding and the tail above the origin.
    image.resizeHeight(qRound(text.height()) + 2 * Padding + TailHeight);
    image.setPosition({-TailX, -image.height()});
    text.setPosition(image.position() + QPointF(Padding, Padding));
}

void Bocadillo::changeText(const QString &html, const QString &type)
{
    if (type != Constants::TRANSITION_DYNAMIC)
        return setText(html);

    newestText = html;
    text.setVisible(false);
    // The new text is laid out at scale 0, so the jump in size is not seen.
    tween(*this).scale(0).rotation(45).over(1s).ease(Ease::StrongInOut).then([this] {
        text.setVisible(true);
        setText(newestText);
        tween(*this).scale(1).rotation(0).over(1s).ease(Ease::StrongInOut);
    });
}

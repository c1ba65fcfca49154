/*
 * Lays out a heading, a paragraph and a list of signs, with a button that leads on. The list is
 * one bound text, while its bullets are separate pictures at fixed heights, so a change to the
 * list's position, size or leading calls for new bullet heights.
 */
#include "tulvia/views/sections/SignosInfertilidadView.h"

#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr int Margin = 33;
// The bullets don't follow the text: in every language the signs take one, two, one and up to
// three lines.
constexpr int BulletHeights[] = {301, 338, 404, 442};
constexpr int BulletSize = 10;

} // namespace

void SignosInfertilidadView::renderView()
{
    addImage("logo", LogoPosition);
    addBoundText(*this, "bfTitular",
                 {.face = Face::GeorgiaBoldItalic,
                  .size = 34,
                  .color = Colour::Purple,
                  .width = 927,
                  .leading = 4},
                 {Margin, 71});
    addBoundText(*this, "bfParrafo1",
                 {.size = 28, .width = 910, .leading = 4, .styles = {newBold()}}, {Margin, 142});
    addBoundText(*this, "bfListado",
                 {.size = 24,
                  .width = 850,
                  .leading = 0,
                  .styles = {newBold(), {.className = "newLeading", .fontSize = 9}}},
                 {81, 290});
    // The step circle's picture serves as a bullet, shrunk to 10 by 10. It ends at x = 60, which
    // leaves 21 before the text at 81.
    for (const int y : BulletHeights) {
        Bitmap &bullet = addImage("pasoNumBGSelected", QPointF(50, y));
        bullet.setWidth(BulletSize);
        bullet.setHeight(BulletSize);
    }

    arrowRightButton = &addButton(*this, "preFormSiguiente", "nextSignosInfertilidad", {690, 535});
    Text &label = addLabel(*arrowRightButton, "siguienteButton",
                           {.size = 34, .color = Colour::White, .width = 504});
    // Half of the spare width goes to the left: a label 100 narrower than NextLabelWidth starts at
    // 50.
    label.setX((NextLabelWidth - label.width()) / 2);
}

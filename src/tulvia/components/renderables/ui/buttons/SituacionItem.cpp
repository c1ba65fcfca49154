/*
 * Builds a card from a background, an icon and a label, and lays all three out again whenever the
 * look changes. The label sits in a holder, so that a chosen card can enlarge it without wrapping
 * its words anew.
 */
#include "tulvia/components/renderables/ui/buttons/SituacionItem.h"

#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr int IconTop = 35;
constexpr int ChosenLabelTop = 225;
constexpr qreal ChosenLabelScale = 1.4;

} // namespace

void SituacionItem::renderView()
{
    bg = &addImage("noSelectedBG");
    situacionImagen = &addImage(id);
    textHolder = &add<DisplayObject>();
    tf = &addText(*textHolder, assets.getText(textID),
                  {.size = 17,
                   .color = inactiveColor,
                   .width = int(bg->width()) - 10,
                   .align = Text::Center,
                   .leading = 0,
                   .styles = {newBold(inactiveColor)}});
    finishBuild();
}

void SituacionItem::applyLook()
{
    // Swapped first, because the centring below goes by this picture's width: on 200, a part 120
    // wide starts at 40.
    swapImage(*bg, isActive ? "selectedBG" : "noSelectedBG");
    const auto centreAcross = [this](DisplayObject &part, qreal top) {
        part.setPosition({(bg->width() - part.width()) / 2, top});
    };
    centreAcross(*situacionImagen, IconTop);

    tf->color(isActive ? activeColor : inactiveColor);
    // Scaled before it is centred, so that the enlarged width counts.
    textHolder->setScale(isActive ? ChosenLabelScale : 1);
    centreAcross(*textHolder, isActive ? ChosenLabelTop : yHalf - tf->height() / 2);
}

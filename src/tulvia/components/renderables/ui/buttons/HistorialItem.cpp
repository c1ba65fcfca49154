/*
 * Builds a tile from two stacked backgrounds, an icon and a label, and shows a selection by
 * switching the backgrounds and recolouring the label. The backgrounds are made while the members
 * are initialised, so they lie beneath what renderView adds. The icon and the label must exist
 * before finishBuild, which applies the first look.
 */
#include "tulvia/components/renderables/ui/buttons/HistorialItem.h"

#include "platform/Log.h"
#include "platform/NineSlice.h"
#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr QRect StretchedCentre{19, 18, 269, 64};
constexpr int NarrowWidth = 264;

} // namespace

HistorialItem::HistorialItem(const QString &id, const QString &groupID, const QString &textID,
                             bool special)
    : OptionItem(id, groupID, textID), special(special)
{}

void HistorialItem::renderView()
{
    situacionImagen = &addImage(id, {17, 12});
    tf = &addText(*this, assets.getText(textID),
                  {.size = 15,
                   .color = inactiveColor,
                   .width = special ? 156 : 177,
                   .leading = 0,
                   .styles = {newBold(inactiveColor)}},
                  {102, 0});
    finishBuild();
}

Bitmap &HistorialItem::addBackground(const QString &imageID)
{
    // Runs from the initialisers of bgInactive and bgActive and reads `special`, which must
    // therefore stay declared before them.
    auto &background = add<NineSlice>(assets.getBitmapData(imageID), StretchedCentre);
    if (special)
        background.resizeWidth(NarrowWidth);
    return background;
}

void HistorialItem::onPress()
{
    qCDebug(debugLog, "click id: %s", qPrintable(id));
    OptionItem::onPress();
}

void HistorialItem::applyLook()
{
    bgInactive.setVisible(!isActive);
    bgActive.setVisible(isActive);
    tf->color(isActive ? activeColor : inactiveColor);
    // Repeated with each look, because a new language can change the label's height: one 30 high
    // starts at 45 - 15 = 30.
    centreOnLine(*tf, yHalf);
}

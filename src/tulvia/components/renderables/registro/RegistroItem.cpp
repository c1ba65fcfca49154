/*
 * Centres the icon vertically on the text beside it, so a taller text moves the icon down.
 */
#include "tulvia/components/renderables/registro/RegistroItem.h"

#include "tulvia/components/renderables/ui/Furniture.h"

RegistroItem::RegistroItem(const QString &id, const QString &labelID)
    : icon(addImage(id))
    , text(addBoundText(*this, labelID, {.size = 18, .width = 325, .leading = 1}, {68, 0}))
{
    icon.setY((text.height() - icon.height()) / 2);
}

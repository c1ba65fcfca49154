/*
 * Sets one button per flag in a row, from x 15 in steps of 155 to x 790.
 */
#include "tulvia/views/sections/LanguageSelectorView.h"

#include "tulvia/components/renderables/ui/Furniture.h"

void LanguageSelectorView::renderView()
{
    for (const Flag &flag : Flags) {
        const QPointF at(15 + 155 * int(idiomasArray.size()), 255);
        idiomasArray.push_back(&addButton(*this, flag.imageID(), flag.buttonID(), at));
    }
}

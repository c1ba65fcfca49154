/*
 * Swaps the dot's picture when an ON_PAGES_UPDATE signal carries SET_PAGE_ITEM and the dot's own
 * number.
 */
#include "tulvia/components/renderables/pages/PageMenuItem.h"

#include "tulvia/components/logic/constants/Constants.h"

PageMenuItem::PageMenuItem()
{
    sm.addCallback(SignalsManager::ON_PAGES_UPDATE, *this, [this](const Payload &o) {
        if (o.action == Constants::SET_PAGE_ITEM && o.id.toInt() == id)
            o.state == Constants::ACTIVE ? active() : inactive();
    });
}

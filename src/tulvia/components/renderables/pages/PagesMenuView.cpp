/*
 * Builds a centred row of dots, one for each page, when a setup signal carries this menu's id.
 */
#include "tulvia/components/renderables/pages/PagesMenuView.h"

#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/renderables/pages/PageMenuItem.h"

PagesMenuView::PagesMenuView(const QString &id) : id(id)
{
    sm.addCallback(SignalsManager::ON_PAGESMENU_SETUP, this, &PagesMenuView::onSetup);
}

void PagesMenuView::onSetup(const Payload &o)
{
    if (o.id != id)
        return;
    auto &row = add<DisplayObject>();
    for (int index = 0; index < o.numPages; ++index) {
        auto &dot = row.add<PageMenuItem>();
        dot.inactive();
        // Dots count from 1, as the pages' positions do.
        dot.setID(index + 1);
        // With dots 10 wide, they stand at 0, 30 and 60.
        dot.setX(index * (xSpace + dot.width()));
    }
    row.setPosition({(Dimensions::DesignWidth - row.width()) / 2, 530});
}

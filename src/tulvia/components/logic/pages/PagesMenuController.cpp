/*
 * Announces the row's size once, then answers each show or hide message with two SET_PAGE_ITEM
 * messages, one lighting the new dot and one dimming the old.
 */
#include "tulvia/components/logic/pages/PagesMenuController.h"

#include "tulvia/components/logic/constants/Constants.h"

PagesMenuController::PagesMenuController(const QString &menuID, int pages)
    : id(menuID), numPages(pages)
{
    sm.dispatchSignal(SignalsManager::ON_PAGESMENU_SETUP, {.id = id, .numPages = numPages});
    sm.addCallback(SignalsManager::ON_PAGES_UPDATE, this, &PagesMenuController::onPagesUpdate);
}

void PagesMenuController::onPagesUpdate(const Payload &o)
{
    // A change from page 2 to 3 comes as SHOW_PAGE with id 3 and prevPage 2, and as HIDE_PAGE with
    // id 2 and nextPage 3; both lead to moveMark(2, 3).
    if (o.action == Constants::SHOW_PAGE)
        moveMark(o.prevPage, o.id.toInt());
    else if (o.action == Constants::HIDE_PAGE)
        moveMark(o.id.toInt(), o.nextPage);
}

void PagesMenuController::moveMark(int from, int to)
{
    // These messages use the signal this object listens to; onPagesUpdate() has no branch for
    // their action, so no loop arises.
    const auto setItem = [this](int page, const QString &state) {
        sm.dispatchSignal(
            SignalsManager::ON_PAGES_UPDATE,
            {.action = Constants::SET_PAGE_ITEM, .id = QString::number(page), .state = state});
    };
    setItem(to, Constants::ACTIVE);
    setItem(from, Constants::INACTIVE);
}

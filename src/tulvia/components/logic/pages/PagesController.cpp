/*
 * Holds the page number and the count, and reports a change as a SHOW_PAGE and a HIDE_PAGE that
 * name both pages. It listens to the same signal that it sends, so it acts on SWIPE_PAGE alone.
 */
#include "tulvia/components/logic/pages/PagesController.h"

#include "tulvia/components/logic/constants/Constants.h"

PagesController::PagesController()
{
    sm.addCallback(SignalsManager::ON_PAGES_UPDATE, *this, [this](const Payload &o) {
        if (o.action == Constants::SWIPE_PAGE)
            step(o.dir.toInt());
    });
}

void PagesController::addPage()
{
    sm.dispatchSignal(SignalsManager::ON_PAGES_UPDATE,
                      {.action = Constants::ADD_PAGE, .i = ++totalPages});
}

void PagesController::setCurrentPage(int n)
{
    currentPage = n;
    step(-1);
}

void PagesController::step(int dir)
{
    // 1 goes back and any other value goes on: with 3 pages, setCurrentPage(0) shows page 1, while
    // a step on from page 3 is dropped.
    const int target = dir == 1 ? currentPage - 1 : currentPage + 1;
    if (target < 1 || target > totalPages)
        return;
    sm.dispatchSignal(
        SignalsManager::ON_PAGES_UPDATE,
        {.action = Constants::SHOW_PAGE, .id = QString::number(target), .prevPage = currentPage});
    sm.dispatchSignal(
        SignalsManager::ON_PAGES_UPDATE,
        {.action = Constants::HIDE_PAGE, .id = QString::number(currentPage), .nextPage = target});
    currentPage = target;
}

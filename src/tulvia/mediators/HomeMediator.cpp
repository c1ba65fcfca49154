#include "tulvia/mediators/HomeMediator.h"

#include "utils/capabilities/isMac.h"

void HomeMediator::build()
{
    view.renderView();
    pagesMenuController.emplace(Constants::HOME_MENU_PAGES, totalPages);
    pagesController.emplace();
    for (int page = 0; page < totalPages; ++page)
        pagesController->addPage();
    // A Mac opens on the page with the Next button.
    pagesController->setCurrentPage(isMac() ? 1 : 0);
}

void HomeMediator::onButtonClicked(const Payload &o)
{
    if (o.id == u"nextPages")
        slideTo(Constants::EDAD);
}

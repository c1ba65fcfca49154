/*
 * Collects the pages that ON_PAGES_UPDATE announces and turns quick horizontal drags into swipe
 * messages on that same signal. A drag is judged 250 ms after the press and again at a release
 * within 500 ms. renderView must run before the first page is added, since it makes their holder.
 */
#include "tulvia/views/sections/HomeView.h"

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/renderables/pages/PageView.h"
#include "tulvia/components/renderables/pages/PagesMenuView.h"

namespace {

constexpr Duration LongestFlick = 500ms;

} // namespace

HomeView::HomeView()
{
    sm.addCallback(SignalsManager::ON_PAGES_UPDATE, this, &HomeView::onPagesUpdate);
}

void HomeView::renderView()
{
    add<PagesMenuView>(Constants::HOME_MENU_PAGES);
    pagesHolder = &add<View>();

    pagesHolder->pressed.add(*this, [this](QPointF pointer) {
        // A finger reports nothing before it lands: a tap would be measured from the last gesture.
        initPos = lastPos = mapFromStage(pointer);
        timeStart = Clock::getInstance().now();
        _timer.start();
    });
    pagesHolder->moved.add(*this, [this](QPointF pointer) { lastPos = mapFromStage(pointer); });
    pagesHolder->released.add(*this, [this](QPointF) {
        _timer.stop();
        if (Clock::getInstance().now() - timeStart <= LongestFlick)
            evaluateSwipe();
    });
}

void HomeView::onPagesUpdate(const Payload &o)
{
    // The swipes sent by evaluateSwipe come back here too and are passed over.
    if (o.action != Constants::ADD_PAGE)
        return;
    auto &page = pagesHolder->add<PageView>(o.i);
    page.renderView();
    page.setVisible(false);
    // Counted after the page was added, so the first page gets 1.
    page.setPosition(int(pagesHolder->children().size()));
}

void HomeView::evaluateSwipe()
{
    // Keeps a drag that the timer has already accepted from turning a second page at its release.
    if (isMoving)
        return;
    // A drag from 600 to 300 gives 300, which is over 250, and so the direction -1. Exactly 250 is
    // not enough.
    swipeX = initPos.x() - lastPos.x();
    if (std::abs(swipeX) <= minSwipeDist)
        return;
    isMoving = true;
    delayedCall(*this, 1s, [this] { isMoving = false; });
    sm.dispatchSignal(SignalsManager::ON_PAGES_UPDATE,
                      {.action = Constants::SWIPE_PAGE, .dir = swipeX > 0 ? -1 : 1});
}

#pragma once

#include "tulvia/views/View.h"
#include "tulvia/views/ViewInterface.h"

/// The home screen: holds the introductory pages and their dots, and recognises swipes.
class HomeView : public View, public ViewInterface
{
public:
    HomeView();

    void renderView() override;

private:
    static constexpr int minSwipeDist = 250;

    void onPagesUpdate(const Payload &o);
    void evaluateSwipe();

    View *pagesHolder = nullptr;
    QPointF initPos;
    QPointF lastPos;
    Duration timeStart{0};
    /// For as long as the pages slide after a swipe.
    bool isMoving = false;
    qreal swipeX = 0;
    /// Judges a gesture that is still under way, so that the page need not wait for the release.
    Timer _timer{250ms, Timer::Once, [this] { evaluateSwipe(); }};
};

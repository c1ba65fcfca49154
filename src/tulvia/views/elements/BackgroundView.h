#pragma once

#include "tulvia/views/View.h"

/// The two patterned bands above and below the content; it works in screen pixels.
class BackgroundView : public View
{
public:
    /// The screen pixels that a height of the canvas takes.
    static int onScreen(int canvasUnits);

    void renderView();
    /// Moves the bands so that they frame `newH` pixels in the middle of the screen.
    void setContentHeight(int newH, bool isAnimated = true);

private:
    static constexpr int patternH = 60;
    /// At the build this is less than any later height, so the bands always reach the screen's
    /// edges.
    int contentH = 330;
    DisplayObject *upper = nullptr;
    DisplayObject *lower = nullptr;
};

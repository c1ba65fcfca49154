#pragma once

#include "tulvia/views/View.h"
#include "tulvia/views/ViewInterface.h"

/// The line of text that is shown while the app starts; it works in screen pixels.
class LoadingView : public View, public ViewInterface
{
public:
    void renderView() override;
    void hideAnimation();
};

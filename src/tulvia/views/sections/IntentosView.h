#pragma once

#include "tulvia/views/sections/SliderView.h"

/// The screen that asks for how many months she has been trying.
class IntentosView : public SliderView
{
public:
    void renderView();
};

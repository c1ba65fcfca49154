#pragma once

#include "tulvia/views/View.h"

class AButton;

/// The screen that lists the signs of low fertility.
class SignosInfertilidadView : public View
{
public:
    void renderView();

private:
    AButton *arrowRightButton = nullptr;
};

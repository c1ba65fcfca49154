#pragma once

#include "tulvia/views/View.h"

/// The form's panel of the family situation.
class Paso1View : public View
{
public:
    void renderView();
};

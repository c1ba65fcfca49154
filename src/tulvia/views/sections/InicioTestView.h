#pragma once

#include "tulvia/views/View.h"

/// The screen that introduces the form.
class InicioTestView : public View
{
public:
    void renderView();
};

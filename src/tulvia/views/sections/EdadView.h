#pragma once

#include "tulvia/views/sections/SliderView.h"

/// The age screen, with a notice for the slider's last value.
class EdadView : public SliderView
{
public:
    EdadView();

    void renderView();
    void updateWarningText(int value);

private:
    void showWarning(bool isShown);

    Text *asteriscoTitulo = nullptr;
    Text *asteriscoDescripcion = nullptr;
};

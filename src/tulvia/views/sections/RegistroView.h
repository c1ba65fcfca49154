#pragma once

#include "tulvia/components/renderables/ui/Furniture.h"

/// The last screen, which hands the user over to the clinic's site for an estimate.
class RegistroView : public View
{
public:
    void renderView();

private:
    void addItems();
    void addNotice();

    AButton *inicioButton = nullptr;
    AButton *registro = nullptr;
    AButtonState *arrowLeftButton = nullptr;
};

#pragma once

#include "tulvia/components/renderables/ui/Furniture.h"

class RegistroItem;

/// The last screen, which hands the user over to the clinic's site for an estimate.
class RegistroView : public View
{
public:
    void renderView();

private:
    void addItems();
    void addNotice();

    RegistroItem *registroItem1 = nullptr;
    RegistroItem *registroItem2 = nullptr;
    RegistroItem *registroItem3 = nullptr;
    RegistroItem *registroItem4 = nullptr;
    RegistroItem *registroItem5 = nullptr;
    RegistroItem *registroItem6 = nullptr;
    AButton *inicioButton = nullptr;
    AButton *registro = nullptr;
    AButtonState *arrowLeftButton = nullptr;
};

/*
 * Builds the screen from top to bottom: heading, a panel with six items, a notice, a footnote and
 * the buttons. Both panels are added before what stands on them. The footnote works as a link by
 * sending the signal for a clicked button.
 */
#include "tulvia/views/sections/RegistroView.h"

#include "platform/NineSlice.h"
#include "tulvia/components/renderables/registro/RegistroItem.h"
#include "utils/align/gridAlign.h"

void RegistroView::renderView()
{
    addLogoButton(*this);
    inicioButton = &addHomeButton(*this, "masInformacion");
    addBoundText(*this, "registroTitular", {.size = 20, .width = 850, .styles = {newBold()}},
                 {35, 77});
    addItems();
    addNotice();

    Text &note = addBoundText(
        *this, "registroAsterisco",
        {.size = 14, .width = 771, .align = Text::Center, .leading = 0, .styles = {newBold()}},
        {95, 495});
    // A text has no button id of its own, so the handler supplies one for the listeners.
    note.clicked.add(*this, [this](QPointF) {
        sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, {.id = "solicitarPresupuestoEmail"});
    });

    registro = &addButton(*this, "registroButton", "goRegistro", {600, 565});
    addLabel(*registro, "registroRegistrarme", {.size = 25, .color = Colour::Black, .width = 325},
             24);

    arrowLeftButton = &addBackArrow(*this, "goBack");
    addArrowLabel(*arrowLeftButton, "atrasButton", Colour::DarkBlue);
}

void RegistroView::addItems()
{
    auto &panel = add<NineSlice>(assets.getBitmapData("bgMasInfo"), QRect(8, 7, 149, 30));
    panel.resize({895, 251});
    panel.setPosition({35, 137});

    registroItem1 = &add<RegistroItem>("registroIcono1", "regInfoTratamientos");
    registroItem2 = &add<RegistroItem>("registroIcono2", "regPresupuesto");
    registroItem3 = &add<RegistroItem>("registroIcono3", "regEquipo");
    registroItem4 = &add<RegistroItem>("registroIcono4", "regViaje");
    registroItem5 = &add<RegistroItem>("registroIcono5", "regSeguro");
    registroItem6 = &add<RegistroItem>("registroIcono6", "regVisita");
    // Six rows are only an upper limit: six items in two columns fill three. The order of this
    // list decides the places, so items 1 and 2 share the top row. Widths and heights are read
    // here, so the items need their content first.
    gridAlignSpaceNumber(
        {registroItem1, registroItem2, registroItem3, registroItem4, registroItem5, registroItem6},
        6, 2, 20, 77, 160);
}

void RegistroView::addNotice()
{
    // Shared by the panel and its text, so that centring the text in its own box centres it on the
    // panel too.
    constexpr int Width = 703;
    auto &panel = add<NineSlice>(assets.getBitmapData("bgAvisoRegistro"), QRect(10, 10, 32, 26));
    panel.resizeWidth(Width);
    panel.setPosition({128, 417});
    addBoundText(*this, "registroAviso",
                 {.size = 18,
                  .color = Colour::White,
                  .width = Width,
                  .align = Text::Center,
                  .styles = {newBold()}},
                 panel.position() + QPointF(0, 8));
}

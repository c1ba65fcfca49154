#include "tulvia/views/sections/InicioTestView.h"

#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr int ButtonIconWidth = 64;

} // namespace

void InicioTestView::renderView()
{
    addBoundText(*this, "bfDescripcion",
                 {.size = 28,
                  .color = Colour::Purple,
                  .width = 376,
                  .styles = {newBold(Colour::TestEmphasis, 30)}},
                 {50, 160});
    addImage("blackGirl", {440, 129});
    addImage("logo", {695, 200});

    AButton &start = addButton(*this, "goFormulario", "goFormulario", {660, 330});
    // Overhanging the button by the icon's width centres the label on the room beside the icon.
    addLabel(start, "bfBoton",
             {.size = 30,
              .color = Colour::White,
              .width = int(start.width()) + ButtonIconWidth,
              .align = Text::Center});
}

/*
 * Builds the age slider and a notice that shows only while the value is 50. The bar is made first,
 * because the end labels and the handle are placed by the rectangle it returns. A reset of the
 * form hides the notice again.
 */
#include "tulvia/views/sections/EdadView.h"

#include "tulvia/components/logic/constants/Constants.h"

EdadView::EdadView()
{
    sm.addCallback(SignalsManager::ON_RESET_FORM, *this,
                   [this](const Payload &) { showWarning(false); });
}

void EdadView::renderView()
{
    addHeader("edadTitulo", 538);
    const QRectF bar = addBar("bar");
    addText(*this, "18", endLabelLook(), endLabelPosition(bar.left()));
    addText(*this, "50*", endLabelLook(), endLabelPosition(bar.right()));
    addHandle(Constants::TRACK_1, {"edadLabel"}, bar);

    asteriscoTitulo = &addBoundText(*this, "edadAvisoTitulo",
                                    {.size = 24,
                                     .color = Colour::Purple,
                                     .width = 538,
                                     .styles = {{"asterisco", Face::BoldFamily, {}, 30}}},
                                    {Margin, 470});
    asteriscoDescripcion = &addBoundText(*this, "edadAvisoDescripcion",
                                         {.size = 18, .width = 538, .leading = 0}, {Margin, 510});
    showWarning(false);

    addNext("nextEdad");
}

void EdadView::updateWarningText(int value)
{
    // 50 is the end of the bar, labelled "50*"; at 49 the notice disappears.
    showWarning(value == 50);
}

// Needs both texts, so renderView must have run.
void EdadView::showWarning(bool isShown)
{
    asteriscoTitulo->setVisible(isShown);
    asteriscoDescripcion->setVisible(isShown);
}

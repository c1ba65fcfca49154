/*
 * Builds the slider for the months, placing end labels and handle by the bar's rectangle.
 */
#include "tulvia/views/sections/IntentosView.h"

#include "tulvia/components/logic/constants/Constants.h"

void IntentosView::renderView()
{
    addHeader("intentosTitulo", 600);
    const QRectF bar = addBar("barIntentos");
    addBoundText(*this, "intentosTrackerMinValue", endLabelLook(), endLabelPosition(bar.left()));
    addBoundText(*this, "intentosTrackerMaxValue", endLabelLook(), endLabelPosition(bar.right()));
    // Two label texts, singular and plural, where the age slider needs one.
    addHandle(Constants::TRACK_2, {"intentosLabelSingular", "intentosLabelPlural"}, bar);
    addNext("nextIntentos");
}

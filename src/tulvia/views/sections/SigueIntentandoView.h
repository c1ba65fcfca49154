#pragma once

#include "tulvia/components/renderables/ui/Furniture.h"

/// The screen that reassures a woman who has not yet tried for long, and offers the fertile-days
/// site.
class SigueIntentandoView : public View
{
public:
    SigueIntentandoView();

    void renderView();
    void updateMeses(const QString &meses);

private:
    /// Composes the description and stacks the texts by their present heights.
    void layOut();

    QString currentMeses = "6";
    Text *titular = nullptr;
    Text *descripcion = nullptr;
    Text *textoEnlaceWeb = nullptr;
    AButton *arrowLeftButton = nullptr;
    AButton *arrowRightButton = nullptr;
    Text *siguienteText = nullptr;
};

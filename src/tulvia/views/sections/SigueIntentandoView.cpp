/*
 * Shows a heading, advice that names a number of months, and a line with a link, stacked by their
 * measured heights. The advice is joined from two texts around the number, so it can't be bound to
 * one id like its neighbours. Building the screen, a new number and a change of language therefore
 * all end in layOut, which composes the advice and moves what stands below it.
 */
#include "tulvia/views/sections/SigueIntentandoView.h"

namespace {

constexpr int Margin = 40;

TextLook bodyLook(const StyleRecord &style)
{
    return {.size = 24, .width = 800, .leading = -5, .styles = {style}};
}

} // namespace

SigueIntentandoView::SigueIntentandoView()
{
    // The bound texts hear the change after this view does, so their heights come later.
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this,
                   [this](const Payload &) { delayedCall(*this, 100ms, [this] { layOut(); }); });
}

void SigueIntentandoView::renderView()
{
    addImage("logo", LogoPosition);
    titular = &addBoundText(*this, "siTitular",
                            {.size = 31,
                             .color = Colour::Purple,
                             .width = 650,
                             .leading = 0,
                             .styles = {newBold(Colour::Purple)}},
                            {Margin, 110});
    // The zero heights here and in the next text are placeholders until layOut sets them.
    descripcion = &addText(*this, {}, bodyLook(newBold(Colour::AdviceEmphasis)), {Margin, 0});
    textoEnlaceWeb =
        &addBoundText(*this, "siDescripcionWeb",
                      bodyLook({"link", Face::BoldItalicFamily, Colour::Purple, 24}), {Margin, 0});

    arrowLeftButton = &addButton(*this, "preFormVolver", "back", {Margin, 535});
    addLabel(*arrowLeftButton, "volver",
             {.size = 28, .color = Colour::White, .width = 180, .align = Text::Center}, 20);

    arrowRightButton = &addButton(*this, "preFormSiguiente", "planA", {690, 535});
    siguienteText = &addLabel(*arrowRightButton, "siWeb",
                              {.size = 28,
                               .color = Colour::White,
                               .width = NextLabelWidth,
                               .align = Text::Center,
                               .leading = 0});
    layOut();
}

void SigueIntentandoView::updateMeses(const QString &meses)
{
    // Stored before the layout, so a number that arrives before renderView isn't lost: layOut
    // returns early then, and renderView's own call shows it.
    currentMeses = meses;
    layOut();
}

void SigueIntentandoView::layOut()
{
    // A language key works before the screens are built.
    if (!titular)
        return;
    descripcion->setText(assets.getText("siDescripcionParte1") + "<span class='newBold'>" +
                         currentMeses + "</span>" + assets.getText("siDescripcionParte2"));
    // The order matters, as each position needs the final height of the text above. A heading at
    // 110 that is 40 high puts the advice at 160; if that is 200 high, the link goes to 380.
    descripcion->setY(titular->y() + titular->height() + 10);
    textoEnlaceWeb->setY(descripcion->y() + descripcion->height() + 20);
    centreOnLine(*siguienteText, 42);
}

/*
 * Puts a fixed line of text in the middle of the screen and later slides the whole view off to the
 * left, announcing the end of loading as the slide begins.
 */
#include "tulvia/views/sections/LoadingView.h"

#include "platform/Tween.h"
#include "tulvia/components/logic/device/Dimensions.h"
#include "tulvia/components/renderables/ui/Furniture.h"

void LoadingView::renderView()
{
    // Not from the text tables: no language has been chosen yet.
    Text &text = addText(*this, "One moment, please", {.size = 30, .color = Colour::Purple});
    text.setPosition({Dimensions::halfW - text.width() / 2, Dimensions::halfH - text.height() / 2});
}

void LoadingView::hideAnimation()
{
    // Only the hiding waits for the slide to end; the signal below goes out without waiting for
    // it.
    tween(*this).x(-Dimensions::w).over(1s).ease(Ease::StrongInOut).then([this] {
        setVisible(false);
    });
    sm.dispatchSignal(SignalsManager::ON_INITIAL_LOADING_FINISHED);
}

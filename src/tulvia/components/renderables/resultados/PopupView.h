#pragma once

#include "tulvia/components/renderables/text/Text.h"

/// The egg-donation notice: a panel over the result screen whose text scrolls when it is dragged.
class PopupView : public View
{
public:
    PopupView();

    void show();
    /// Also puts the text back at its start.
    void hide();

private:
    static constexpr int yIni = 65;
    static constexpr int maskHeight = 414;
    /// How much the text's present place weighs against its target at each step.
    static constexpr int speed = 2;
    static constexpr int scrollTrackY = 70;
    static constexpr int scrollBGHeight = 409;
    static constexpr int scrollTrackHeight = 219;
    static constexpr int scrollHeightToMove = scrollBGHeight - scrollTrackHeight;
    static constexpr int scrollWidth = 20;

    void addNoticeText();
    void addCloseButton();
    void addIndicator();
    void scrollStep();
    void updateIndicator();

    // Measured each time, since every language's text has its own length.
    qreal heightToMove() const { return std::max<qreal>(texto->height() - maskHeight, 0); }
    qreal yMax() const { return yIni - heightToMove(); }

    Text *texto = nullptr;
    bool isPressed = false;
    qreal mouseY = 0;
    int mouseYPressed = 0;
    int textYPressed = 0;
    /// Where the text's top is heading.
    int yText = yIni;
    DisplayObject *scrollTrack = nullptr;
    Bitmap *arrowUp = nullptr;
    Bitmap *arrowDown = nullptr;
    View *closeButton = nullptr;
};

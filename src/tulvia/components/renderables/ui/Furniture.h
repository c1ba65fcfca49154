#pragma once

#include "tulvia/components/renderables/text/Text.h"
#include "tulvia/components/renderables/ui/buttons/AButtonState.h"

// What stands on several screens, so that a renderView reads as a list of what is on its screen.

/// How a text is set; a caller names only what differs from the body text.
struct TextLook
{
    QString face = Face::GeorgiaItalic;
    int size;
    QRgb color = Colour::DarkBlue;
    int width = 400;
    QString align = Text::Left;
    int leading = 5;
    std::vector<StyleRecord> styles{};
};

/// The class of emphasised words.
StyleRecord newBold(std::optional<QRgb> color = {}, std::optional<int> size = {});

/// The purple question that opens a screen.
TextLook questionLook(int width);

std::unique_ptr<Text> makeText(const QString &html, TextLook look);
Text &addText(DisplayObject &parent, const QString &html, const TextLook &look, QPointF at = {});
/// A text of the tables, which follows the language.
Text &addBoundText(DisplayObject &parent, const QString &textID, const TextLook &look,
                   QPointF at = {});

/// Puts the middle of the text's lines at `y`.
void centreOnLine(Text &text, qreal y);

AButton &addButton(DisplayObject &parent, const QString &imageID, const QString &id, QPointF at);
/// A bound text on a button, centred on its height.
Text &addLabel(View &button, const QString &textID, const TextLook &look, qreal x = 0);

// Both lie just inside the egg-donation notice's panel, so that no sliver shows around it.
constexpr QPointF LogoPosition{690, 13};
constexpr QPointF BackArrowPosition{35, 564};

/// The part of the picture "preFormSiguiente" that is left of its arrow tip.
constexpr int NextLabelWidth = 200;
/// The opacity of a Next button whose question is still open.
constexpr qreal DimmedAlpha = 0.5;

AButton &addLogoButton(DisplayObject &parent);
AButton &addNextButton(DisplayObject &parent, const QString &id, QPointF at, int labelWidth);
/// The home button of the last two screens, which also holds the screen's title.
AButton &addHomeButton(DisplayObject &parent, const QString &titleID);

/// A round arrow pointing left, in its active look.
AButtonState &addArrow(DisplayObject &parent, const QString &id, QPointF at);
/// The word to the right of an arrow; it is no part of the button.
Text &addArrowLabel(AButtonState &arrow, const QString &textID, QRgb color);
/// An arrow in its quiet look, which is how the way back is shown.
AButtonState &addBackArrow(DisplayObject &parent, const QString &id,
                           QPointF at = BackArrowPosition);

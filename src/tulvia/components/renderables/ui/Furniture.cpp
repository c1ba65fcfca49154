/*
 * Builds the texts, buttons and arrows that screens share, each helper resting on a simpler one:
 * makeText creates a text, addText gives it a parent and a place, addBoundText ties it to an id,
 * and addLabel centres it on a button. The parent takes over what is made, and the caller gets a
 * reference for further changes. Positions are worked out once, at the call.
 */
#include "tulvia/components/renderables/ui/Furniture.h"

StyleRecord newBold(std::optional<QRgb> color, std::optional<int> size)
{
    return {"newBold", Face::BoldItalicFamily, color, size};
}

TextLook questionLook(int width)
{
    return {
        .size = 34, .color = Colour::Purple, .width = width, .styles = {newBold(Colour::Purple)}};
}

// The look is taken by value because Text writes missing sizes into its style records; the copy
// receives them, and the caller's look stays as it was.
std::unique_ptr<Text> makeText(const QString &html, TextLook look)
{
    return std::make_unique<Text>(look.face, look.size, look.color, html, look.width, look.align,
                                  look.leading, false, look.styles);
}

Text &addText(DisplayObject &parent, const QString &html, const TextLook &look, QPointF at)
{
    Text &text = parent.adopt(makeText(html, look));
    text.setPosition(at);
    return text;
}

Text &addBoundText(DisplayObject &parent, const QString &textID, const TextLook &look, QPointF at)
{
    // The words are fetched here, since binding alone would leave the text empty until the next
    // language change.
    Text &text = addText(parent, AssetsProxy::getInstance().getText(textID), look, at);
    text.bindToID(textID);
    return text;
}

void centreOnLine(Text &text, qreal y)
{
    // For a line at 100 and a text 40 high the top goes to 80. Call it again after the text's
    // height changes.
    text.setY(y - text.height() / 2);
}

AButton &addButton(DisplayObject &parent, const QString &imageID, const QString &id, QPointF at)
{
    auto &button = parent.add<AButton>();
    button.create({imageID}, id);
    button.setPosition(at);
    return button;
}

Text &addLabel(View &button, const QString &textID, const TextLook &look, qreal x)
{
    // Measured before the label goes in, so that the label has no part in it.
    const qreal middle = button.height() / 2;
    Text &label = addBoundText(button, textID, look, {x, 0});
    centreOnLine(label, middle);
    return label;
}

AButton &addLogoButton(DisplayObject &parent)
{
    return addButton(parent, "logo", "logoButton", LogoPosition);
}

AButton &addNextButton(DisplayObject &parent, const QString &id, QPointF at, int labelWidth)
{
    AButton &button = addButton(parent, "preFormSiguiente", id, at);
    // Centres the label in the part left of the arrow tip: a width of 160 starts at (200 - 160) /
    // 2 = 20.
    addLabel(button, "siguienteButton",
             {.size = 34, .color = Colour::White, .width = labelWidth, .align = Text::Center},
             (NextLabelWidth - labelWidth) / 2.0);
    return button;
}

AButton &addHomeButton(DisplayObject &parent, const QString &titleID)
{
    AButton &button = addButton(parent, "inicio", "inicio", {30, 15});
    addLabel(button, "botonInicio",
             {.size = 24, .color = Colour::White, .width = 111, .align = Text::Center});
    // The title is a child of the button too; at 130 it starts clear of the first label's box,
    // which ends at 111.
    addLabel(button, titleID, {.size = 34, .color = Colour::Purple, .width = 700}, 130);
    return button;
}

AButtonState &addArrow(DisplayObject &parent, const QString &id, QPointF at)
{
    auto &arrow = parent.add<AButtonState>();
    // The order sets the state numbers: 0 is the active look, 1 the quiet one.
    arrow.create({"arrow", "arrowInactive"}, id);
    arrow.setPosition(at);
    return arrow;
}

Text &addArrowLabel(AButtonState &arrow, const QString &textID, QRgb color)
{
    // The label goes into the arrow's parent, so the arrow must already have one and be in its
    // place. It does not follow if the arrow moves later.
    const QRectF box = arrow.bounds();
    Text &label = addBoundText(*arrow.parent(), textID, {.size = 18, .color = color, .width = 100},
                               {box.right() + 10, 0});
    centreOnLine(label, box.center().y());
    return label;
}

AButtonState &addBackArrow(DisplayObject &parent, const QString &id, QPointF at)
{
    AButtonState &arrow = addArrow(parent, id, at);
    // Changes the picture only; the arrow still reports presses.
    arrow.changeState(1);
    return arrow;
}

#include "tulvia/components/renderables/resultados/ResultadoItem.h"

#include "tulvia/components/renderables/ui/Furniture.h"

namespace {

constexpr QRectF Card{0, 0, 300, 390};
constexpr int Inset = 15;
constexpr int InnerWidth = 270;
constexpr int PriceSize = 32;
/// What the label leaves of the band in every language.
constexpr int PriceWidth = 115;

/// Sets a long amount smaller: wrapped, its first line would read as a lower price.
TextLook priceLook(const QString &amount)
{
    TextLook look{.size = PriceSize, .width = InnerWidth};
    look.size = std::min(PriceSize, int(PriceSize * PriceWidth / makeText(amount, look)->width()));
    return look;
}

} // namespace

ResultadoItem::ResultadoItem(const QString &id, const QString &labelID, int price, int i,
                             const QString &lang)
    : id(id), labelID(labelID), price(price), i(i), lang(lang)
{
    name = id;
}

void ResultadoItem::renderView()
{
    // Or the empty end of a text's box would count as card, and push the row off centre.
    setClip(Card);
    addImage("bgResultado");
    if (i != 0) {
        addBoundText(
            *this, i == 1 ? "opcionA" : "opcionB",
            {.size = 24, .color = Colour::Purple, .width = InnerWidth, .align = Text::Center},
            {Inset, 14});
    }
    Bitmap &icon = addImage("resultado_" + id);
    icon.setPosition({(Card.width() - icon.width()) / 2, i != 0 ? 46.0 : 32.0});
    addBoundText(*this, labelID, {.size = 20, .width = 250, .align = Text::Center}, {25, 192});
    addPriceBand();
    addDetailsButton();
    cacheAsBitmap();
}

void ResultadoItem::addPriceBand()
{
    const qreal middle = addImage("bgPrecioResultado", {0, 282}).bounds().center().y();
    centreOnLine(addBoundText(*this, "suPrecio", {.size = 18, .width = 300}, {Inset, 0}), middle);

    // Not bound: the amount is in this currency, whatever the language becomes.
    const QString amount =
        (lang == u"en" ? QStringLiteral("£%1") : QStringLiteral("%1€")).arg(price);
    Text &priceText = addText(*this, amount, priceLook(amount));
    priceText.setX(Card.width() - Inset - priceText.width());
    centreOnLine(priceText, middle);
}

void ResultadoItem::addDetailsButton()
{
    auto &button = add<View>();
    button.name = "saberMas";
    button.setPosition({Inset, 345});
    button.addImage("enqueconsisteButton");
    addLabel(button, "enQueConsiste",
             {.size = 18, .color = Colour::White, .width = InnerWidth, .align = Text::Center});
    button.clicked.add(*this, [this](QPointF) {
        sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, {.id = "saberMas", .resultadoID = id});
    });
}

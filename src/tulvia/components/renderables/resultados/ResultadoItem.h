#pragma once

#include "tulvia/views/View.h"

/// The card of one recommended treatment, with its price and a details button.
class ResultadoItem : public View
{
public:
    /// `i` is 0 for a card that stands alone, else its place from 1; `lang` decides the currency.
    ResultadoItem(const QString &id, const QString &labelID, int price, int i = 0,
                  const QString &lang = "es");

    void renderView();

private:
    void addPriceBand();
    void addDetailsButton();

    const QString id;
    const QString labelID;
    const int price;
    const int i;
    const QString lang;
};

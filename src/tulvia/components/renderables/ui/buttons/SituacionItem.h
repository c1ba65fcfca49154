#pragma once

#include "tulvia/components/renderables/ui/buttons/OptionItem.h"

/// A card of the family-situation panel; when it is chosen its label steps out below it.
class SituacionItem : public OptionItem
{
public:
    SituacionItem(const QString &id, const QString &groupID, const QString &textID)
        : OptionItem(id, groupID, textID)
    {}

    void renderView();

private:
    static constexpr QRgb activeColor = Colour::Orchid;
    static constexpr int yHalf = 170;

    void applyLook() override;

    Bitmap *bg = nullptr;
    DisplayObject *textHolder = nullptr;
};

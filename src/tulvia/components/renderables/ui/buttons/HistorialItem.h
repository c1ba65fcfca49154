#pragma once

#include "tulvia/components/renderables/ui/buttons/OptionItem.h"

/// A tile of the multiple-choice panels.
class HistorialItem : public OptionItem
{
public:
    /// `special` gives the narrow look of the exclusive option.
    HistorialItem(const QString &id, const QString &groupID, const QString &textID,
                  bool special = false);

    void renderView();

private:
    static constexpr QRgb activeColor = Colour::White;
    static constexpr int yHalf = 45;

    Bitmap &addBackground(const QString &imageID);
    void onPress() override;
    void applyLook() override;

    const bool special;
    Bitmap &bgInactive = addBackground("noSelectedBG2");
    Bitmap &bgActive = addBackground("selectedBG2");
};

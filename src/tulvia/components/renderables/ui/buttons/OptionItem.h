#pragma once

#include "tulvia/components/renderables/text/Text.h"

/// What the form's cards and tiles share: they report a press, and change their look only when
/// their question's step controller says so.
class OptionItem : public View
{
protected:
    static constexpr QRgb inactiveColor = Colour::Slate;

    OptionItem(const QString &id, const QString &groupID, const QString &textID);

    /// Ends a subclass's build: shows the unselected look and starts listening for presses.
    void finishBuild();
    virtual void onPress();
    /// Gives the background and the label the look of `isActive`; the icon already has it.
    virtual void applyLook() = 0;

    const QString id;
    const QString groupID;
    const QString textID;
    bool isActive = false;
    Bitmap *situacionImagen = nullptr;
    Text *tf = nullptr;

private:
    void active() { setActive(true); }
    void inactive() { setActive(false); }
    void setActive(bool isSelected);
};

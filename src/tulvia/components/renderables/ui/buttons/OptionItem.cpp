/*
 * Sends a press out as a signal and changes the look only when a selection update names both this
 * option and its question. A subclass must set situacionImagen and tf before it calls finishBuild,
 * which already uses them.
 */
#include "tulvia/components/renderables/ui/buttons/OptionItem.h"

#include "tulvia/components/logic/constants/Constants.h"

OptionItem::OptionItem(const QString &optionID, const QString &questionID, const QString &labelID)
    : id(optionID), groupID(questionID), textID(labelID)
{
    name = id;
    cacheAsBitmap();
    sm.addCallback(SignalsManager::ON_SELECTION_UPDATE, *this, [this](const Payload &o) {
        if (o.id == id && o.step == groupID)
            o.state == Constants::ACTIVE ? active() : inactive();
    });
    sm.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, *this, [this](const Payload &) {
        tf->setText(assets.getText(textID));
        // The new words may have another size, so the label is placed again.
        applyLook();
    });
}

void OptionItem::finishBuild()
{
    inactive();
    pressed.add(*this, [this](QPointF) { onPress(); });
}

void OptionItem::onPress()
{
    sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, {.id = id, .groupID = groupID});
}

void OptionItem::setActive(bool isSelected)
{
    isActive = isSelected;
    // The icon changes first, since applyLook may place it by its width.
    swapImage(*situacionImagen, isActive ? id + "Selected" : id);
    applyLook();
}

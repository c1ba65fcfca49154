#pragma once

#include "tulvia/components/renderables/ui/buttons/AButton.h"

/// A button with one picture per state, which reports at the press; the state is only its look.
class AButtonState : public AButton
{
public:
    void create(const QStringList &array_images, const QString &id_button = {},
                const QString &signal = {}) override;

    void changeState(int state);

    /// Of the picture shown, whatever the button's own scale.
    qreal width() const override { return layer(currentState).width(); }

private:
    DisplayObject &layer(int state) const { return *sprite->children().at(state); }

    QStringList array_images;
    int currentState = 0;
};

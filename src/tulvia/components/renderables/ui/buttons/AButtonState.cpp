/*
 * Stacks one picture per state in the sprite and shows only the current one. A state is an index
 * into the list given to create, so it must stay within that list.
 */
#include "tulvia/components/renderables/ui/buttons/AButtonState.h"

void AButtonState::create(const QStringList &images, const QString &id_button,
                          const QString &signal)
{
    array_images = images;
    prepare(id_button, signal);
    for (const QString &image : std::as_const(array_images))
        sprite->addImage(image).setVisible(false);
    changeState(0);
    sprite->pressed.add(*this, [this](QPointF pointer) { report(pointer); });
}

void AButtonState::changeState(int state)
{
    // Hiding comes first, so that changing to the present state, as create does with 0, still
    // leaves its picture visible.
    layer(currentState).setVisible(false);
    layer(state).setVisible(true);
    currentState = state;
}

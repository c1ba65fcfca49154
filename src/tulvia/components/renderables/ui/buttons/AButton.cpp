/*
 * Draws one picture and passes clicks on to the signal bus with the button's id and the pointer's
 * place in whole pixels. create must call prepare first, since that makes the sprite which holds
 * the picture.
 */
#include "tulvia/components/renderables/ui/buttons/AButton.h"

void AButton::create(const QStringList &array_image, const QString &id_button,
                     const QString &signal)
{
    prepare(id_button.isEmpty() ? array_image.first() : id_button, signal);
    sprite->addImage(array_image.first());
    clicked.add(*this, [this](QPointF pointer) { report(pointer); });
}

void AButton::prepare(const QString &id_button, const QString &signalName)
{
    id_image = id_button;
    name = id_button;
    if (!signalName.isEmpty())
        signal = signalName;
    sprite = &add<View>();
}

void AButton::report(QPointF pointer) const
{
    sm.dispatchSignal(signal, {.id = id_image, .x = int(pointer.x()), .y = int(pointer.y())});
}

#pragma once

#include "tulvia/views/View.h"

/// A button drawn from one picture; a click on it, or on a label put inside it, goes to the bus.
class AButton : public View
{
public:
    /// Uses the first picture, whose id is also the button's when none is given.
    virtual void create(const QStringList &array_image, const QString &id_button = {},
                        const QString &signal = {});

protected:
    /// Takes the id and the signal, and puts the empty `sprite` in.
    void prepare(const QString &id_button, const QString &signalName);
    void report(QPointF pointer) const;

    View *sprite = nullptr;

private:
    QString id_image;
    QString signal = SignalsManager::ON_BUTTON_CLICKED;
};

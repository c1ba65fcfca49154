#pragma once

#include "tulvia/mediators/Mediator.h"
#include "tulvia/models/FormularioModel.h"
#include "tulvia/models/values/Values.h"

#include <QSet>

/// The base of the step controllers: turns presses on a question's options into its answer.
class Paso : public Mediator
{
public:
    /// Clears the selection and the answer, whatever `except` holds.
    virtual void onResetForm(const Payload &o);

protected:
    explicit Paso(const QString &groupID = {}, const Values &values = {});

    // A panel's controller calls one of these, to apply that rule to the presses on its options.
    void followSingleChoice();
    void followMultipleChoice();

    /// Single choice.
    void setSelection(const QString &id);
    /// Multiple choice, in which NO_LO_SE excludes every other option.
    void setDiscreteSelection(const QString &id);
    void resetSelection();

    FormularioModel &formularioModel = FormularioModel::getInstance();

private:
    bool isOptionPress(const Payload &o) const;
    void selectOption(const QString &id);
    void unselectOption(const QString &id);
    void updateModel();

    const QString groupID;
    const Values values;
    QString currentSelection;
    QSet<QString> selectedItems;
};

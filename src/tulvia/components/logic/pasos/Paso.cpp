/*
 * Narrows button presses down to this question's options while the form is the current section,
 * then updates the selection, announces the option's new state on the bus and stores the answer in
 * FormularioModel. selectedItems holds the active options under both rules; currentSelection
 * serves the single choice, whose value is stored directly, while a multiple choice stores a sum.
 */
#include "tulvia/components/logic/pasos/Paso.h"

#include "tulvia/components/logic/navigator/Navigator.h"

Paso::Paso(const QString &groupID, const Values &values) : groupID(groupID), values(values)
{
    sm.addCallback(SignalsManager::ON_RESET_FORM, this, &Paso::onResetForm);
}

void Paso::onResetForm(const Payload &)
{
    resetSelection();
    formularioModel.resetRespuesta(groupID);
}

void Paso::followSingleChoice()
{
    sm.addCallback(SignalsManager::ON_BUTTON_CLICKED, *this, [this](const Payload &o) {
        if (isOptionPress(o))
            setSelection(o.id);
    });
}

void Paso::followMultipleChoice()
{
    sm.addCallback(SignalsManager::ON_BUTTON_CLICKED, *this, [this](const Payload &o) {
        // Three option ids stand on both such panels; the group tells them apart.
        if (isOptionPress(o) && o.groupID == groupID)
            setDiscreteSelection(o.id);
    });
}

void Paso::setSelection(const QString &id)
{
    // Pressing the chosen option again switches it off and on, so a single choice stays made.
    if (!currentSelection.isEmpty())
        unselectOption(currentSelection);
    currentSelection = id;
    selectOption(id);
    formularioModel.setValue(groupID, values.getValue(id));
}

void Paso::setDiscreteSelection(const QString &id)
{
    // This clears NO_LO_SE too, so the toggle below turns it on again: a second press does not
    // remove it.
    if (id == Constants::NO_LO_SE)
        resetSelection();
    else if (selectedItems.contains(Constants::NO_LO_SE))
        unselectOption(Constants::NO_LO_SE);

    selectedItems.contains(id) ? unselectOption(id) : selectOption(id);
    updateModel();
}

void Paso::resetSelection()
{
    // values() makes a separate list to walk over, since unselectOption() removes from the set.
    for (const QString &id : selectedItems.values())
        unselectOption(id);
}

bool Paso::isOptionPress(const Payload &o) const
{
    return values.contains(o.id) &&
           Navigator::getInstance().getCurrentSection() == Constants::FORMULARIO;
}

void Paso::selectOption(const QString &id)
{
    sm.dispatchSignal(SignalsManager::ON_SELECTION_UPDATE,
                      {.id = id, .state = Constants::ACTIVE, .step = groupID});
    selectedItems.insert(id);
}

void Paso::unselectOption(const QString &id)
{
    sm.dispatchSignal(SignalsManager::ON_SELECTION_UPDATE,
                      {.id = id, .state = Constants::INACTIVE, .step = groupID});
    selectedItems.remove(id);
}

void Paso::updateModel()
{
    int sum = 0;
    for (const QString &id : std::as_const(selectedItems))
        sum += values.getValue(id);
    // An empty selection is stored as Unset, not as a sum of 0; two options worth 1 and 4 would
    // give 5.
    formularioModel.setValue(groupID, selectedItems.isEmpty() ? FormularioModel::Unset : sum);
}

/*
 * Keeps one number for each question in a single shared object, created on first use, and reports
 * each write on the signal bus. NaN stands for "not answered", and both the check for an answer
 * and the printed code depend on it.
 */
#include "tulvia/models/FormularioModel.h"

#include "tulvia/components/logic/constants/Constants.h"
#include "tulvia/components/logic/signals/SignalsManager.h"

#include <cmath>

using C = Constants;

struct FormularioModel::SingletonEnforcer
{};

FormularioModel::FormularioModel(SingletonEnforcer)
    : respuestas{{C::PASO_1, {}}, {C::PASO_2, {}}, {C::PASO_3, {}}, {C::PASO_4, {}}}
{}

FormularioModel &FormularioModel::getInstance()
{
    if (!_instance)
        _instance = new FormularioModel(SingletonEnforcer{});
    return *_instance;
}

void FormularioModel::setValue(const QString &id, double value)
{
    respuestas[id].value = value;
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_RESPUESTA_UPDATE,
                                                 {.id = id, .value = value});
}

bool FormularioModel::isValueSetted(const QString &id) const
{
    // NaN is not equal even to itself, so a comparison with Unset would not work. An unknown id
    // also counts as unanswered.
    return !std::isnan(getValue(id));
}

QString FormularioModel::toString() const
{
    const auto written = [this](const QString &id) {
        // The check comes first because converting NaN to int is undefined.
        return isValueSetted(id) ? QString::number(int(getValue(id))) : QStringLiteral("NaN");
    };
    QStringList answers{written(C::PASO_1), written(C::PASO_2), written(C::PASO_3)};
    // With PASO_1 at 2, an old answer to PASO_4 stays out: 2, 2 and 6 give "2-2-6".
    if (getValue(C::PASO_1) == MalePartner)
        answers.append(written(C::PASO_4));
    return answers.join(u'-');
}

#pragma once

#include <QHash>
#include <QString>

#include <limits>

/// The user's answers, one number per question, and the treatments that the clinic gave for them.
class FormularioModel
{
    struct SingletonEnforcer;

public:
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();
    /// The answer to PASO_1 that makes PASO_4 count.
    static constexpr int MalePartner = 1;

    explicit FormularioModel(SingletonEnforcer);
    static FormularioModel &getInstance();

    /// Announces the answer, changed or not, with ON_RESPUESTA_UPDATE.
    void setValue(const QString &id, double value);
    double getValue(const QString &id) const { return respuestas.value(id).value; }
    bool isValueSetted(const QString &id) const;
    void resetRespuesta(const QString &id) { setValue(id, Unset); }

    /// The answer code, such as "1-2-6-20". It is health data: keep it out of every log.
    QString toString() const;

    /// The treatment indexes of the last reply, joined by "-".
    void setResults(const QString &results) { resultsSliced = results; }
    const QString &getResults() const { return resultsSliced; }

private:
    struct Respuesta
    {
        double value = Unset;
    };

    static inline FormularioModel *_instance = nullptr;
    QHash<QString, Respuesta> respuestas;
    QString resultsSliced;
};

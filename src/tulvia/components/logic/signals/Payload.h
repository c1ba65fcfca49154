#pragma once

#include <QPointF>
#include <QStringList>
#include <QVariant>

#include <vector>

class View;

/// One recommended treatment, as the result screen shows it.
struct ResultEntry
{
    QString stringID; ///< The text id of its label.
    int precio = 0;
    QString id; ///< Its kind.

    bool operator==(const ResultEntry &) const = default;
};

/// What a signal of the bus carries; a sender names only the fields it fills.
struct Payload
{
    View *view = nullptr;
    QString action{};
    /// A section, button, question, option or slider id, or a page's number.
    QString id{};
    /// An answer (NaN when unset) or a slider's value ("?" before the first).
    QVariant value{};
    QString state{};
    QString lang{};

    // Buttons and sliders.
    int x = 0;
    int y = 0;
    QString groupID{};
    QString resultadoID{};
    QPointF pos{};

    // The questionnaire.
    QString step{};
    /// A direction key on the form; -1 (next) or 1 (previous) for a swipe.
    QVariant dir{};
    int num = 0;
    QStringList except{};
    QString meses{};

    // The home pages.
    int i = 0;
    int numPages = 0;
    int prevPage = 0;
    int nextPage = 0;

    // The results.
    QString type{};
    QString data{};
    std::vector<ResultEntry> valores{};
    bool tieneDonacionOvulos = false;

    // Progress.
    double percent = 0;
    double ratio_loaded = 0;
    int tick = 0;
};

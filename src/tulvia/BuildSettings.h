#pragma once

#include <QHash>
#include <QString>

/// What the clinic chooses when it builds the app.
struct BuildSettings
{
    /// Scheme and host of the clinic's site, by language code.
    QHash<QString, QString> sites;
    /// Scheme and host of the fertile-days site, by language code; Catalan has none of its own.
    QHash<QString, QString> nidoraSites;
    bool isFullScreen = false;
};

/// Defined by each program: the app takes the values from CMake, the tests bring their own.
const BuildSettings &buildSettings();

#pragma once

#include <QLoggingCategory>

/// The debug output. It tells a patient's answers, so it is off unless a developer sets
/// QT_LOGGING_RULES="tulvia.debug=true".
Q_DECLARE_LOGGING_CATEGORY(debugLog)

/// Writes every message as a plain line to standard error, also where Qt prefers the system's log.
void logToStandardError();

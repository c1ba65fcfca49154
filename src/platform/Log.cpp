/*
 * Defines the debug category, quiet below warnings by default, and a bare message handler.
 */
#include "platform/Log.h"

#include <cstdio>

Q_LOGGING_CATEGORY(debugLog, "tulvia", QtWarningMsg)

void logToStandardError()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

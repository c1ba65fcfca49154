#include "platform/Host.h"

#include "platform/Stage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QOperatingSystemVersion>
#include <QScopeGuard>
#include <QScreen>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString systemName()
{
    // Qt's own name for it is "macOS".
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::MacOS)
        return u"Mac OS "_s + QSysInfo::productVersion();
    return QSysInfo::prettyProductName();
}

QSize measureScreen(const Stage &stage)
{
    return stage.isFullScreen() ? stage.screen()->size() : stage.contentSize();
}

bool launchBrowser(const QString &url)
{
#ifdef Q_OS_UNIX
    // When they fail, Qt and the launcher it starts both quote the address on standard error,
    // private query and all.
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    const auto restore = qScopeGuard([&] {
        dup2(original, STDERR_FILENO);
        close(original);
        close(sink);
    });
#endif
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace

Host &Host::getInstance()
{
    static Host host{
        .osName = systemName(),
        .dataFolder = QCoreApplication::applicationDirPath() + u"/../share/tulvia"_s,
        .screenSize = measureScreen,
        .openInBrowser = launchBrowser,
    };
    return host;
}

#pragma once

#include <QSize>
#include <QString>

#include <functional>

class Stage;

/// The machine that the app runs on; tests put their own values in.
struct Host
{
    static Host &getInstance();

    /// Holds "Mac OS" on a Mac.
    QString osName;
    /// Where the files lie that are not compiled into the app.
    QString dataFolder;
    /// The screen's size when the window fills it, else the size of the window's content.
    std::function<QSize(const Stage &)> screenSize;
    /// Opens an address in the system browser and says whether it could.
    std::function<bool(const QString &url)> openInBrowser;
};

#pragma once

#include "platform/Signal.h"

#include <QHash>
#include <QPixmap>

#include <optional>

/// Reads images from the app's own files, never inside the call that asks for them.
class FileLoader
{
public:
    /// The path is relative to the app's data folder, which is found from the program's location.
    void add(const QString &path, const QString &key);
    void start();
    /// Forgets what is queued or loaded.
    void clear();

    /// Hands a loaded image over; the loader keeps no copy.
    QPixmap take(const QString &key) { return m_loaded.take(key); }

    /// The fraction of the queued files that has been read.
    Signal<double> progressed;
    Signal<> completed;
    /// Carries the full path of an unreadable file, and comes in place of `completed`.
    Signal<QString> failed;

private:
    struct Entry
    {
        QString path;
        QString key;
    };

    void loadQueue();

    std::vector<Entry> m_queue;
    QHash<QString, QPixmap> m_loaded;
    std::optional<Owner> m_run;
};

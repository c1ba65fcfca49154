/*
 * Queues image files and reads them all in one later call from the clock, reporting progress after
 * each. The first unreadable file ends the run, while images read before it stay until they are
 * taken or cleared.
 */
#include "platform/FileLoader.h"

#include "platform/Clock.h"
#include "platform/Host.h"

#include <QDir>

#include <utility>

void FileLoader::add(const QString &path, const QString &key)
{
    m_queue.push_back({QDir::cleanPath(Host::getInstance().dataFolder + u'/' + path), key});
}

void FileLoader::start()
{
    // A new owner replaces the last one, which calls off a start that is still waiting.
    delayedCall(m_run.emplace(), 0ms, [this] { loadQueue(); });
}

void FileLoader::clear()
{
    m_run.reset();
    m_queue.clear();
    m_loaded.clear();
}

void FileLoader::loadQueue()
{
    // Emptied first, so files that a listener adds meanwhile wait for the next start.
    const std::vector<Entry> queue = std::exchange(m_queue, {});
    double done = 0;
    for (const Entry &entry : queue) {
        // By way of QImage, since QPixmap would keep a second copy in its own cache.
        QImage image(entry.path);
        if (image.isNull())
            return failed.dispatch(entry.path);
        m_loaded.insert(entry.key, QPixmap::fromImage(std::move(image)));
        progressed.dispatch(++done / double(queue.size()));
    }
    completed.dispatch();
}

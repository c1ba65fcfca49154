#pragma once

#include "platform/Signal.h"

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

/// Fetches one text resource at a time over HTTP or HTTPS, without blocking.
class HttpLoader
{
public:
    explicit HttpLoader(qint64 maxBytes);
    ~HttpLoader();

    /// Sets TLS up if the address needs it, which the first request would drop a frame for.
    static void prepareFor(const QString &url);

    /// Starts a GET, in place of any that is under way.
    void load(const QString &url);
    /// Nothing more is heard of the request under way.
    void abandon();

    /// Bytes received and bytes in total, 0 when that is unknown.
    Signal<qint64, qint64> progressed;
    Signal<QString> completed;
    /// Carries the reason, which never holds the address: its query may be private.
    Signal<QString> failed;

private:
    void receive();
    void finish();
    void fail(const QString &reason);

    qint64 m_maxBytes;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
};

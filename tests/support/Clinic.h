#pragma once

#include "platform/Owner.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>

/// Lets Qt's events run until the condition holds; throws when it never does.
void waitUntil(const std::function<bool()> &condition, const char *what);

/// A real HTTP server on the loopback interface, which answers only when, and what, it is told to.
class Clinic
{
public:
    struct Request
    {
        QByteArray head;
        QPointer<QTcpSocket> socket;

        QString code() const;
        bool isOpen() const;
        /// Sends the bytes as they are, and hangs up.
        void send(const QByteArray &bytes) const;
    };

    struct Offer
    {
        int treatment;
        int euros = 1000;
        int pounds = 900;
    };

    /// Speaks HTTPS when it is given an SSL server.
    explicit Clinic(std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>());

    QString address() const;
    void close() { m_server->close(); }
    bool hasRequest() const { return !m_requests.empty(); }
    /// Waits for it.
    Request nextRequest();

    static QByteArray json(const std::vector<Offer> &offers);
    static QByteArray http(const QByteArray &body, int status = 200);

private:
    std::deque<Request> m_requests;
    std::unique_ptr<QTcpServer> m_server;
};

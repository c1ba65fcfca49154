/*
 * Plays the web service on a port of this machine. A connection is read until the head of its
 * request is complete; the request then waits in a queue until a test takes it with nextRequest
 * and answers with send. Nothing moves unless Qt's events run, which is what waitUntil sees to.
 */
#include "support/Clinic.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

void waitUntil(const std::function<bool()> &condition, const char *what)
{
    // The condition is tried first, so one that already holds runs no events.
    for (const QDeadlineTimer deadline(60s); !condition(); QThread::usleep(100)) {
        if (deadline.hasExpired())
            throw std::runtime_error(std::string("Waited in vain for ") + what);
        QCoreApplication::processEvents();
        // Without a running event loop, processEvents leaves objects given to deleteLater alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString Clinic::Request::code() const
{
    // From "GET /x?resp=4-1-8 HTTP/1.1" it takes the second word and then what follows "?resp=",
    // here 4-1-8; without that mark it is empty.
    return QString(head).section(u' ', 1, 1).section("?resp=", 1);
}

bool Clinic::Request::isOpen() const
{
    // The pointer turns null once the socket has been deleted after a disconnect.
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void Clinic::Request::send(const QByteArray &bytes) const
{
    if (!isOpen())
        return;
    socket->write(bytes);
    // Qt closes the connection after the written bytes have gone out.
    socket->disconnectFromHost();
}

Clinic::Clinic(std::unique_ptr<QTcpServer> server) : m_server(std::move(server))
{
    // No port is named, so the system picks a free one.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("The test clinic cannot listen");

    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket *socket = m_server->nextPendingConnection();
        const auto read = [this, socket] {
            // Peeking leaves a partial head in place until the blank line arrives. This suits
            // requests without a body.
            if (socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
                m_requests.push_back({socket->readAll(), socket});
        };
        QObject::connect(socket, &QTcpSocket::readyRead, read);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes may have come before readyRead was connected. If nothing is there yet, this does
        // nothing.
        read();
    });
}

QString Clinic::address() const
{
    const QString scheme = m_server->inherits("QSslServer") ? "https" : "http";
    return scheme + "://127.0.0.1:" + QString::number(m_server->serverPort());
}

Clinic::Request Clinic::nextRequest()
{
    waitUntil([this] { return hasRequest(); }, "a request");
    Request request = m_requests.front();
    m_requests.pop_front();
    return request;
}

QByteArray Clinic::json(const std::vector<Offer> &offers)
{
    QStringList records;
    for (const Offer &offer : offers)
        records << QString(R"({"idtratamiento":%1,"EUR":%2,"GBP":%3})")
                       .arg(offer.treatment)
                       .arg(offer.euros)
                       .arg(offer.pounds);
    return R"({"tratamientos":{"tratamiento":[)" + records.join(u',').toUtf8() + "]}}";
}

QByteArray Clinic::http(const QByteArray &body, int status)
{
    // The length is counted in bytes, as HTTP wants it.
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

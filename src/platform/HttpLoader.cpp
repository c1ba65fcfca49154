#include "platform/HttpLoader.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

HttpLoader::HttpLoader(qint64 maxBytes) : m_maxBytes(maxBytes) {}

HttpLoader::~HttpLoader()
{
    abandon();
}

void HttpLoader::prepareFor(const QString &url)
{
    if (QUrl(url).scheme() == u"https")
        QSslConfiguration::defaultConfiguration();
}

void HttpLoader::load(const QString &url)
{
    abandon();
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    m_reply = m_network->get(QNetworkRequest(QUrl(url)));
    // Keeps the network thread from running far ahead of the check on the size. Neither reaches
    // the headers, or the body of a redirect, 401 or 407, which Qt gathers without a word.
    m_reply->setReadBufferSize(m_maxBytes);
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { receive(); });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply,
                     [this](qint64 received, qint64 total) {
                         progressed.dispatch(received, std::max<qint64>(total, 0));
                     });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { finish(); });
}

void HttpLoader::abandon()
{
    m_body.clear();
    if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
        QObject::disconnect(reply, nullptr, reply, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpLoader::receive()
{
    // Left in the reply, the bytes would stall it before there were too many.
    m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes)
        fail(u"the reply is too large"_s);
}

void HttpLoader::finish()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return fail(u"HTTP status %1"_s.arg(status));
    // The error's name, because Qt's own sentence quotes the address.
    if (const auto error = m_reply->error(); error != QNetworkReply::NoError)
        return fail(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));

    const QString text = QString::fromUtf8(m_body);
    abandon();
    completed.dispatch(text);
}

void HttpLoader::fail(const QString &reason)
{
    abandon();
    failed.dispatch(reason);
}

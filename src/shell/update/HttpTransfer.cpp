#include "HttpTransfer.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace kelvarin::shell::update {

namespace {
bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
} // namespace

HttpTransfer::HttpTransfer(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_options.timeout);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { abort(QString::fromStdString(timeoutError(m_options.timeout))); });
    m_headerTimer.setSingleShot(true);
    m_headerTimer.setInterval(m_options.headerDeadline);
    connect(&m_headerTimer, &QTimer::timeout, this,
            [this] { abort(QString::fromStdString(deadlineError(m_options.headerDeadline))); });
    m_deadlineTimer.setSingleShot(true);
    m_deadlineTimer.setInterval(m_options.deadline);
    connect(&m_deadlineTimer, &QTimer::timeout, this,
            [this] { abort(QString::fromStdString(deadlineError(m_options.deadline))); });
}

HttpTransfer::~HttpTransfer() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpTransfer::start(const QString& address) {
    if (!isSecureAddress(address.toStdString())) {
        finish(QStringLiteral("Refused an address that is not https: %1").arg(address));
        return;
    }
    m_deadlineTimer.start();
    get(QUrl(address));
}

void HttpTransfer::get(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        finish(QStringLiteral("Invalid address: %1").arg(url.toString()));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_options.extraCaCertificates.isEmpty())
        tls.addCaCertificates(m_options.extraCaCertificates);
    request.setSslConfiguration(tls);

    m_status = 0;
    m_reason.clear();
    m_received = 0;
    m_total = -1;
    m_reply = m_options.manager->get(request);
    // Reading pauses while this much waits unread, so a fast server cannot fill the memory.
    m_reply->setReadBufferSize(m_options.readBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
    m_timer.start();
    m_headerTimer.start();
}

bool HttpTransfer::isRedirect() const {
    return isRedirectStatus(m_status) && m_reply && m_reply->hasRawHeader("Location");
}

void HttpTransfer::onMetaData() {
    m_timer.start();
    m_headerTimer.stop();
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (isRedirect())
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_total = length.isValid() ? length.toLongLong() : -1;
    if (m_total > m_options.sizeLimit)
        abort(QString::fromStdString(tooLargeError(m_options.sizeLimit)));
}

// Keeps a block of the answer; false when the transfer has ended over it.
bool HttpTransfer::take(const QByteArray& block) {
    m_received += block.size();
    if (m_received > m_options.sizeLimit) {
        abort(QString::fromStdString(tooLargeError(m_options.sizeLimit)));
        return false;
    }
    if (m_options.sink) {
        if (m_options.sink->write(block) != block.size()) {
            abort(QStringLiteral("Can not write the file: %1").arg(m_options.sink->errorString()));
            return false;
        }
    } else {
        m_body += block;
    }
    emit progress(m_received, m_total);
    return true;
}

void HttpTransfer::onReadyRead() {
    m_timer.start();
    const QByteArray block = m_reply->readAll();
    if (isRedirect())
        return; // the body of a redirect is not the answer
    take(block);
}

void HttpTransfer::onFinished() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_finished)
        return; // ended by abort()
    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QByteArray location = reply->rawHeader("Location");
    if (isRedirectStatus(m_status) && !location.isEmpty()) {
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
        const std::string refused = m_options.redirects->follow(target.toString().toStdString());
        if (!refused.empty()) {
            finish(QString::fromStdString(refused));
            return;
        }
        get(target);
        return;
    }
    if (reply->error() != QNetworkReply::NoError && m_status == 0) {
        finish(reply->errorString());
        return;
    }
    // Anything left unread by readyRead (it arrives with finished on a closed connection).
    if (const QByteArray rest = reply->readAll(); !rest.isEmpty() && !take(rest))
        return;
    finish({});
}

void HttpTransfer::abort(const QString& error) {
    if (m_finished)
        return;
    finish(error);
    if (QNetworkReply* reply = m_reply) {
        reply->disconnect(this);
        m_reply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}

void HttpTransfer::finish(const QString& error) {
    m_timer.stop();
    m_headerTimer.stop();
    m_deadlineTimer.stop();
    m_finished = true;
    m_error = error;
    if (!error.isEmpty())
        m_body.clear();
    emit finished();
}

} // namespace kelvarin::shell::update

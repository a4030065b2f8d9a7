#pragma once

#include "shell/update/core/TransferRules.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace kelvarin::shell::update {

// One GET over https, its body into memory or into a device, up to sizeLimit either way. HTTP
// redirects are followed here, counted by the caller's guard together with the redirect tags, and
// only to https. TLS errors end the request; nothing is ever ignored. No progress for `timeout`
// ends it, and so do headers not complete by `headerDeadline` and an answer not complete by
// `deadline` (both counted from start()). The client holds at most readBufferBytes unread.
class HttpTransfer : public QObject {
    Q_OBJECT
public:
    struct Options {
        QNetworkAccessManager* manager = nullptr;
        RedirectGuard* redirects = nullptr;
        QList<QSslCertificate> extraCaCertificates; // trusted besides the system's
        std::chrono::milliseconds timeout = kTransferTimeout;
        std::int64_t sizeLimit = kMaxPageBytes;
        QIODevice* sink = nullptr; // nullptr: the body goes into memory
        std::chrono::milliseconds headerDeadline = TransferLimits{}.headerDeadline;
        std::chrono::milliseconds deadline = TransferLimits{}.pageDeadline;
        std::int64_t readBufferBytes = kReadBufferBytes;
    };

    explicit HttpTransfer(Options options, QObject* parent = nullptr);
    ~HttpTransfer() override;

    // Starts the request; a refused address ends it at once (isFinished() is then true).
    void start(const QString& address);
    // Ends the running request with `error` as its failure text.
    void abort(const QString& error);

    bool isFinished() const { return m_finished; }
    // The failure text when the request ended without an HTTP answer (network, TLS, timeout,
    // size, redirects, cancel); empty when the server answered.
    const QString& error() const { return m_error; }
    int status() const { return m_status; }
    const QString& reason() const { return m_reason; }
    const QByteArray& body() const { return m_body; }

signals:
    // Bytes of the final answer received so far, and its length (-1 when not announced).
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void get(const QUrl& url);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void finish(const QString& error);
    bool isRedirect() const;
    bool take(const QByteArray& block);

    Options m_options;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QTimer m_headerTimer;
    QTimer m_deadlineTimer;
    QByteArray m_body;
    QString m_error;
    QString m_reason;
    int m_status = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    bool m_finished = false;
};

} // namespace kelvarin::shell::update

#pragma once

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <utility>

namespace kelvarin::shell::update::test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test-only CA that signed the server's certificate for 127.0.0.1.
inline QList<QSslCertificate> testCa() {
    return QSslCertificate::fromData(readAll(QStringLiteral(KELVARIN_UPDATE_CERTS "/test-ca.pem")));
}

// A small HTTPS server on 127.0.0.1 in the test's own thread: one answer per connection, by path.
class TestServer : public QObject {
public:
    struct Answer {
        static Answer reply(int status, QByteArray reason, QByteArray body) {
            Answer a;
            a.status = status;
            a.reason = std::move(reason);
            a.body = std::move(body);
            return a;
        }
        static Answer stalled() {
            Answer a;
            a.stall = true;
            return a;
        }

        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        bool sendLength = true;
        bool stall = false;        // never answer
        qsizetype stallAfter = -1; // send this many body bytes, then nothing more
        QByteArray trickle;        // after the head, this every 20 ms for ever (the body never ends)
        bool endlessHeaders = false; // the status line, then a header line every 20 ms for ever
    };

    TestServer() {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(
            QSslCertificate(readAll(QStringLiteral(KELVARIN_UPDATE_CERTS "/server.pem")), QSsl::Pem));
        tls.setPrivateKey(
            QSslKey(readAll(QStringLiteral(KELVARIN_UPDATE_CERTS "/server.key")), QSsl::Ec, QSsl::Pem));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void set(const QString& path, Answer answer) { m_answers[path] = std::move(answer); }
    void page(const QString& path, const QByteArray& body) { set(path, Answer::reply(200, "OK", body)); }
    void redirect(const QString& path, const QByteArray& location) {
        Answer a = Answer::reply(302, "Found", "moved");
        a.headers = {{"Location", location}};
        set(path, a);
    }

    QStringList requests; // paths, in order

private:
    void accept(QTcpSocket* socket) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& buffer = m_buffers[socket];
            buffer += socket->readAll();
            if (!buffer.contains("\r\n\r\n") || m_answered.contains(socket))
                return;
            m_answered << socket;
            const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
            const QString target = QString::fromLatin1(requestLine.value(1));
            const QString path = target.left(target.indexOf(QLatin1Char('?')));
            requests << path;
            answer(socket, m_answers.value(path, Answer::reply(404, "Not Found", "no such page")));
        });
    }

    void answer(QTcpSocket* socket, const Answer& a) {
        if (a.stall)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " " + a.reason + "\r\n";
        if (a.endlessHeaders) {
            socket->write(head);
            sendForEver(socket, "X-Filler: " + QByteArray(1000, 'x') + "\r\n");
            return;
        }
        for (const auto& [name, value] : a.headers)
            head += name + ": " + value + "\r\n";
        if (a.sendLength)
            head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (!a.trickle.isEmpty()) {
            sendForEver(socket, a.trickle);
            return;
        }
        if (a.stallAfter >= 0) {
            socket->write(a.body.left(a.stallAfter));
            return;
        }
        socket->write(a.body);
        socket->disconnectFromHost();
    }

    void sendForEver(QTcpSocket* socket, const QByteArray& piece) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, piece] { socket->write(piece); });
        timer->start(20);
    }

    QSslServer m_server;
    QMap<QString, Answer> m_answers;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QTcpSocket*> m_answered;
};

} // namespace kelvarin::shell::update::test

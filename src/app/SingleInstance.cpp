#include "SingleInstance.h"

#include "LocalPath.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvarin::app {

namespace {
// One request line: "raise", or "open " and the document's path percent-encoded (a path may
// hold any byte but NUL, line breaks included). The running copy answers "ok"; the later start,
// still waiting, confirms with "go", and only then does the running copy act. A request whose
// sender gave up before the answer (the running copy was stopped, or slow) is dropped.
const QByteArray kRaise = "raise\n";
const QByteArray kOpen = "open ";
const QByteArray kAnswer = "ok\n";
const QByteArray kConfirm = "go\n";
// Longest request line read: a path of PATH_MAX bytes, each percent-encoded.
constexpr qint64 kMaxRequest = 3 * 4096 + 16;
// How long an answered request waits for its confirmation before it is dropped.
constexpr int kConfirmTimeoutMs = 5000;

QByteArray request(const QString& document) {
    if (document.isEmpty())
        return kRaise;
    return kOpen + QByteArray::fromStdString(pathBytes(document)).toPercentEncoding("/") + '\n';
}

void sayOnStandardError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Why folder may not hold the lock and the socket: another user could then hold the lock (and
// so block every start) or read the paths handed over. Empty when it is a directory of this
// user's that nobody else may enter, and when it is no directory at all (the lock then fails).
QString privacyFault(const QString& folder) {
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return {};
    if (info.st_uid != ::getuid())
        return QStringLiteral("belongs to another user");
    if ((info.st_mode & 077) != 0)
        return QStringLiteral("is open to other users (mode %1)").arg(info.st_mode & 0777, 3, 8, QLatin1Char('0'));
    return {};
}

bool isDirectory(const QString& folder) {
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

SingleInstance::SingleInstance(QString folder, QString name, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_name(std::move(name)), m_lock(lockPath()) {
    // The lock lives as long as the copy: its age says nothing, only whether its process is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultFolder() {
    return privateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

QString SingleInstance::privateFolder(const QString& runtime, const QString& temporary) {
    if (QDir::isAbsolutePath(runtime) && isDirectory(runtime) && privacyFault(runtime).isEmpty())
        return runtime;
    const QString own = temporary + QStringLiteral("/kelvarin-%1").arg(::getuid());
    // Fails when it exists already; start() checks whose it is before using it.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return own;
}

QString SingleInstance::defaultName() {
    return QStringLiteral("Kelvarin-%1").arg(::getuid());
}

std::optional<qint64> SingleInstance::ownerProcess() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application) && pid > 0)
        return pid;
    return std::nullopt;
}

SingleInstance::Result SingleInstance::start(int answerTimeoutMs, const QString& document) {
    m_folderFault = privacyFault(m_folder);
    if (!m_folderFault.isEmpty())
        return Result::Unguarded;
    if (m_lock.tryLock(0)) {
        listen();
        return Result::First;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return Result::Unguarded;
    if (askRunningCopy(answerTimeoutMs, document))
        return Result::Second;
    // The running copy may have ended while we asked. A lock file that still names no process
    // was left half-written by a crash; Qt removes it only when no process holds it.
    if (!ownerProcess())
        m_lock.removeStaleLockFile();
    if (m_lock.tryLock(0)) {
        listen();
        return Result::First;
    }
    return Result::Unanswered;
}

bool SingleInstance::askRunningCopy(int timeoutMs, const QString& document) const {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // A copy that has just taken the lock may not listen yet: try again until the deadline.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(request(document));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && !deadline.hasExpired() &&
           socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    if (!reply.startsWith(kAnswer))
        return false;
    // Still waiting: the request is ours to confirm. Past this point it is handed over.
    socket.write(kConfirm);
    return socket.waitForBytesWritten(kConfirmTimeoutMs);
}

void SingleInstance::listen() {
    // The lock is ours, so a socket file under the name is left over from a copy that is gone.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        // Still the running copy; later starts will end without being able to raise it.
        sayOnStandardError(QStringLiteral("Kelvarin: cannot listen on %1 (%2); a second start cannot bring "
                                          "this window to the front.")
                               .arg(socketPath(), m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::serve);
}

void SingleInstance::serve() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that neither finishes its request nor confirms it is not waited for.
        QTimer::singleShot(kConfirmTimeoutMs, socket, [socket] { socket->abort(); });
        // The request answered and waiting for its confirmation: "raise" or the document.
        auto answered = std::make_shared<std::optional<QString>>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, answered] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kMaxRequest);
                if (!answered->has_value()) {
                    const bool open = line.startsWith(kOpen) && line.endsWith('\n');
                    if (line != kRaise && !open) {
                        socket->disconnectFromServer();
                        return;
                    }
                    *answered = open ? pathFromBytes(QByteArray::fromPercentEncoding(
                                           line.mid(kOpen.size()).chopped(1)))
                                     : QString();
                    socket->write(kAnswer);
                    socket->flush();
                    continue;
                }
                const QString path = **answered;
                socket->disconnectFromServer();
                if (line == kConfirm) {
                    // Acted on once the connection is done with: opening a document may show a
                    // message, whose nested event loop would free the socket under this slot.
                    QMetaObject::invokeMethod(
                        this,
                        [this, path] {
                            if (!path.isEmpty())
                                emit documentRequested(path);
                            emit raiseRequested();
                        },
                        Qt::QueuedConnection);
                }
                return;
            }
            if (socket->bytesAvailable() > kMaxRequest)
                socket->disconnectFromServer();
        });
    }
}

std::optional<int> endOfStart(SingleInstance::Result result, const SingleInstance& instance) {
    switch (result) {
    case SingleInstance::Result::First:
        return std::nullopt;
    case SingleInstance::Result::Second:
        return 0;
    case SingleInstance::Result::Unguarded:
        if (!instance.folderFault().isEmpty()) {
            sayOnStandardError(QStringLiteral("Kelvarin: the folder %1 %2, so it cannot hold the lock "
                                              "safely and a second copy cannot be prevented; starting anyway.")
                                   .arg(instance.folder(), instance.folderFault()));
            return std::nullopt;
        }
        sayOnStandardError(
            QStringLiteral("Kelvarin: cannot create the lock file %1, so a second copy cannot be "
                           "prevented; starting anyway.")
                .arg(instance.lockPath()));
        return std::nullopt;
    case SingleInstance::Result::Unanswered: {
        const auto pid = instance.ownerProcess();
        const QString who =
            pid ? QStringLiteral("Kelvarin (process %1)").arg(*pid) : QStringLiteral("Kelvarin");
        sayOnStandardError(
            QStringLiteral("%1 is already running but did not answer the request to come to the "
                           "front, so this copy ends without opening a window. If the running "
                           "copy has stopped responding, end it and start Kelvarin again.")
                .arg(who));
        return 1;
    }
    }
    return std::nullopt;
}

} // namespace kelvarin::app

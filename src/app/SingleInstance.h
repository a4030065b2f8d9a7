#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

namespace kelvarin::app {

// Only one copy per user. The copy that holds the lock file "<folder>/<name>.lock" is the
// running copy; a lock whose process is gone is stale and taken over. The local socket
// "<folder>/<name>.socket" only carries a later start's request to bring the running copy to
// the front, with the document that start was asked to open: a running copy that does not
// answer still owns the instance. When no lock can be had at all (the folder is missing or not
// writable) or the folder is not private to the user, the copy runs unguarded.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Result {
        First,      // this copy holds the lock
        Second,     // the running copy answered and was asked to come to the front
        Unanswered, // a running copy holds the lock but did not answer in time
        Unguarded,  // no lock could be had, or the folder is not private: run anyway
    };

    explicit SingleInstance(QString folder = defaultFolder(), QString name = defaultName(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // document: a path a later start hands to the running copy (empty: only bring it forward).
    Result start(int answerTimeoutMs = 2000, const QString& document = {});

    QString lockPath() const { return m_folder + QStringLiteral("/") + m_name + QStringLiteral(".lock"); }
    QString socketPath() const { return m_folder + QStringLiteral("/") + m_name + QStringLiteral(".socket"); }
    // The running copy's process id, when the lock file names one.
    std::optional<qint64> ownerProcess() const;

    QString folder() const { return m_folder; }
    // Why start() would not use the folder (another user's, open to others, a link); empty when
    // it is private to this user.
    QString folderFault() const { return m_folderFault; }

    // The user's runtime folder; a folder of the user's own in the temporary folder when the
    // system gives none.
    static QString defaultFolder();
    // runtime when it is a private folder of this user's; else "<temporary>/kelvarin-<uid>",
    // created with mode 700 when missing (start() refuses it when it is not this user's).
    static QString privateFolder(const QString& runtime, const QString& temporary);
    // "Kelvarin-" and the user's id: one copy per user even in a shared temporary folder.
    static QString defaultName();

signals:
    // A later start asked this copy to open a document; raiseRequested follows.
    void documentRequested(const QString& path);
    // A later start asked this copy to restore its window and bring it to the front.
    void raiseRequested();

private:
    bool askRunningCopy(int timeoutMs, const QString& document) const;
    void listen();
    void serve();

    QString m_folder;
    QString m_name;
    QString m_folderFault;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

// The exit status of a start that must end without a window (Second: 0; Unanswered: 1, after
// saying why on standard error); nothing when this copy runs on (First; Unguarded, after a
// warning on standard error).
std::optional<int> endOfStart(SingleInstance::Result result, const SingleInstance& instance);

} // namespace kelvarin::app

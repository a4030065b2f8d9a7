#include "support/GuiTest.h"
#include "app/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using kelvarin::app::SingleInstance;

namespace {

// One run of the helper in a lock folder of the test's own.
struct Copy {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    explicit Copy(const QString& folder, int timeoutMs = 5000, const QByteArray& document = {}) {
        QStringList arguments{folder, QString::number(timeoutMs)};
        if (!document.isEmpty())
            arguments << QString::fromLatin1(document.toPercentEncoding("/"));
        process->start(KELVARIN_INSTANCE_HELPER, arguments);
    }
    ~Copy() {
        if (process->state() != QProcess::NotRunning) {
            ::kill(pid_t(process->processId()), SIGCONT); // in case a test left it stopped
            process->closeWriteChannel();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
    QString line(int timeoutMs = 10000) {
        while (!process->canReadLine())
            if (!process->waitForReadyRead(timeoutMs))
                return "(no answer)";
        return QString::fromLatin1(process->readLine()).trimmed();
    }
    QString errorLine(int timeoutMs = 10000) {
        process->setReadChannel(QProcess::StandardError);
        QString text = line(timeoutMs);
        process->setReadChannel(QProcess::StandardOutput);
        return text;
    }
    // Waits for the copy to end on its own; its exit status, -1 when it did not end.
    int ended() {
        if (!process->waitForFinished(5000) || process->exitStatus() != QProcess::NormalExit)
            return -1;
        return process->exitCode();
    }
    void signal(int number) { QCOMPARE(::kill(pid_t(process->processId()), number), 0); }
};

QString lockIn(const QTemporaryDir& dir) {
    return SingleInstance(dir.path()).lockPath();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartRaisesTheFirstAndEnds();
    void aSecondStartHandsItsDocumentToTheFirst_data();
    void aSecondStartHandsItsDocumentToTheFirst();
    void anOverlongRequestIsRefused();
    void aLockLeftByAKilledCopyIsTakenOver();
    void aHalfWrittenLockIsTakenOver();
    void aCleanEndFreesTheLock();
    void aStoppedCopyKeepsTheInstanceAndTheSecondStartSaysWhy();
    void aRequestItsSenderGaveUpOnIsDropped();
    void anOldLockOfARunningCopyIsNotStale();
    void aSilentSocketWithoutTheLockIsNoRunningCopy();
    void withoutALockTheCopyRunsUnguarded_data();
    void withoutALockTheCopyRunsUnguarded();
    void aFolderOthersCanUseIsRefused_data();
    void aFolderOthersCanUseIsRefused();
    void theDefaultFolderIsPrivate_data();
    void theDefaultFolderIsPrivate();
};

void SingleInstanceTest::aSecondStartRaisesTheFirstAndEnds() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    Copy second(dir.path());
    QCOMPARE(second.line(), QString("second"));
    QCOMPARE(second.ended(), 0);
    QCOMPARE(QString::fromLocal8Bit(second.process->readAllStandardError()), QString());
    QCOMPARE(first.line(), QString("raised"));
    Copy third(dir.path());
    QCOMPARE(third.line(), QString("second"));
    QCOMPARE(first.line(), QString("raised"));
}

void SingleInstanceTest::aSecondStartHandsItsDocumentToTheFirst_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("shown"); // as the helper prints it, blanks kept
    QTest::newRow("plain path") << QByteArray("/home/ann/Elm Street.zlk")
                                << "/home/ann/Elm Street.zlk";
    QTest::newRow("line break, percent sign and non-ASCII letters")
        << QByteArray("/h/a\nb 100%/Stra\xC3\x9F"
                      "e.zlk")
        << "/h/a%0Ab 100%25/Stra%C3%9Fe.zlk";
    QTest::newRow("a name that is not UTF-8 keeps its bytes")
        << QByteArray("/h/caf\xE9 \xFF\xC3.zlk") << "/h/caf%E9 %FF%C3.zlk";
}

void SingleInstanceTest::aSecondStartHandsItsDocumentToTheFirst() {
    QFETCH(QByteArray, document);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    Copy second(dir.path(), 5000, document);
    QCOMPARE(second.line(), QString("second"));
    QCOMPARE(second.ended(), 0);
    QCOMPARE(first.line(), "open " + shown);
    QCOMPARE(first.line(), QString("raised"));
}

void SingleInstanceTest::anOverlongRequestIsRefused() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    QLocalSocket socket;
    socket.connectToServer(SingleInstance(dir.path()).socketPath());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("open /" + QByteArray(64 * 1024, 'x'));
    QVERIFY(socket.waitForBytesWritten(5000));
    QVERIFY(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(5000));
    // Still serving, and nothing was opened.
    Copy second(dir.path());
    QCOMPARE(second.line(), QString("second"));
    QCOMPARE(first.line(), QString("raised"));
}

void SingleInstanceTest::aLockLeftByAKilledCopyIsTakenOver() {
    QTemporaryDir dir;
    {
        Copy killed(dir.path());
        QCOMPARE(killed.line(), QString("first"));
        killed.signal(SIGKILL); // no clean-up: the lock file and the socket file stay behind
        QVERIFY(killed.process->waitForFinished(5000));
    }
    QVERIFY(QFileInfo::exists(lockIn(dir)));
    Copy next(dir.path());
    QCOMPARE(next.line(), QString("first"));
    Copy after(dir.path());
    QCOMPARE(after.line(), QString("second"));
    QCOMPARE(next.line(), QString("raised"));
}

void SingleInstanceTest::aHalfWrittenLockIsTakenOver() {
    // A crash between creating the lock file and writing the process id into it.
    QTemporaryDir dir;
    QFile empty(lockIn(dir));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    Copy next(dir.path(), 300);
    QCOMPARE(next.line(), QString("first"));
    Copy after(dir.path());
    QCOMPARE(after.line(), QString("second"));
}

void SingleInstanceTest::aCleanEndFreesTheLock() {
    QTemporaryDir dir;
    {
        Copy ended(dir.path());
        QCOMPARE(ended.line(), QString("first"));
    }
    QVERIFY(!QFileInfo::exists(lockIn(dir)));
    Copy next(dir.path());
    QCOMPARE(next.line(), QString("first"));
}

void SingleInstanceTest::aStoppedCopyKeepsTheInstanceAndTheSecondStartSaysWhy() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    first.signal(SIGSTOP);

    Copy second(dir.path(), 300);
    QCOMPARE(second.line(), QString("unanswered"));
    QCOMPARE(second.ended(), 1);
    const QString why = QString::fromLocal8Bit(second.process->readAllStandardError());
    QCOMPARE(why, QStringLiteral(
                      "Kelvarin (process %1) is already running but did not answer the request to come "
                      "to the front, so this copy ends without opening a window. If the running copy has "
                      "stopped responding, end it and start Kelvarin again.\n")
                      .arg(first.process->processId()));

    // Running again, the first copy still owns the instance.
    first.signal(SIGCONT);
    Copy third(dir.path());
    QCOMPARE(third.line(), QString("second"));
    QCOMPARE(third.ended(), 0);
    QCOMPARE(first.line(), QString("raised"));
}

void SingleInstanceTest::aRequestItsSenderGaveUpOnIsDropped() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    first.signal(SIGSTOP);
    Copy gaveUp(dir.path(), 300, "/h/late.zlk");
    QCOMPARE(gaveUp.line(), QString("unanswered"));
    QCOMPARE(gaveUp.ended(), 1);

    // Running again, the first copy serves the next start but not the one that ended.
    first.signal(SIGCONT);
    Copy next(dir.path());
    QCOMPARE(next.line(), QString("second"));
    QCOMPARE(first.line(), QString("raised"));
    QVERIFY(!first.process->waitForReadyRead(300));
    QCOMPARE(first.process->readAllStandardOutput(), QByteArray());
}

void SingleInstanceTest::anOldLockOfARunningCopyIsNotStale() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QCOMPARE(first.line(), QString("first"));
    QFile lock(lockIn(dir));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lock.close();
    Copy second(dir.path());
    QCOMPARE(second.line(), QString("second"));
    QCOMPARE(first.line(), QString("raised"));
}

void SingleInstanceTest::aSilentSocketWithoutTheLockIsNoRunningCopy() {
    QTemporaryDir dir;
    QLocalServer silent; // accepts connections but never answers
    QVERIFY(silent.listen(SingleInstance(dir.path()).socketPath()));
    Copy next(dir.path(), 300);
    QCOMPARE(next.line(), QString("first"));
    Copy after(dir.path());
    QCOMPARE(after.line(), QString("second"));
}

void SingleInstanceTest::withoutALockTheCopyRunsUnguarded_data() {
    QTest::addColumn<QString>("folder"); // below the test's temporary folder
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("missing folder") << "no-such-folder" << false;
    QTest::newRow("a file where the folder should be") << "a-file" << true;
}

void SingleInstanceTest::withoutALockTheCopyRunsUnguarded() {
    QFETCH(QString, folder);
    QFETCH(bool, folderIsAFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(folder);
    if (folderIsAFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Copy copy(path);
    QCOMPARE(copy.line(), QString("unguarded"));
    QCOMPARE(copy.process->state(), QProcess::Running); // it runs anyway
    QCOMPARE(copy.errorLine(),
             QStringLiteral("Kelvarin: cannot create the lock file %1/Kelvarin-%2.lock, so a second "
                            "copy cannot be prevented; starting anyway.")
                 .arg(path)
                 .arg(::getuid()));
}

void SingleInstanceTest::aFolderOthersCanUseIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    QTest::newRow("open to other users") << "mode 777" << "is open to other users (mode 777)";
    QTest::newRow("readable by the group") << "mode 750" << "is open to other users (mode 750)";
    QTest::newRow("a symbolic link to a private folder") << "link" << "is a symbolic link";
    QTest::newRow("another user's") << "owner" << "belongs to another user";
}

void SingleInstanceTest::aFolderOthersCanUseIsRefused() {
    // Another user could hold the lock there to block every start, or read the documents handed over.
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QString folder = dir.filePath("lock");
    QVERIFY(QDir().mkdir(folder));
    if (kind.startsWith("mode"))
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), kind.mid(5).toUInt(nullptr, 8)), 0);
    if (kind == "link") {
        folder = dir.filePath("link");
        QVERIFY(QFile::link(dir.filePath("lock"), folder));
    }
    if (kind == "owner") {
        if (::getuid() != 0)
            QSKIP("giving the folder to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    }
    Copy copy(folder);
    QCOMPARE(copy.line(), QString("unguarded"));
    QCOMPARE(copy.errorLine(), QStringLiteral("Kelvarin: the folder %1 %2, so it cannot hold the lock safely "
                                              "and a second copy cannot be prevented; starting anyway.")
                                   .arg(folder, fault));
    QVERIFY(QDir(dir.filePath("lock")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void SingleInstanceTest::theDefaultFolderIsPrivate_data() {
    QTest::addColumn<QString>("runtime"); // "private" or "open": a folder made so; else as given
    QTest::addColumn<bool>("runtimeTaken");
    QTest::newRow("the runtime folder when private") << "private" << true;
    QTest::newRow("no runtime folder") << "" << false;
    QTest::newRow("a runtime folder open to others") << "open" << false;
    QTest::newRow("a relative runtime folder") << "run" << false;
    QTest::newRow("a missing runtime folder") << "/no/such/runtime" << false;
}

void SingleInstanceTest::theDefaultFolderIsPrivate() {
    QFETCH(QString, runtime);
    QFETCH(bool, runtimeTaken);
    QTemporaryDir dir;
    const QString temporary = dir.filePath("tmp");
    QVERIFY(QDir().mkdir(temporary));
    QVERIFY(::chmod(QFile::encodeName(temporary).constData(), 01777) == 0);
    if (runtime == "private" || runtime == "open") {
        const QString made = dir.filePath(runtime);
        QVERIFY(QDir().mkdir(made));
        QVERIFY(::chmod(QFile::encodeName(made).constData(), runtime == "open" ? 0755 : 0700) == 0);
        runtime = made;
    }
    const QString folder = SingleInstance::privateFolder(runtime, temporary);
    QCOMPARE(folder, runtimeTaken ? runtime : temporary + QStringLiteral("/kelvarin-%1").arg(::getuid()));
    QFileInfo info(folder);
    QVERIFY(info.isDir());
    QCOMPARE(info.ownerId(), ::getuid());
    QCOMPARE(info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                    QFile::WriteUser | QFile::ExeUser),
             QFile::Permissions());
    Copy copy(folder);
    QCOMPARE(copy.line(), QString("first"));
}

KELVARIN_GUI_TEST(SingleInstanceTest)
#include "SingleInstanceTest.moc"

#include "support/GuiTest.h"
#include "app/DesktopIntegration.h"
#include "app/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

using namespace kelvarin::app;

namespace {
// UTF-16 code units as they are, lone surrogates included.
QString units(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}
} // namespace

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QString kEntry = QStringLiteral("applications/com.larkmoor.Kelvarin.desktop");

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private slots:
    void theDocumentArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("document");
        QTest::newRow("no argument") << QStringList{"kelvarin"} << "";
        QTest::newRow("an empty argument") << QStringList{"kelvarin", ""} << "";
        QTest::newRow("absolute path") << QStringList{"kelvarin", "/h/Elm Street.zlk"} << "/h/Elm Street.zlk";
        QTest::newRow("relative path from the working folder")
            << QStringList{"kelvarin", "../docs/./a.zlk"} << "/work/docs/a.zlk";
        QTest::newRow("file URL") << QStringList{"kelvarin", "file:///h/Elm%20Street.zlk"}
                                  << "/h/Elm Street.zlk";
        QTest::newRow("file URL of a name that is not UTF-8")
            << QStringList{"kelvarin", "file:///h/caf%E9.zlk"} << pathFromBytes("/h/caf\xE9.zlk");
        QTest::newRow("only the first of several")
            << QStringList{"kelvarin", "/h/a.zlk", "/h/b.zlk"} << "/h/a.zlk";
    }
    void theDocumentArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, document);
        QCOMPARE(documentArgument(arguments, QStringLiteral("/work/here")), document);
    }

    void aPathKeepsItsBytesThroughText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // as the window holds it
        QTest::newRow("UTF-8 as it is") << QByteArray("/h/Stra\xC3\x9F" "e \xF0\x9F\x8F\xA0.zlk")
                                        << QString::fromUtf8("/h/Stra\xC3\x9F" "e \xF0\x9F\x8F\xA0.zlk");
        QTest::newRow("a stray Latin-1 byte") << QByteArray("/h/caf\xE9.zlk")
                                              << units(u"/h/caf\xDCE9.zlk");
        QTest::newRow("a sequence cut short at the end") << QByteArray("/h/a\xE2\x82")
                                                         << units(u"/h/a\xDCE2\xDC82");
        QTest::newRow("an overlong slash") << QByteArray("/h/\xC0\xAF") << units(u"/h/\xDCC0\xDCAF");
        QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB3\xA9")
                                              << units(u"\xDCED\xDCB3\xDCA9");
    }
    void aPathKeepsItsBytesThroughText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(pathFromBytes(bytes), text);
        QCOMPARE(QByteArray::fromStdString(pathBytes(text)), bytes);
    }

    void theExecLineQuotesWhatTheLauncherWouldSplit_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/home/ann/kelvarin/build/src/app/kelvarin"
                               << "/home/ann/kelvarin/build/src/app/kelvarin %f";
        QTest::newRow("blank") << "/home/ann/my builds/kelvarin"
                               << "\"/home/ann/my builds/kelvarin\" %f";
        QTest::newRow("quote, dollar, backquote, backslash")
            << "/h/a\"b$c`d\\e/kelvarin"
            << "\"/h/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/kelvarin\" %f";
        QTest::newRow("percent") << "/h/100%/kelvarin"
                                 << "\"/h/100%%/kelvarin\" %f";
        QTest::newRow("line break: cannot be launched") << "/h/a\nb/kelvarin"
                                                        << "";
    }
    void theExecLineQuotesWhatTheLauncherWouldSplit() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(execLine(program), exec);
    }

    void aBuildTreeCopyRegistersForTheUserOnce() {
        QTemporaryDir home;
        const QString program = QStringLiteral("/home/ann/my builds/kelvarin");
        const QStringList written = registerForUser(home.path(), program);
        QVERIFY(written.contains(home.filePath(kEntry)));
        QVERIFY(written.contains(home.filePath(QStringLiteral("mime/packages/com.larkmoor.Kelvarin.xml"))));
        QVERIFY(written.contains(
            home.filePath(QStringLiteral("icons/hicolor/48x48/apps/com.larkmoor.Kelvarin.png"))));
        QVERIFY(written.contains(
            home.filePath(QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-kelvarin.svg"))));

        const QByteArray entry = fileBytes(home.filePath(kEntry));
        QVERIFY(entry.contains("\nExec=\"/home/ann/my builds/kelvarin\" %f\n"));
        QVERIFY(entry.contains("\nMimeType=application/x-kelvarin;\n"));
        QVERIFY(fileBytes(home.filePath(QStringLiteral("mime/packages/com.larkmoor.Kelvarin.xml")))
                    .contains("<glob pattern=\"*.zlk\"/>"));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validator.isEmpty()) {
            QProcess check;
            check.start(validator, {home.filePath(kEntry)});
            QVERIFY(check.waitForFinished(10000));
            QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
        }

        // The next start finds everything in place and writes nothing.
        QCOMPARE(registerForUser(home.path(), program), QStringList());
        // A moved build tree updates the launcher only.
        QCOMPARE(registerForUser(home.path(), QStringLiteral("/elsewhere/kelvarin")),
                 QStringList{home.filePath(kEntry)});
    }

    void aRefusedRegistrationIsQuiet() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeFile(notAFolder, "x"));
        QCOMPARE(registerForUser(notAFolder, QStringLiteral("/h/kelvarin")), QStringList());
        QCOMPARE(registerForUser(QString(), QStringLiteral("/h/kelvarin")), QStringList());
    }

    void anInstalledCopyIsKnownByItsLauncher() {
        QTemporaryDir prefix;
        const QString program = prefix.filePath(QStringLiteral("bin/kelvarin"));
        QVERIFY(writeFile(program, "#!/bin/sh\n"));
        QVERIFY(!isInstalledCopy(program));
        QVERIFY(writeFile(prefix.filePath(QStringLiteral("share/") + kEntry), "[Desktop Entry]\n"));
        QVERIFY(isInstalledCopy(program));
    }

    void anInstalledCopyRemovesOnlyABuildTreeLauncher() {
        QTemporaryDir home;
        registerForUser(home.path(), QStringLiteral("/h/build/kelvarin"));
        QVERIFY(removeBuildTreeEntry(home.path()));
        QVERIFY(!QFileInfo::exists(home.filePath(kEntry)));

        // A launcher the user wrote is theirs.
        QVERIFY(writeFile(home.filePath(kEntry), "[Desktop Entry]\nExec=/opt/mine/kelvarin %f\n"));
        QVERIFY(!removeBuildTreeEntry(home.path()));
        QVERIFY(QFileInfo::exists(home.filePath(kEntry)));
    }

    void theWindowIconHasTheDrawnSizes() {
        const QList<QSize> sizes = programIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(256, 256)));
    }
};

KELVARIN_GUI_TEST(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"

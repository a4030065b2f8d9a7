#include "support/GuiTest.h"
#include "app/RecentFilesFeature.h"

#include "RecordingUi.h"
#include "app/DesktopIntegration.h"
#include "app/Features.h"
#include "app/LocalPath.h"
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "app/SingleInstance.h"
#include "workspace/DefaultsFile.h"

#include <QDialog>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvarin;

namespace {

// A started window whose ZELK.INI and documents live in a temporary folder.
struct Fixture {
    QTemporaryDir folder;
    app::test::RecordingUi ui;
    std::unique_ptr<app::MainWindow> window =
        std::make_unique<app::MainWindow>(workspace::RegionalSettings::unitedStates());
    workspace::Workspace& ws = window->workspace();

    explicit Fixture(const QByteArray& ini = {}) {
        window->uiPort().setMessageFunction(app::test::recordInto(ui));
        app::installFeatures(*window);
        if (!ini.isEmpty()) {
            QFile file(iniPath());
            if (file.open(QIODevice::WriteOnly))
                file.write(ini);
        }
        window->session().start(workspace::DefaultsFile(iniPath().toStdString(), ws.regional()), {2026, 12});
        window->hooks().startup.restoreRecentFiles();
    }
    QString iniPath() const { return folder.filePath(QStringLiteral("ZELK.INI")); }
    QByteArray ini() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::string document(const char* name, double loanAmount) {
        ws.field("edtLA").writeFloat(loanAmount);
        const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
        window->session().documents().saveDocument(path);
        return path;
    }
    double loanAmount() { return ws.field("edtLA").readFloat(); }
    QMenu* reopen() const { return window->findChild<QMenu*>(QStringLiteral("mnuFileReopen")); }
    QStringList captions() const {
        QStringList texts;
        for (QAction* entry : reopen()->actions())
            texts << entry->text();
        return texts;
    }
    app::RecentFilesFeature& feature() { return *app::recentFilesOf(*window); }
};

} // namespace

class RecentFilesFeatureTest : public QObject {
    Q_OBJECT

private slots:
    void theReopenMenuShowsTheRestoredListAndState() {
        Fixture f("[MRU]\r\nmnuFileReopen.Enabled=False\r\n[MRU.mnuFileReopenMRU.Items]\r\nCount=2\r\n"
                  "Item0=/h/Elm Street.zlk\r\nItem1=/h/Salt & Pepper.zlk\r\n");
        QCOMPARE(f.captions(), (QStringList{"&1 /h/Elm Street.zlk", "&2 /h/Salt && Pepper.zlk"}));
        QVERIFY(!f.reopen()->menuAction()->isEnabled());
        QVERIFY(f.window->menus().action("mnuFileClearHistory")->isEnabled());
    }

    void choosingAnEntryReopensItAndMovesItUp() {
        Fixture f;
        const std::string a = f.document("a.zlk", 1000);
        const std::string b = f.document("b.zlk", 2000);
        QCOMPARE(f.captions(),
                 (QStringList{QString::fromStdString("&1 " + b), QString::fromStdString("&2 " + a)}));
        f.reopen()->actions().at(1)->trigger();
        QCOMPARE(f.loanAmount(), 1000.0);
        QCOMPARE(f.window->windowTitle(), QString("Kelvarin, 2.1.00 - a.zlk"));
        QCOMPARE(f.captions(),
                 (QStringList{QString::fromStdString("&1 " + a), QString::fromStdString("&2 " + b)}));
        QVERIFY(f.ui.messages.empty());
    }

    void clearHistoryThenCloseLeavesAnEmptyDisabledMenuForTheNextStart() {
        {
            Fixture f("[MRU.mnuFileReopenMRU.Items]\r\nCount=1\r\nItem0=/h/a.zlk\r\n");
            f.window->menus().action("mnuFileClearHistory")->trigger();
            QVERIFY(f.captions().isEmpty());
            QVERIFY(!f.reopen()->menuAction()->isEnabled());
            QVERIFY(f.window->close());
            const QByteArray ini = f.ini();
            QVERIFY(!ini.contains("Item0"));
            QVERIFY(ini.contains("mnuFileReopen.Enabled=False"));
            // The next start restores the same.
            Fixture next(ini);
            QVERIFY(next.captions().isEmpty());
            QVERIFY(!next.reopen()->menuAction()->isEnabled());
        }
    }

    void aRequestedDocumentOpensAndWaitsForAModalWindow() {
        Fixture f;
        const std::string a = f.document("a.zlk", 1000);
        f.window->hooks().file.closeDocument();
        QCOMPARE(f.loanAmount(), 0.0);

        QDialog modal;
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        f.feature().openRequested(QString::fromStdString(a));
        QTest::qWait(100);
        QCOMPARE(f.loanAmount(), 0.0); // not under the open dialog
        modal.close();
        QTRY_COMPARE(f.loanAmount(), 1000.0);
        QCOMPARE(QString::fromStdString(f.ws.state().DocumentFileName), QString::fromStdString(a));
        QCOMPARE(f.captions().value(0), QString::fromStdString("&1 " + a));
    }

    void aSecondStartsDocumentThatShowsAMessageLeavesTheRunningCopyWhole() {
        Fixture f;
        // As a message box does: a nested event loop runs while the message shows, long enough for
        // the later start to end meanwhile.
        f.window->uiPort().setMessageFunction([&f](const app::MessageRequest& request) {
            QEventLoop box;
            QTimer::singleShot(300, &box, &QEventLoop::quit);
            box.exec();
            return f.ui.message(request.text, request.icon, request.buttons, request.caption);
        });
        const std::string good = f.document("good.zlk", 1000);
        f.window->hooks().file.closeDocument();
        QCOMPARE(f.loanAmount(), 0.0);
        const QString refused = f.folder.filePath("refused.zlk");
        QFile file(refused);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a document\r\n");
        file.close();

        QTemporaryDir lockFolder;
        app::SingleInstance instance(lockFolder.path());
        QCOMPARE(instance.start(), app::SingleInstance::Result::First);
        app::serveLaterStarts(instance, *f.window);
        const auto handOver = [&](const QString& path) {
            QProcess later;
            later.start(KELVARIN_INSTANCE_HELPER,
                        {lockFolder.path(), "5000", QString::fromLatin1(path.toUtf8().toPercentEncoding("/"))});
            // Served by this process's event loop, as the running copy serves it.
            for (int waited = 0; later.state() != QProcess::NotRunning && waited < 10000; waited += 20)
                QTest::qWait(20);
            return QString::fromLatin1(later.readAllStandardOutput()).trimmed();
        };

        QCOMPARE(handOver(f.folder.filePath("missing.zlk")), QString("second"));
        QTRY_COMPARE(f.ui.messages.size(), 1u);
        QCOMPARE(handOver(refused), QString("second"));
        QTRY_COMPARE(f.ui.messages.size(), 2u);
        QCOMPARE(handOver(QString::fromStdString(good)), QString("second"));
        QTRY_COMPARE(f.loanAmount(), 1000.0);
        QCOMPARE(f.ws.state().DocumentFileName, good);
        QCOMPARE(f.ui.messages.size(), 2u);
        QTest::qWait(400); // the sockets of the three hand-overs are gone by now
        QCOMPARE(handOver(QString()), QString("second"));
    }

    void aDocumentWhoseNameIsNotUtf8OpensFromTheCommandLine() {
        Fixture f;
        const std::string name = f.folder.filePath("caf").toStdString() + "\xE9 \xFF.zlk";
        f.ws.field("edtLA").writeFloat(1000);
        f.window->session().documents().saveDocument(name);
        f.window->hooks().file.closeDocument();
        QCOMPARE(f.loanAmount(), 0.0);

        const char* argv[] = {"kelvarin", name.c_str()};
        f.feature().openRequested(app::documentArgument(app::commandLineArguments(2, argv), "/"));
        QCOMPARE(f.ui.messages.size(), 0u);
        QCOMPARE(f.loanAmount(), 1000.0);
        QCOMPARE(f.ws.state().DocumentFileName, name);
    }

    void aRequestedDocumentThatIsMissingIsReported() {
        Fixture f;
        const QString missing = f.folder.filePath(QStringLiteral("gone.zlk"));
        f.feature().openRequested(missing);
        QCOMPARE(f.ui.messages.size(), 1u);
        QCOMPARE(QString::fromStdString(f.ui.messages[0].text), "The file " + missing + " does not exist.");
        QVERIFY(f.captions().isEmpty());
    }
};

KELVARIN_GUI_TEST(RecentFilesFeatureTest)
#include "RecentFilesFeatureTest.moc"

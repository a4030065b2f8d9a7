#include "shell/update/WebFileInfo.h"

#include "TestServer.h"
#include "shell/update/UpdateWindows.h"
#include "shell/update/UpdateWizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

using namespace kelvarin;
using namespace kelvarin::shell::update;
using test::TestServer;
using workspace::MessageAnswer;

namespace {

// Records every message box and answers the questions from a queue (No when it runs dry).
class ScriptedUi : public workspace::UiPort {
public:
    struct Message {
        std::string caption;
        std::string text;
    };
    void focus(std::string_view) override {}
    MessageAnswer message(std::string_view text, workspace::MessageIcon, workspace::MessageButtons buttons,
                          std::string_view caption) override {
        messages.push_back({std::string(caption), std::string(text)});
        if (buttons != workspace::MessageButtons::YesNo)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::No;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setPrintingAvailable(bool) override {}
    void setBusy(bool) override {}
    void refresh() override {}

    QStringList texts() const {
        QStringList out;
        for (const auto& m : messages)
            out << QString::fromStdString(m.text);
        return out;
    }

    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;
};

class FakeDesktop : public UpdateDesktop {
public:
    std::optional<SaveChoice> chooseSaveFile(const QString& proposed, const QStringList& filters) override {
        proposedNames << proposed;
        offeredFilters = filters;
        return save;
    }
    bool openFile(const QString& path) override {
        opened << path;
        openedContents << test::readAll(path);
        return openWorks;
    }
    void showReadMe(const QString& text, const QFont&) override { readMes << text; }

    std::optional<SaveChoice> save;
    bool openWorks = true;
    QStringList proposedNames;
    QStringList offeredFilters;
    QStringList opened;
    QList<QByteArray> openedContents;
    QStringList readMes;
};

QByteArray productPage(const QByteArray& version, const QByteArray& downloadUrl = {},
                       const QByteArray& extra = {}) {
    QByteArray page = "<HTML><HEAD>\r\n"
                      "<META HTTP-EQUIV=\"name\" CONTENT=\"Kelvarin\">\r\n"
                      "<META HTTP-EQUIV=\"date\" CONTENT=\"Dec 3, 2002\">\r\n"
                      "<META HTTP-EQUIV=\"version\" CONTENT=\"" +
                      version + "\">\r\n";
    if (!downloadUrl.isEmpty())
        page += "<META HTTP-EQUIV=\"url\" CONTENT=\"" + downloadUrl + "\">\r\n";
    return page + extra + "</HEAD></HTML>\r\n";
}

QByteArray tag(const char* name, const QString& value) {
    return "<META HTTP-EQUIV=\"" + QByteArray(name) + "\" CONTENT=\"" + value.toLatin1() + "\">\r\n";
}

QByteArray bytes(qsizetype size) {
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>('a' + i % 26);
    return data;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Fixture {
    TestServer server;
    ScriptedUi ui;
    FakeDesktop desktop;
    TWebFileInfo info{ui, desktop};
    QTemporaryDir folder;

    Fixture() {
        info.CurrentVersion = "2.1.00";
        info.ProgramTitle = "Kelvarin";
        info.setExtraCaCertificates(test::testCa());
        info.setTransferTimeout(std::chrono::milliseconds(5000));
        info.setHomeURL(server.url("/zelk.htm").toStdString());
    }
    QString path(const QString& name) const { return folder.filePath(name); }
};

// Stands in for the main window: counts the close requests that reach its close steps.
class OwnerWindow : public QWidget {
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        event->accept();
    }
};

// Every label's text fits its label: nothing clipped in the fixed layouts.
void verifyLabelsFit(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden())
            continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
}

// With KELVARIN_UPDATE_SHOTS set to a folder, the windows are saved there as PNGs to look at.
void saveShot(QWidget& window, const char* name) {
    const QString folder = qEnvironmentVariable("KELVARIN_UPDATE_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
}

} // namespace

class WebFileInfoTest : public QObject {
    Q_OBJECT

private slots:
    void getInfoReadsThePageOnceForTheRun() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", "https://host.example/files/zelk22.exe"));
        QVERIFY(f.info.GetInfo());
        QVERIFY(f.info.Active());
        QCOMPARE(f.info.product().ProductVersion, "2.2.00");
        QCOMPARE(f.info.product().ProductName, "Kelvarin");
        QCOMPARE(f.info.product().DefaultFileName, "zelk22.exe");
        QVERIFY(f.info.IsNewer());
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.server.requests, QStringList{"/zelk.htm"});
        QVERIFY(f.ui.messages.empty());
    }

    void homeUrlTakesOnlyHttps() {
        Fixture f;
        const std::string home = f.info.HomeURL();
        QVERIFY(!f.info.setHomeURL("http://www.larkmoor.example/zelk.htm"));
        QVERIFY(!f.info.setHomeURL("https://"));
        QVERIFY(!f.info.setHomeURL("zelk.htm"));
        QCOMPARE(f.info.HomeURL(), home);
        QVERIFY(f.info.setHomeURL("HTTPS://www.larkmoor.example/zelk.htm"));
    }

    void missingHomeUrlOrTagsAskNothingOfTheNetwork() {
        ScriptedUi ui;
        FakeDesktop desktop;
        TWebFileInfo info(ui, desktop);
        QVERIFY(!info.GetInfo());
        info.setHomeURL("https://www.larkmoor.example/zelk.htm");
        info.infoTags = InfoTags{"", "", "", "", "", "", "email", "", "", ""};
        QVERIFY(!info.GetInfo());
        QCOMPARE(ui.messages.size(), 2u);
        QCOMPARE(ui.messages[0].caption, "Missing Home URL");
        QCOMPARE(ui.messages[1].caption, "Missing Tag Information");
    }

    void redirectsAreFollowed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("redirect tag") << "tag";
        QTest::newRow("HTTP redirect, relative location") << "http";
    }
    void redirectsAreFollowed() {
        QFETCH(QString, how);
        Fixture f;
        if (how == "tag")
            f.server.page("/zelk.htm",
                          productPage("2.1.05", {}, tag("redirect", f.server.url("/new/zelk.htm"))));
        else
            f.server.redirect("/zelk.htm", "/new/zelk.htm");
        f.server.page("/new/zelk.htm", productPage("2.3.00"));
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.info.product().ProductVersion, "2.3.00");
        QCOMPARE(f.info.product().RedirectAddress, "");
        QCOMPARE(f.server.requests, (QStringList{"/zelk.htm", "/new/zelk.htm"}));
    }

    void redirectLoopsStopAfterFive_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("redirect tags") << "tag";
        QTest::newRow("HTTP redirects") << "http";
        QTest::newRow("both, alternating") << "mixed";
    }
    void redirectLoopsStopAfterFive() {
        QFETCH(QString, how);
        Fixture f;
        for (int i = 0; i < 10; ++i) {
            const QString here = QStringLiteral("/r%1").arg(i);
            const QString next = QStringLiteral("/r%1").arg(i + 1);
            const bool useTag = how == "tag" || (how == "mixed" && i % 2 == 0);
            if (useTag)
                f.server.page(here, productPage("9.9.99", {}, tag("redirect", f.server.url(next))));
            else
                f.server.redirect(here, next.toLatin1());
        }
        f.info.setHomeURL(f.server.url("/r0").toStdString());
        QVERIFY(!f.info.GetInfo());
        QVERIFY(!f.info.Active());
        QCOMPARE(f.info.LastError(), "Too many redirects (more than 5 in a row)");
        QCOMPARE(f.server.requests.size(), 6);
        QCOMPARE(f.info.product().ProductVersion, "");
    }

    void plainHttpRedirectsAreRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("redirect tag") << "tag";
        QTest::newRow("HTTP redirect") << "http";
    }
    void plainHttpRedirectsAreRefused() {
        QFETCH(QString, how);
        Fixture f;
        QString insecure = f.server.url("/zelk2.htm");
        insecure.replace("https://", "http://");
        if (how == "tag")
            f.server.page("/zelk.htm", productPage("2.2.00", {}, tag("redirect", insecure)));
        else
            f.server.redirect("/zelk.htm", insecure.toLatin1());
        QVERIFY(!f.info.GetInfo());
        QCOMPARE(QString::fromStdString(f.info.LastError()),
                 "Redirect to an address that is not https refused: " + insecure);
        QCOMPARE(f.server.requests, QStringList{"/zelk.htm"});
        QCOMPARE(f.info.product().ProductVersion, "");
    }

    void notFoundShowsTheStatusAndStoresNothing() {
        Fixture f;
        QVERIFY(!f.info.GetInfo());
        QCOMPARE(f.ui.texts(), QStringList{"404"});
        QCOMPARE(f.info.LastError(), "Not Found");
        QVERIFY(!f.info.Active());
        QCOMPARE(f.info.product().ProductName, "");
        f.server.page("/zelk.htm", productPage("2.1.00"));
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.server.requests.size(), 2);
    }

    void untrustedCertificateIsNeverAccepted() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00"));
        f.info.setExtraCaCertificates({});
        QVERIFY(!f.info.GetInfo());
        QVERIFY2(QString::fromStdString(f.info.LastError()).contains("SSL", Qt::CaseInsensitive),
                 f.info.LastError().c_str());
        QVERIFY(f.server.requests.isEmpty());
    }

    void pageOverTheSizeCapFails_data() {
        QTest::addColumn<bool>("sendLength");
        QTest::newRow("announced length") << true;
        QTest::newRow("no length, counted while reading") << false;
    }
    void pageOverTheSizeCapFails() {
        QFETCH(bool, sendLength);
        Fixture f;
        TestServer::Answer answer;
        answer.body = productPage("2.2.00") + bytes(kMaxPageBytes);
        answer.sendLength = sendLength;
        f.server.set("/zelk.htm", answer);
        QVERIFY(!f.info.GetInfo());
        QCOMPARE(f.info.LastError(), "The answer is larger than 1,048,576 bytes");
        QCOMPARE(f.info.product().ProductVersion, "");
    }

    void stalledServerHitsTheTimeout() {
        Fixture f;
        f.info.setTransferTimeout(std::chrono::milliseconds(150));
        f.server.set("/zelk.htm", TestServer::Answer::stalled());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!f.info.GetInfo());
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(f.info.LastError(), "No answer from the server for 150 milliseconds");
    }

    void waitWindowEscapeAbortsTheRequest() {
        Fixture f;
        f.server.set("/zelk.htm", TestServer::Answer::stalled());
        QObject::connect(&f.info, &TWebFileInfo::waitWindowOpened, [](QDialog* window) {
            QTimer::singleShot(50, window, [window] { QTest::keyClick(window, Qt::Key_Escape); });
        });
        QVERIFY(!f.info.GetInfo());
        QCOMPARE(f.info.LastError(), "Cancelled by the user");
    }

    void downloadSavesTheFileAndOpensIt_data() {
        QTest::addColumn<bool>("sendLength");
        QTest::newRow("with content length") << true;
        QTest::newRow("without content length") << false;
    }
    void downloadSavesTheFileAndOpensIt() {
        QFETCH(bool, sendLength);
        Fixture f;
        const QByteArray file = bytes(300'000);
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/zelk22.exe").toLatin1()));
        auto download = TestServer::Answer::reply(200, "OK", file);
        download.sendLength = sendLength;
        f.server.set("/files/zelk22.exe", download);
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update"), 0};
        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});

        QStringList lines;
        int lastBar = -1;
        bool barMovedBack = false;
        QObject::connect(&f.info, &TWebFileInfo::progressWindowOpened, [&](TWebDlProgress* window) {
            QObject::connect(window->pbarProgress(), &QProgressBar::valueChanged, [&](int value) {
                barMovedBack = barMovedBack || value < lastBar;
                lastBar = value;
            });
            auto* timer = new QTimer(window);
            QObject::connect(timer, &QTimer::timeout, window, [&, window] {
                lines << window->lblProgress()->text();
            });
            timer->start(1);
        });

        QVERIFY(f.info.Execute());
        QCOMPARE(f.desktop.proposedNames, QStringList{"zelk22.exe"});
        QCOMPARE(f.desktop.offeredFilters,
                 (QStringList{"Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*.*)"}));
        QCOMPARE(filesIn(f.folder.path()), QStringList{"update.EXE"});
        QCOMPARE(test::readAll(f.path("update.EXE")), file);
        QCOMPARE(f.desktop.opened, QStringList{f.path("update.EXE")});
        QVERIFY(f.info.exitRequested());
        QVERIFY(!barMovedBack);
        QCOMPARE(f.ui.messages.back().text,
                 "Do you want to install the update now?\r\nThis will close Kelvarin.");
        // Without a length the whole body may come in one block before a sample is taken; the
        // window's own test below shows the busy bar and the line.
        if (sendLength)
            QCOMPARE(lastBar, 100);
        lines.removeAll(QString());
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(" bytes received.") && line.contains(" of ") == sendLength, qPrintable(line));
    }

    // With no content length the line counts the bytes alone and the bar is busy; a later block
    // with a length brings the bar back to a percentage that only moves forward.
    void progressWindowWithoutALength() {
        TWebDlProgress window(QStringLiteral("Downloading Update"), QFont(QStringLiteral("Arial"), 8));
        window.showProgress(12'288, -1);
        QCOMPARE(window.lblProgress()->text(), QString("12,288 bytes received."));
        QCOMPARE(window.pbarProgress()->maximum(), 0);
        window.showProgress(524'288, 1'048'576);
        QCOMPARE(window.lblProgress()->text(), QString("524,288 of 1,048,576 bytes received."));
        QCOMPARE(window.pbarProgress()->maximum(), 100);
        QCOMPARE(window.pbarProgress()->value(), 50);
        window.showProgress(600'000, 0);
        QCOMPARE(window.pbarProgress()->maximum(), 0);
        QCOMPARE(window.lblProgress()->text(), QString("600,000 bytes received."));
    }

    void cancelledDownloadLeavesNothingAndOffersNoInstall() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/zelk22.exe").toLatin1()));
        auto slow = TestServer::Answer::reply(200, "OK", bytes(1'000'000));
        slow.stallAfter = 65'536;
        f.server.set("/files/zelk22.exe", slow);
        QFile old(f.path("update.EXE"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update"), 0};
        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});
        QString progressLine;
        QObject::connect(&f.info, &TWebFileInfo::progressWindowOpened, [&](TWebDlProgress* window) {
            QObject::connect(window->pbarProgress(), &QProgressBar::valueChanged, window, [&, window] {
                if (progressLine.isEmpty()) {
                    progressLine = window->lblProgress()->text();
                    QTimer::singleShot(0, window->btnCancel(), &QPushButton::click);
                }
            });
        });

        QVERIFY(!f.info.Execute());
        QVERIFY2(progressLine.endsWith(" of 1,000,000 bytes received."), qPrintable(progressLine));
        QCOMPARE(filesIn(f.folder.path()), QStringList{"update.EXE"});
        QCOMPARE(test::readAll(f.path("update.EXE")), QByteArray("old"));
        QCOMPARE(f.ui.messages.back().caption, "Download Error");
        QCOMPARE(f.ui.messages.back().text,
                 "Error occurred while downloading update.\r\nError: \"Cancelled by the user.\"");
        QVERIFY(f.desktop.opened.isEmpty());
        QVERIFY(!f.info.exitRequested());
    }

    void failedDownloadLeavesNoFile() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/missing.exe").toLatin1()));
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update.ZIP"), 1};
        f.ui.answers = {MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});
        QVERIFY(!f.info.Execute());
        QVERIFY(filesIn(f.folder.path()).isEmpty());
        QCOMPARE(f.ui.messages.back().text,
                 "Error occurred while downloading update.\r\nError: \"Not Found.\"");
    }

    void insecureDownloadAddressIsRefused() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", "http://127.0.0.1:1/zelk22.exe"));
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update"), 0};
        f.ui.answers = {MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});
        QVERIFY(!f.info.Execute());
        QVERIFY(filesIn(f.folder.path()).isEmpty());
        QCOMPARE(f.ui.messages.back().text,
                 "Error occurred while downloading update.\r\nError: \"Refused an address that is not https: "
                 "http://127.0.0.1:1/zelk22.exe.\"");
    }

    void noNewerVersionOffersNothing() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.1.00"));
        QVERIFY(!f.info.Execute());
        QCOMPARE(f.ui.messages.size(), 1u);
        QCOMPARE(f.ui.messages[0].caption, "No Update Found");
    }

    void readMeIsShownOrOpenedFromAPrivateFolder() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", {},
                                               tag("readme", f.server.url("/readme.txt")) +
                                                   tag("readmeext", f.server.url("/notes/readme.html?v=2"))));
        f.server.page("/readme.txt", "What is new in 2.2");
        f.server.page("/notes/readme.html", "<p>What is new</p>");
        f.info.infoTags.ReadMeExtTag = "readmeext";
        f.ui.answers = {MessageAnswer::Yes};
        QVERIFY(f.info.ShowReadMe(true));
        QCOMPARE(
            f.ui.messages.front().text,
            "Current version is 2.1.00.\r\nVersion 2.2.00 is available.\r\nWould you like to view the ReadMe "
            "file?");
        QCOMPARE(f.desktop.opened.size(), 1);
        const QFileInfo opened(f.desktop.opened.front());
        QCOMPARE(opened.fileName(), "ReadMe.txt");
        QCOMPARE(f.desktop.openedContents.front(), QByteArray("<p>What is new</p>"));
        QVERIFY(opened.absolutePath() != QDir::tempPath());
        QCOMPARE(QFile::permissions(opened.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther), 0);
        QVERIFY(f.desktop.readMes.isEmpty());

        f.desktop.openWorks = false;
        f.ui.answers = {MessageAnswer::Yes};
        QVERIFY(f.info.ShowReadMe(true));
        QCOMPARE(f.ui.messages.back().caption, "Error");
        QCOMPARE(f.desktop.readMes, QStringList{"What is new in 2.2"});
    }

    // The server's name for the file must not pick the desktop's handler (a ".desktop" file would
    // reach the launcher): it is saved under a name of ours and opened as text.
    void readMeFileIsOpenedAsTextWhateverTheServerCallsIt_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("a desktop entry") << "/notes/Kelvarin.desktop";
        QTest::newRow("a shell script") << "/notes/install.sh";
        QTest::newRow("a page") << "/notes/readme.html";
    }
    void readMeFileIsOpenedAsTextWhateverTheServerCallsIt() {
        QFETCH(QString, path);
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", {}, tag("readmeext", f.server.url(path))));
        f.server.page(path, "[Desktop Entry]\nExec=sh -c 'touch /tmp/owned'\n");
        f.info.infoTags.ReadMeExtTag = "readmeext";
        QVERIFY(f.info.ShowReadMe(false));
        QCOMPARE(f.desktop.opened.size(), 1);
        QCOMPARE(QFileInfo(f.desktop.opened.front()).fileName(), "ReadMe.txt");
        QCOMPARE(f.desktop.openedContents.front(), QByteArray("[Desktop Entry]\nExec=sh -c 'touch /tmp/owned'\n"));
    }

    // Every transfer has an end: a size cap (the download's larger than the page's), the stall
    // timeout and deadlines from its start that a trickling server cannot push back.
    void transfersEndAtTheirLimits_data() {
        QTest::addColumn<QString>("what");   // "page" or "download"
        QTest::addColumn<QString>("answer"); // how the server misbehaves
        QTest::addColumn<QString>("limit");  // the one limit set short: "header", "page", "download", "size"
        QTest::addColumn<QString>("error");  // LastError
        QTest::newRow("download over the cap, announced")
            << "download" << "large" << "size" << "The answer is larger than 65,536 bytes";
        QTest::newRow("download over the cap, no length")
            << "download" << "large no length" << "size" << "The answer is larger than 65,536 bytes";
        QTest::newRow("download body that trickles")
            << "download" << "trickle" << "download" << "The transfer did not end within 700 milliseconds";
        QTest::newRow("page body that trickles")
            << "page" << "trickle" << "page" << "The transfer did not end within 500 milliseconds";
        QTest::newRow("page headers without end")
            << "page" << "endless headers" << "header" << "The transfer did not end within 300 milliseconds";
        QTest::newRow("download headers without end")
            << "download" << "endless headers" << "header" << "The transfer did not end within 300 milliseconds";
    }
    void transfersEndAtTheirLimits() {
        QFETCH(QString, what);
        QFETCH(QString, answer);
        QFETCH(QString, limit);
        QFETCH(QString, error);
        Fixture f;
        // Only the limit under test is short, so that a slow machine cannot make another one end
        // the transfer first.
        using std::chrono::milliseconds;
        TransferLimits limits;
        limits.stall = limits.headerDeadline = limits.pageDeadline = limits.downloadDeadline = milliseconds(20'000);
        if (limit == "header")
            limits.headerDeadline = milliseconds(300);
        if (limit == "page")
            limits.pageDeadline = milliseconds(500);
        if (limit == "download")
            limits.downloadDeadline = milliseconds(700);
        limits.downloadBytes = 65'536;
        f.info.setTransferLimits(limits);

        TestServer::Answer bad = TestServer::Answer::reply(200, "OK", bytes(100'000));
        bad.sendLength = answer != "large no length";
        if (answer == "trickle") {
            bad.body = bytes(10'000);
            bad.trickle = "x";
        }
        bad.endlessHeaders = answer == "endless headers";
        const QString page = "/zelk.htm";
        const QString download = "/files/zelk22.exe";
        if (what == "page") {
            f.server.set(page, bad);
        } else {
            f.server.page(page, productPage("2.2.00", f.server.url(download).toLatin1()));
            f.server.set(download, bad);
        }
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update.EXE"), 0};
        f.ui.answers = {MessageAnswer::Yes};
        f.info.setOptions({true, false, false, false, false});

        QVERIFY(!f.info.Execute());
        QCOMPARE(QString::fromStdString(f.info.LastError()), error);
        QVERIFY(filesIn(f.folder.path()).isEmpty());
    }

    void aDownloadUnderTheCapButOverThePageCapSucceeds() {
        Fixture f;
        TransferLimits limits;
        limits.pageBytes = 16'384;
        limits.downloadBytes = 65'536;
        f.info.setTransferLimits(limits);
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/zelk22.exe").toLatin1()));
        f.server.page("/files/zelk22.exe", bytes(65'536));
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update.EXE"), 0};
        f.ui.answers = {MessageAnswer::Yes};
        f.info.setOptions({true, false, false, false, false});
        QVERIFY(f.info.Execute());
        QCOMPARE(test::readAll(f.path("update.EXE")), bytes(65'536));
    }

    void wizardShowsTheCheck_data() {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("retrieveShown");
        QTest::newRow("same version") << QByteArray("2.1.00") << "No Updated Version Available" << false;
        QTest::newRow("newer version") << QByteArray("2.1.10") << "Update Information" << true;
    }
    void wizardShowsTheCheck() {
        QFETCH(QByteArray, offered);
        QFETCH(QString, status);
        QFETCH(bool, retrieveShown);
        Fixture f;
        f.server.page("/zelk.htm", productPage(offered, "https://host.example/zelk.exe"));
        TfrmUpdate wizard(f.info, f.ui);
        QCOMPARE(wizard.lblUpdateStatus()->text(), "Update Status:  Unknown");
        wizard.show();
        wizard.activateWindow();
        QTRY_VERIFY(wizard.checkSucceeded());
        QCOMPARE(wizard.lblUpdateStatus()->text(), status);
        QCOMPARE(wizard.lblVersion()->text(), QString::fromLatin1(offered));
        QCOMPARE(wizard.lblDate()->text(), "Dec 3, 2002");
        QCOMPARE(wizard.lblURL()->text(), "https://host.example/zelk.exe");
        QCOMPARE(wizard.btnRetrieve()->isVisible(), retrieveShown);
        wizard.CheckUpdate();
        QCOMPARE(f.server.requests.size(), 1);
    }

    void wizardReportsAFailedCheckOnce() {
        Fixture f;
        TfrmUpdate wizard(f.info, f.ui);
        wizard.show();
        wizard.activateWindow();
        QTRY_COMPARE(f.ui.messages.size(), 2u);
        QCOMPARE(f.ui.texts(), (QStringList{"404", "Get Info failed due to:\r\nNot Found"}));
        wizard.activateWindow();
        QTest::qWait(50);
        QCOMPARE(f.ui.messages.size(), 2u);
        QCOMPARE(wizard.lblUpdateStatus()->text(), "Update Status:  Unknown");
        QVERIFY(!wizard.btnRetrieve()->isVisible());
        wizard.CloseUpdateCenter();
        QVERIFY(!wizard.isVisible());
    }

    void wizardDownloadsOpensAndClosesTheProgramNormally() {
        Fixture f;
        const QByteArray file = bytes(50'000);
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/zelk22.exe").toLatin1()));
        f.server.page("/files/zelk22.exe", file);
        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update"), 0};
        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});
        OwnerWindow owner;
        owner.resize(600, 400);
        owner.show();

        int retrieveClicks = 0;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<TfrmUpdate*>(QApplication::activeModalWidget());
            if (wizard && wizard->checkSucceeded() && wizard->btnRetrieve()->isVisible() &&
                retrieveClicks == 0) {
                ++retrieveClicks;
                wizard->btnRetrieve()->click();
            }
        });
        driver.start(10);
        ShowUpdate(&owner, f.info, f.ui, [&owner] { owner.close(); });
        driver.stop();

        QCOMPARE(retrieveClicks, 1);
        QCOMPARE(test::readAll(f.path("update.EXE")), file);
        QCOMPARE(f.desktop.opened, QStringList{f.path("update.EXE")});
        QCOMPARE(owner.closeRequests, 1);
        QVERIFY(!f.info.exitRequested());
    }

    void windowsLayOutTheirTexts() {
        Fixture f;
        f.server.page("/zelk.htm", productPage("2.2.00", f.server.url("/files/zelk22.exe").toLatin1()));
        auto slow = TestServer::Answer::reply(200, "OK", bytes(1'048'576));
        slow.stallAfter = 12'288;
        f.server.set("/files/zelk22.exe", slow);
        f.info.setTransferTimeout(std::chrono::milliseconds(3000));

        f.server.set("/slow.htm", TestServer::Answer::stalled());
        f.info.setHomeURL(f.server.url("/slow.htm").toStdString());
        bool waitSeen = false;
        const auto waitShot =
            QObject::connect(&f.info, &TWebFileInfo::waitWindowOpened, [&](QDialog* window) {
                QTimer::singleShot(100, window, [&, window] {
                    verifyLabelsFit(*window);
                    saveShot(*window, "wait");
                    waitSeen = true;
                    QTest::keyClick(window, Qt::Key_Escape);
                });
            });
        QVERIFY(!f.info.GetInfo());
        QVERIFY(waitSeen);
        QObject::disconnect(waitShot);
        f.info.setHomeURL(f.server.url("/zelk.htm").toStdString());

        TfrmUpdate wizard(f.info, f.ui);
        verifyLabelsFit(wizard);
        saveShot(wizard, "wizard-before-check");
        wizard.show();
        wizard.activateWindow();
        QTRY_VERIFY(wizard.checkSucceeded());
        verifyLabelsFit(wizard);
        for (const QPushButton* button : wizard.findChildren<QPushButton*>())
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        saveShot(wizard, "wizard");

        f.desktop.save = UpdateDesktop::SaveChoice{f.path("update"), 0};
        f.ui.answers = {MessageAnswer::Yes};
        f.info.setOptions({true, false, true, true, false});
        QObject::connect(&f.info, &TWebFileInfo::progressWindowOpened, [](TWebDlProgress* window) {
            QObject::connect(window->pbarProgress(), &QProgressBar::valueChanged, window, [window] {
                QTimer::singleShot(100, window, [window] {
                    verifyLabelsFit(*window);
                    saveShot(*window, "progress");
                    window->btnCancel()->click();
                });
            });
        });
        wizard.RetrieveUpdate();
        QCOMPARE(f.ui.messages.back().caption, "Download Error");
    }
};

QTEST_MAIN(WebFileInfoTest)
#include "WebFileInfoTest.moc"

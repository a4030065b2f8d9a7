#include "support/GuiTest.h"
#include "shell/HelpViewer.h"

#include "RecordingUi.h"
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "app/ShellFeature.h"
#include "shell/core/HelpContexts.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvarin;

namespace {

const QString kCollection = QStringLiteral(KELVARIN_HELP_COLLECTION);

// "amortization.html#removeextra": the topic file and the place in it.
QString topicOf(const QUrl& url) {
    const QString file = url.fileName();
    return url.hasFragment() ? file + QLatin1Char('#') + url.fragment() : file;
}

shell::HelpWindow* openHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<shell::HelpWindow*>(widget); help && help->isVisible())
            return help;
    return nullptr;
}

QString shownTopic() {
    shell::HelpWindow* help = openHelpWindow();
    return help ? topicOf(help->browser()->source()) : QStringLiteral("(no help window)");
}

struct Window {
    app::test::RecordingUi ui;
    std::unique_ptr<app::MainWindow> window =
        std::make_unique<app::MainWindow>(workspace::RegionalSettings::unitedStates());

    explicit Window(const QStringList& collections = {kCollection}) {
        window->uiPort().setMessageFunction(app::test::recordInto(ui));
        app::installShell(*window, collections);
        window->FormCreate();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~Window() { window->close(); }

    template <typename W = QWidget> W* find(const char* name) {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void pressF1(const char* focusName) {
        if (focusName) {
            QWidget* target = find(focusName);
            QVERIFY2(target, focusName);
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), target);
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F1);
    }
};

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFile::exists(kCollection), qPrintable(kCollection));
    }

    void cleanup() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<shell::HelpWindow*>(widget))
                widget->close();
    }

    // Every number the program can ask for leads to a topic that really holds text.
    void collectionHoldsATopicForEveryContext() {
        shell::HelpViewer viewer({kCollection}, [](const QString& message) { QFAIL(qPrintable(message)); });
        QStringList identifiers{QString::fromLatin1(shell::kContentsId),
                                QString::fromLatin1(shell::kHelpOnHelpId)};
        for (int context : shell::allContexts())
            identifiers << QString::fromStdString(shell::contextId(context));
        for (const QString& id : identifiers) {
            const QUrl url = viewer.topicUrl(id);
            QVERIFY2(url.isValid(), qPrintable(id));
            const QByteArray html = viewer.engine()->fileData(url.adjusted(QUrl::RemoveFragment));
            QVERIFY2(html.contains("<h1>"), qPrintable(id));
        }
    }

    // Every link between topics leads to a topic, and to a place in it that exists.
    void linksBetweenTopicsLeadSomewhere() {
        shell::HelpViewer viewer({kCollection}, [](const QString& message) { QFAIL(qPrintable(message)); });
        QVERIFY(viewer.topicUrl(QString::fromLatin1(shell::kContentsId)).isValid()); // opens the collection
        QHelpEngine& engine = *viewer.engine();
        const QString ns = engine.registeredDocumentations().first();
        const QList<QUrl> topics = engine.files(ns, QString(), QStringLiteral("html"));
        QVERIFY(topics.size() >= 15);
        const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        QStringList broken;
        for (const QUrl& topic : topics) {
            const QString html = QString::fromUtf8(engine.fileData(topic));
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.startsWith(QLatin1String("https:")) || target.startsWith(QLatin1String("mailto:")))
                    continue;
                const QUrl url = topic.resolved(QUrl(target));
                const QString page = QString::fromUtf8(engine.fileData(url.adjusted(QUrl::RemoveFragment)));
                if (page.isEmpty() ||
                    (url.hasFragment() && !page.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()))))
                    broken << topic.fileName() + QStringLiteral(" -> ") + target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    }

    void contextNumbersOpenTheirTopics_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::newRow("main window") << 5 << "mainmenu.html";
        QTest::newRow("quick calculators") << 20 << "quick.html";
        QTest::newRow("mortgage qualifier, also the page set") << 30 << "qualifier.html";
        QTest::newRow("loan spread") << 40 << "loanspread.html";
        QTest::newRow("prepayment removal panel") << 45 << "amortization.html#removeextra";
        QTest::newRow("amortization") << 50 << "amortization.html";
        QTest::newRow("closing costs") << 70 << "closingcosts.html";
        QTest::newRow("refinancing") << 80 << "refinancing.html";
        QTest::newRow("rent versus buy") << 90 << "rentvsbuy.html";
        QTest::newRow("biweekly") << 100 << "biweekly.html";
        QTest::newRow("prepayment") << 120 << "prepayment.html";
        QTest::newRow("home seller's proceeds") << 130 << "sellers.html";
        QTest::newRow("glossary") << 5000 << "glossary.html";
        QTest::newRow("no context: contents") << 0 << "index.html";
        QTest::newRow("unknown number: contents") << 77 << "index.html";
    }
    void contextNumbersOpenTheirTopics() {
        QFETCH(int, context);
        QFETCH(QString, topic);
        shell::HelpViewer viewer({kCollection}, [](const QString& message) { QFAIL(qPrintable(message)); });
        viewer.showContext(context);
        QVERIFY(viewer.window() && viewer.window()->isVisible());
        QCOMPARE(topicOf(viewer.window()->browser()->source()), topic);
        QVERIFY(viewer.window()->browser()->toPlainText().size() > 200);
    }

    void fullTextSearchFindsATopicByAWordInItsText() {
        shell::HelpViewer viewer({kCollection}, [](const QString& message) { QFAIL(qPrintable(message)); });
        viewer.showContents(); // schedules the indexing
        QHelpSearchEngine* search = viewer.engine()->searchEngine();
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        QVERIFY(indexed.wait(30000));
        QVERIFY(viewer.window()->findChild<QWidget*>(QStringLiteral("helpSearchQuery"))->isEnabled());
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        search->search(QStringLiteral("underwriting"));
        QVERIFY(searched.wait(10000));
        QStringList found;
        for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
            found << result.url().fileName();
        QCOMPARE(found, QStringList{QStringLiteral("qualifier.html")});
    }

    void indexFindsATopicByKeyword() {
        shell::HelpViewer viewer({kCollection}, [](const QString& message) { QFAIL(qPrintable(message)); });
        viewer.showSearch();
        QTRY_VERIFY(viewer.engine()->indexModel()->rowCount() > 0);
        QTest::keyClicks(viewer.window()->indexFilter(), QStringLiteral("escrow"));
        QTest::keyClick(viewer.window()->indexFilter(), Qt::Key_Return);
        QCOMPARE(topicOf(viewer.window()->browser()->source()), QStringLiteral("glossary.html#escrow"));
    }

    void missingCollectionIsReportedNotFatal() {
        QTemporaryDir empty;
        const QString missing = QDir(empty.path()).filePath(QStringLiteral("kelvarin.qhc"));
        Window w({missing});
        w.window->hooks().shell.helpContents();
        w.pressF1("nbkMain");
        w.window->hooks().shell.helpSearch();
        QCOMPARE(w.ui.messages.size(), std::size_t(3));
        QVERIFY(QString::fromStdString(w.ui.messages[0].text).contains(missing));
        QVERIFY(w.ui.messages[0].text.find("was not found") != std::string::npos);
        QCOMPARE(openHelpWindow(), nullptr);
    }

    void unreadableCollectionIsReported() {
        QTemporaryDir folder;
        const QString broken = QDir(folder.path()).filePath(QStringLiteral("kelvarin.qhc"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a help collection");
        file.close();
        QStringList reports;
        shell::HelpViewer viewer({broken}, [&](const QString& message) { reports << message; });
        viewer.showContext(shell::kGlossaryContext);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().contains(QStringLiteral("could not be read")));
        QCOMPARE(viewer.window(), nullptr);
    }

    // The installed layout: <prefix>/bin/kelvarin and <prefix>/share/kelvarin/kelvarin.qhc.
    void installedCollectionIsFoundBesideTheProgramFolder() {
        QTemporaryDir prefix;
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/kelvarin")));
        const QString folder = QFileInfo(kCollection).absolutePath();
        for (const char* name : {"kelvarin.qhc", "kelvarin.qch"})
            QVERIFY(QFile::copy(QDir(folder).filePath(QLatin1String(name)),
                                root.filePath(QStringLiteral("share/kelvarin/") + QLatin1String(name))));
        const QStringList candidates = shell::helpCollectionCandidates(root.filePath(QStringLiteral("bin")));
        QCOMPARE(candidates.size(), 2);
        shell::HelpViewer viewer(candidates, [](const QString& message) { QFAIL(qPrintable(message)); });
        viewer.showContext(50);
        QCOMPARE(topicOf(viewer.window()->browser()->source()), QStringLiteral("amortization.html"));
        QVERIFY(viewer.window()->browser()->toPlainText().contains(QStringLiteral("Add Prepayments")));
    }

    // The help button opens the page's topic; on the main menu page that is 5.
    void helpButtonOpensTheShownPagesTopic_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("topic");
        QTest::newRow("main menu page") << "mnuCalculatorsMain"
                                        << "mainmenu.html";
        QTest::newRow("loan spread") << "btnLSC"
                                     << "loanspread.html";
        QTest::newRow("amortization") << "btnAmort"
                                      << "amortization.html";
        QTest::newRow("seller's proceeds") << "btnHSP"
                                           << "sellers.html";
    }
    void helpButtonOpensTheShownPagesTopic() {
        QFETCH(QString, command);
        QFETCH(QString, topic);
        Window w;
        w.window->navigate(command.toStdString());
        w.find<QAbstractButton>("btnHelp")->click();
        QCOMPARE(shownTopic(), topic);
        w.window->menus().action("MnuPopHelp")->trigger();
        QCOMPARE(shownTopic(), topic);
    }

    void f1FollowsTheFocusChain_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("topic");
        QTest::newRow("main menu page: the page set's 30") << "mnuCalculatorsMain"
                                                           << "btnQC"
                                                           << "qualifier.html";
        QTest::newRow("a field takes its page's number") << "btnQC"
                                                         << "edtMPISalesPrice"
                                                         << "quick.html";
        QTest::newRow("amortization field") << "btnAmort"
                                            << "edtMortAmt"
                                            << "amortization.html";
        QTest::newRow("month box carries 130") << "btnAmort"
                                               << "cbMonth"
                                               << "sellers.html";
        QTest::newRow("seller's field") << "btnHSP"
                                        << "edtHSPHouseSalesPrice"
                                        << "sellers.html";
        QTest::newRow("button bar: the window's 5") << "btnLSC"
                                                    << "btnHelp"
                                                    << "mainmenu.html";
    }
    void f1FollowsTheFocusChain() {
        QFETCH(QString, command);
        QFETCH(QString, focus);
        QFETCH(QString, topic);
        Window w;
        w.window->navigate(command.toStdString());
        QWidget* target = w.find(qPrintable(focus));
        QVERIFY(target);
        target->setFocusPolicy(Qt::StrongFocus);
        w.pressF1(qPrintable(focus));
        QCOMPARE(shownTopic(), topic);
    }

    void f1InThePrepaymentRemovalPanelOpens45() {
        Window w;
        w.window->navigate("btnAmort");
        w.find<QPushButton>("btnAddExtra")->click();
        QTRY_VERIFY(w.find("pnlAddExtra")->isVisible());
        w.pressF1("btnRemove");
        QCOMPARE(shownTopic(), QStringLiteral("amortization.html#removeextra"));
        // The panel's own fields are not in the removal panel: they take the page's 50.
        w.pressF1("edtExtraAmount");
        QCOMPARE(shownTopic(), QStringLiteral("amortization.html"));
    }

    void helpMenuEntries() {
        Window w;
        auto& menus = w.window->menus();
        for (const char* name : {"MnuHelpContents", "MnuHelpSearch", "MnuHelpHow", "MnuHelpGlossary",
                                 "MnuPopGlossary", "mnuPopCalcsGlossary", "MnuPopHelp"})
            QVERIFY2(menus.action(name)->isEnabled(), name);
        QVERIFY(w.find<QAbstractButton>("btnHelp")->isEnabled());

        menus.action("MnuHelpGlossary")->trigger();
        QCOMPARE(shownTopic(), QStringLiteral("glossary.html"));
        menus.action("mnuPopCalcsGlossary")->trigger();
        QCOMPARE(shownTopic(), QStringLiteral("glossary.html"));
        menus.action("MnuHelpHow")->trigger();
        QCOMPARE(shownTopic(), QStringLiteral("usinghelp.html"));
        menus.action("MnuHelpContents")->trigger();
        QCOMPARE(shownTopic(), QStringLiteral("index.html"));

        // Search: the keyword index with an empty keyword, ready for typing.
        openHelpWindow()->indexFilter()->setText(QStringLiteral("escrow"));
        menus.action("MnuHelpSearch")->trigger();
        shell::HelpWindow* help = openHelpWindow();
        QCOMPARE(help->tabs()->currentIndex(), 1);
        QCOMPARE(help->indexFilter()->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help->indexFilter()));
        QVERIFY(w.ui.messages.empty());
    }

    void helpWindowClosesWithTheMainWindow() {
        auto w = std::make_unique<Window>();
        w->window->hooks().shell.glossary();
        QVERIFY(openHelpWindow());
        w->window->close();
        QCOMPARE(openHelpWindow(), nullptr);
        w.reset();
        QCOMPARE(openHelpWindow(), nullptr);
    }
};

KELVARIN_GUI_TEST(HelpViewerTest)
#include "HelpViewerTest.moc"

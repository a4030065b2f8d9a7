#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace kelvarin::shell {

inline constexpr const char* kHelpCollectionName = "kelvarin.qhc";
inline constexpr const char* kHelpOnHelpId = "help-on-help";
inline constexpr const char* kContentsId = "contents";

// Where the help collection may lie, in the order looked at: next to the program (the build
// tree), then the installed data folder (<prefix>/share/kelvarin beside <prefix>/bin).
QStringList helpCollectionCandidates(const QString& programFolder);

// Shows a topic's HTML from the help collection; web and mail links go to the desktop.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& m_engine;
};

// The help window: contents, keyword index and full-text search beside the topic viewer.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);

    void showTopic(const QUrl& url);
    // The index with an empty keyword, ready for typing.
    void showIndexSearch();
    HelpBrowser* browser() const { return m_browser; }
    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* indexFilter() const { return m_indexFilter; }

private:
    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    void syncContents();

    QHelpEngine& m_engine;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_indexFilter = nullptr;
};

// The program's help viewer: opens the help collection on the first request and keeps one help
// window until closeHelp. Topics are addressed by context number (contextId). A missing or
// unreadable collection is reported once per request through the report function, and nothing
// else happens.
class HelpViewer {
public:
    using Report = std::function<void(const QString& message)>;

    HelpViewer(QStringList candidates, Report report);
    ~HelpViewer();

    void showContext(int context); // kNoContext: the contents page
    void showContents();
    void showSearch();
    void showHelpOnHelp();
    void close();

    HelpWindow* window() const { return m_window.data(); }
    QHelpEngine* engine() const { return m_engine.get(); }
    // The collection the viewer opened (a copy in the user's cache when the found one lies in a
    // read-only folder, since the search index is written beside it).
    QString openedCollection() const { return m_opened; }
    // The topic address of an identifier ("context-30"); empty when the collection lacks it.
    QUrl topicUrl(const QString& identifier);

private:
    bool ensureOpen();
    void show(const QString& identifier);

    QStringList m_candidates;
    Report m_report;
    std::unique_ptr<QHelpEngine> m_engine;
    QPointer<HelpWindow> m_window;
    QString m_opened;
};

} // namespace kelvarin::shell

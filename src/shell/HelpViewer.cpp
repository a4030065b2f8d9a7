#include "HelpViewer.h"

#include "Links.h"
#include "shell/core/HelpContexts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kelvarin::shell {

namespace {

constexpr const char* kDocumentationFile = "kelvarin.qch";

// The search index is written into a folder beside the collection; an installed collection in
// a read-only folder is therefore used from a copy in the user's cache, refreshed when the
// installed one changes.
QString writableCollection(const QString& found) {
    const QFileInfo info(found);
    if (QFileInfo(info.absolutePath()).isWritable())
        return found;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache + QStringLiteral("/help")))
        return found;
    const QDir target(cache + QStringLiteral("/help"));
    for (const QString name :
         {QString::fromLatin1(kHelpCollectionName), QString::fromLatin1(kDocumentationFile)}) {
        const QFileInfo source(info.absoluteDir().filePath(name));
        const QFileInfo copy(target.filePath(name));
        if (copy.exists() && copy.size() == source.size() && copy.lastModified() >= source.lastModified())
            continue;
        QFile::remove(copy.filePath());
        if (!QFile::copy(source.filePath(), copy.filePath()))
            return found;
        QFile(copy.filePath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return target.filePath(QString::fromLatin1(kHelpCollectionName));
}

} // namespace

QStringList helpCollectionCandidates(const QString& programFolder) {
    const QDir folder(programFolder);
    return {QDir::cleanPath(folder.filePath(QString::fromLatin1(kHelpCollectionName))),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/kelvarin/") +
                                            QString::fromLatin1(kHelpCollectionName)))};
}

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("qthelp") || url.isRelative())
            setSource(url.isRelative() ? source().resolved(url) : url);
        else
            openTarget(url.toString());
    });
}

// Topics, pictures and the style sheet come out of the help collection; relative addresses
// are taken against the topic on screen.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp"))
        return m_engine.fileData(url);
    return QTextBrowser::loadResource(type, url);
}

HelpWindow::HelpWindow(QHelpEngine& engine, QWidget* parent) : QMainWindow(parent), m_engine(engine) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Kelvarin Help"));
    resize(820, 580);

    m_browser = new HelpBrowser(engine, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->addTab(buildContentsTab(), QStringLiteral("&Contents"));
    m_tabs->addTab(buildIndexTab(), QStringLiteral("&Index"));
    m_tabs->addTab(buildSearchTab(), QStringLiteral("&Search"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 540});
    setCentralWidget(splitter);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"),
                                m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    auto* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"),
                                   m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"), this, [this] {
        const QList<QHelpLink> links = m_engine.documentsForIdentifier(QString::fromLatin1(kContentsId));
        if (!links.isEmpty())
            showTopic(links.first().url);
    });
    bar->addAction(QStringLiteral("Glossary"), this, [this] {
        const QList<QHelpLink> links =
            m_engine.documentsForIdentifier(QString::fromStdString(contextId(kGlossaryContext)));
        if (!links.isEmpty())
            showTopic(links.first().url);
    });
    auto* closeAction = new QAction(QStringLiteral("Close"), this);
    closeAction->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { syncContents(); });
}

QWidget* HelpWindow::buildContentsTab() {
    QHelpContentWidget* contents = m_engine.contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setHeaderHidden(true);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showTopic);
    connect(m_engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_engine.contentWidget()->expandToDepth(0);
        syncContents();
    });
    return contents;
}

QWidget* HelpWindow::buildIndexTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* prompt = new QLabel(QStringLiteral("&Look for:"), page);
    m_indexFilter = new QLineEdit(page);
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    prompt->setBuddy(m_indexFilter);
    QHelpIndexWidget* index = m_engine.indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    layout->addWidget(prompt);
    layout->addWidget(m_indexFilter);
    layout->addWidget(index);
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document, const QString&) { showTopic(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents, const QString&) {
                if (!documents.isEmpty())
                    showTopic(documents.first().url);
            });
    return page;
}

QWidget* HelpWindow::buildSearchTab() {
    QHelpSearchEngine* search = m_engine.searchEngine();
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    QHelpSearchQueryWidget* query = search->queryWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    QHelpSearchResultWidget* results = search->resultWidget();
    results->setObjectName(QStringLiteral("helpSearchResults"));
    layout->addWidget(query);
    layout->addWidget(results, 1);
    // A search while the index is being built would find nothing.
    connect(search, &QHelpSearchEngine::indexingStarted, query, [query] { query->setEnabled(false); });
    connect(search, &QHelpSearchEngine::indexingFinished, query, [query] { query->setEnabled(true); });
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showTopic);
    return page;
}

void HelpWindow::showTopic(const QUrl& url) {
    if (url.isValid())
        m_browser->setSource(url);
    show();
    raise();
    activateWindow();
}

void HelpWindow::showIndexSearch() {
    m_tabs->setCurrentIndex(1);
    m_indexFilter->clear();
    show();
    raise();
    activateWindow();
    m_indexFilter->setFocus();
}

void HelpWindow::syncContents() {
    QHelpContentWidget* contents = m_engine.contentWidget();
    const QModelIndex index = contents->indexOf(m_browser->source());
    if (index.isValid())
        contents->setCurrentIndex(index);
}

HelpViewer::HelpViewer(QStringList candidates, Report report)
    : m_candidates(std::move(candidates)), m_report(std::move(report)) {}

// The engine's models go first; the window's views let go of them as they are destroyed.
HelpViewer::~HelpViewer() {
    close();
}

void HelpViewer::close() {
    if (m_window)
        m_window->close();
    m_engine.reset();
    delete m_window.data();
    m_opened.clear();
}

bool HelpViewer::ensureOpen() {
    if (m_engine && m_window)
        return true;
    m_engine.reset();
    QString found;
    for (const QString& candidate : m_candidates)
        if (QFileInfo(candidate).isReadable()) {
            found = candidate;
            break;
        }
    if (found.isEmpty()) {
        m_report(
            QStringLiteral("Kelvarin Help cannot be shown: the help file %1 was not found.\n\nLooked in:\n%2")
                .arg(QString::fromLatin1(kHelpCollectionName), m_candidates.join(QLatin1Char('\n'))));
        return false;
    }
    m_opened = writableCollection(found);
    auto engine = std::make_unique<QHelpEngine>(m_opened);
    engine->setUsesFilterEngine(true);
    if (!engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        const QString reason =
            engine->error().isEmpty() ? QStringLiteral("it holds no topics") : engine->error();
        m_report(QStringLiteral("Kelvarin Help cannot be shown: the help file %1 could not be read (%2).")
                     .arg(QDir::toNativeSeparators(found), reason));
        m_opened.clear();
        return false;
    }
    m_engine = std::move(engine);
    m_window = new HelpWindow(*m_engine);
    m_engine->searchEngine()->scheduleIndexDocumentation();
    return true;
}

QUrl HelpViewer::topicUrl(const QString& identifier) {
    if (!ensureOpen())
        return {};
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(identifier);
    return links.isEmpty() ? QUrl() : links.first().url;
}

void HelpViewer::show(const QString& identifier) {
    if (!ensureOpen())
        return;
    QUrl url = topicUrl(identifier);
    if (!url.isValid())
        url = topicUrl(QString::fromLatin1(kContentsId));
    m_window->showTopic(url);
}

void HelpViewer::showContext(int context) {
    show(context == kNoContext ? QString::fromLatin1(kContentsId)
                               : QString::fromStdString(contextId(context)));
}

void HelpViewer::showContents() {
    show(QString::fromLatin1(kContentsId));
    if (m_window)
        m_window->tabs()->setCurrentIndex(0);
}

void HelpViewer::showSearch() {
    if (!ensureOpen())
        return;
    if (!m_window->browser()->source().isValid())
        m_window->browser()->setSource(topicUrl(QString::fromLatin1(kContentsId)));
    m_window->showIndexSearch();
}

void HelpViewer::showHelpOnHelp() {
    show(QString::fromLatin1(kHelpOnHelpId));
}

} // namespace kelvarin::shell

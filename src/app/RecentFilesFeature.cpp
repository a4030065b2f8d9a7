#include "RecentFilesFeature.h"

#include "DesktopIntegration.h"
#include "LocalPath.h"
#include "MainWindow.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace kelvarin::app {

namespace {
constexpr int kModalPollMs = 250;
}

RecentFilesFeature::RecentFilesFeature(MainWindow& window)
    : QObject(&window), m_window(window), m_recent(window.session().documents(), window.uiPort()),
      m_menu(window.findChild<QMenu*>(QStringLiteral("mnuFileReopen"))) {
    setObjectName(QStringLiteral("RecentFilesFeature"));
    m_recent.list().onChanged = [this] { rebuildMenu(); };

    auto& session = window.session();
    auto& hooks = window.hooks();
    hooks.file.clearHistory = [this] { m_recent.mnuFileClearHistoryClick(); };
    hooks.startup.registerFileType = [] { registerFileType(); };
    hooks.startup.restoreRecentFiles = [this, &session] {
        if (session.defaultsFile())
            m_recent.restore(*session.defaultsFile());
    };
    hooks.close.saveRecentFiles = [this, &session] {
        if (session.defaultsFile())
            m_recent.saveOnce(*session.defaultsFile());
    };
    // Ending without the close prompt (the event loop told to quit) still saves the list once.
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [this, &window] { window.errors().dispatch(window.hooks().close.saveRecentFiles); });
    rebuildMenu();
}

void RecentFilesFeature::rebuildMenu() {
    if (m_menu == nullptr)
        return;
    m_menu->clear();
    const auto& paths = m_recent.list().paths();
    const auto captions = m_recent.list().captions();
    for (std::size_t k = 0; k < paths.size(); ++k) {
        // The digit is the access key; an "&" in the path itself is shown as one.
        const std::string& caption = captions[k];
        const std::size_t digits = caption.find(' ') + 1;
        QString text =
            QString::fromStdString(caption.substr(0, digits)) +
            QString::fromStdString(caption.substr(digits)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = m_menu->addAction(text);
        entry->setObjectName(QStringLiteral("mnuFileReopenMRU%1").arg(k));
        connect(entry, &QAction::triggered, this, [this, path = paths[k]] { mnuFileReopenMRUClick(path); });
    }
    m_menu->menuAction()->setEnabled(m_recent.list().reopenEnabled());
}

void RecentFilesFeature::mnuFileReopenMRUClick(const std::string& path) {
    m_window.errors().dispatch([&] { m_recent.mnuFileReopenMRUClick(path); });
}

void RecentFilesFeature::openRequested(const QString& path) {
    if (path.isEmpty())
        return;
    m_pending << path;
    openPending();
}

void RecentFilesFeature::openPending() {
    if (QApplication::activeModalWidget() != nullptr) {
        if (!m_waiting) {
            m_waiting = true;
            QTimer::singleShot(kModalPollMs, this, [this] {
                m_waiting = false;
                openPending();
            });
        }
        return;
    }
    while (!m_pending.isEmpty()) {
        const std::string path = pathBytes(m_pending.takeFirst());
        m_window.errors().dispatch([&] { m_window.session().documents().openDocument(path); });
    }
}

void installRecentFiles(MainWindow& window) {
    new RecentFilesFeature(window);
}

RecentFilesFeature* recentFilesOf(MainWindow& window) {
    return window.findChild<RecentFilesFeature*>(QStringLiteral("RecentFilesFeature"),
                                                 Qt::FindDirectChildrenOnly);
}

void serveLaterStarts(SingleInstance& instance, MainWindow& window) {
    RecentFilesFeature* recent = recentFilesOf(window);
    QObject::connect(&instance, &SingleInstance::documentRequested, recent, &RecentFilesFeature::openRequested);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     [&window] { window.errors().dispatch([&window] { window.bringToFront(); }); });
}

} // namespace kelvarin::app

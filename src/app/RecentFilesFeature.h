#pragma once

#include "calculators/RecentFiles.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace kelvarin::app {

class MainWindow;
class SingleInstance;

// File, Reopen and Clear History on the window; the list restored at start and saved at close
// through ZELK.INI; the file type registered at start; documents that a start names opened.
class RecentFilesFeature : public QObject {
    Q_OBJECT
public:
    explicit RecentFilesFeature(MainWindow& window);

    calculators::RecentDocuments& recent() { return m_recent; }

    // Choosing an entry of the Reopen submenu.
    void mnuFileReopenMRUClick(const std::string& path);
    // Opens a document named by the command line or handed over by a later start, as Open does
    // without its dialog. Waits while a modal window (a message, a dialog, the preview) is open.
    void openRequested(const QString& path);

private:
    void rebuildMenu();
    void openPending();

    MainWindow& m_window;
    calculators::RecentDocuments m_recent;
    QMenu* m_menu = nullptr;
    QStringList m_pending;
    bool m_waiting = false;
};

// Creates the feature as a child of the window and fills its hooks.
void installRecentFiles(MainWindow& window);

// The window's feature (nullptr before installFeatures).
RecentFilesFeature* recentFilesOf(MainWindow& window);

// Later starts handed over by instance open their document in the window and bring it forward.
// Connect before the first events are served, so that no request is lost.
void serveLaterStarts(SingleInstance& instance, MainWindow& window);

} // namespace kelvarin::app

#include "AppInfo.h"
#include "Application.h"
#include "DesktopIntegration.h"
#include "Features.h"
#include "FirstFrameMark.h"
#include "LocalPath.h"
#include "MainWindow.h"
#include "RecentFilesFeature.h"
#include "RegionalFromLocale.h"
#include "SingleInstance.h"
#include "Splash.h"

#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <clocale>
#include <cstdio>

using namespace kelvarin;

// kelvarin [document]: the desktop entry passes the document a user opened from the file
// manager; it opens in the running copy when there is one.
int main(int argc, char** argv) {
    app::Application application(argc, argv);
    // Number texts are our own; keep the C library's number format fixed whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));

    QPointer<app::Splash> splash = new app::Splash;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(QString::fromLatin1(app::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));

    // From argv itself: a name that is not UTF-8 keeps its bytes (Qt's own options are gone by now).
    const QStringList arguments = app::commandLineArguments(argc, argv);
    if (arguments.size() > 2)
        std::fputs("Kelvarin opens one document at a time; only the first is opened.\n", stderr);
    const QString document = app::documentArgument(arguments, QDir::currentPath());

    app::SingleInstance instance;
    if (const auto status = app::endOfStart(instance.start(2000, document), instance))
        return *status;

    app::MainWindow window(app::regionalFromLocale(QLocale::system()));
    app::installFeatures(window);
    window.FormCreate();
    window.errors().dispatch(window.hooks().startup.restoreRecentFiles);
    // Before the first events are served, so that no later start's request is lost.
    app::RecentFilesFeature* recent = app::recentFilesOf(window);
    app::serveLaterStarts(instance, window);
    QApplication::processEvents();

    app::markFirstFrame(window);
    // Reading the icon's pictures takes longer than drawing the window: it follows the first frame.
    app::afterFirstFrame(window, [] { QApplication::setWindowIcon(app::programIcon()); });
    window.show();
    window.activateWindow();
    // Without a window manager nothing keeps the splash above the window that opened after it.
    if (splash)
        splash->raise();
    // Once the window shows, so that a message about the document has it as its parent.
    if (!document.isEmpty())
        QTimer::singleShot(0, recent, [recent, document] { recent->openRequested(document); });
    return QApplication::exec();
}

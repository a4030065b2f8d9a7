// The yardstick of the start-up benchmark: a bare Qt window with the main window's frame (menu bar,
// fixed client area, status bar, the program's font), linked with Qt Widgets alone.

#include "app/FirstFrameMark.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(kelvarin::app::MainWindow::kClientWidth, kelvarin::app::MainWindow::kClientHeight);
    window.setCentralWidget(client);
    for (const char* title : {"&File", "&Calculators", "&Internet", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    kelvarin::app::markFirstFrame(window);
    window.show();
    return QApplication::exec();
}

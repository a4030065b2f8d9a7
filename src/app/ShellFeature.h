#pragma once

#include <QStringList>

namespace kelvarin::app {

class MainWindow;

// Help (the help button, the Help menu, F1 by the focus chain), the About and Disclaimer
// windows, the popup calculator and the web and mail links. The help window closes with the
// main window. The help collection is looked for next to the program and in the installed data
// folder, unless helpCollections names other places (tests).
void installShell(MainWindow& window, const QStringList& helpCollections = {});

} // namespace kelvarin::app

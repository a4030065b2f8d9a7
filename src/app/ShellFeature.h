#pragma once

namespace kelvarin::app {

class MainWindow;

// Help (the help button, the Help menu, F1 by the focus chain), the About and Disclaimer
// windows, the popup calculator and the web and mail links. The help window closes with the
// main window.
void installShell(MainWindow& window);

} // namespace kelvarin::app

#pragma once

#include <QDialog>
#include <memory>

class QFrame;

namespace kelvarin::shell {

// Places the dialog centred over the main window (centredOver on the main window's frame and
// the dialog's fixed size).
void placeOver(QDialog& dialog, const QWidget& mainWindow);

// Shows a window created for this one use modally, centred over the main window; it is
// destroyed when it closes, so nothing of it survives to the next opening.
template <typename Dialog, typename... Args> void showFreshModal(QWidget& mainWindow, Args&&... args) {
    mainWindow.repaint();
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)..., &mainWindow);
    placeOver(*dialog, mainWindow);
    dialog->exec();
}

// Title bar with a caption and no buttons, fixed client size.
void makeFixedDialog(QDialog& dialog, int width, int height);

// The white, sunken panel that holds the texts of About and Disclaimer.
QFrame* addWhitePanel(QWidget& parent, const QString& name, const QRect& geometry);

} // namespace kelvarin::shell

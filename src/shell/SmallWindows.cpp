#include "SmallWindows.h"

#include "shell/core/WindowPlacement.h"

namespace kelvarin::shell {

void placeOver(QDialog& dialog, const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const Placement at =
        centredOver(main.left(), main.top(), main.width(), main.height(), dialog.width(), dialog.height());
    dialog.move(at.left, at.top);
}

void makeFixedDialog(QDialog& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(width, height);
    dialog.setModal(true);
}

} // namespace kelvarin::shell

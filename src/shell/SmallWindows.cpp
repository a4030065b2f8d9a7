#include "SmallWindows.h"

#include "Contrast.h"
#include "shell/core/WindowPlacement.h"

#include <QFrame>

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

QFrame* addWhitePanel(QWidget& parent, const QString& name, const QRect& geometry) {
    auto* panel = new QFrame(&parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    // The theme's link colour may be a light one, meant for a dark window.
    white.setColor(QPalette::Link, readableOn(Qt::white, white.color(QPalette::Link)));
    white.setColor(QPalette::LinkVisited, readableOn(Qt::white, white.color(QPalette::LinkVisited)));
    panel->setPalette(white);
    return panel;
}

} // namespace kelvarin::shell

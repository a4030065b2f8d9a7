#include "HoverButton.h"

#include <QApplication>

namespace kelvarin::app {

HoverButton::HoverButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // One style for every state, so that the look follows Qt's own hover and enabled state: a
    // style sheet replaced on entering and leaving overrode the disabled look and restyled the
    // button in the middle of mouse handling. Disabled uses the palette's disabled text.
    const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; background: transparent; "
                                 "color: black; }"
                                 "QPushButton:hover:enabled { color: red; }"
                                 "QPushButton:disabled { color: %1; }")
                      .arg(disabled.name()));
}

void HoverButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    QPushButton::leaveEvent(event);
}

}  // namespace kelvarin::app

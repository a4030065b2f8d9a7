#include "HoverButton.h"

#include <QPalette>

namespace kelvarin::app {

HoverButton::HoverButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // One style for every state, so that the look follows Qt's own hover and enabled state: a
    // style sheet replaced on entering and leaving overrode the disabled look and restyled the
    // button in the middle of mouse handling. Disabled uses the palette's disabled text.
    // The caption is black, except on a dark background (a dark theme), where it takes the
    // theme's text colour to stay readable.
    const QPalette& colours = palette();
    const QColor normal = colours.color(QPalette::Window).lightness() >= 128
                              ? QColor(Qt::black)
                              : colours.color(QPalette::Active, QPalette::WindowText);
    const QColor disabled = colours.color(QPalette::Disabled, QPalette::ButtonText);
    setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; background: transparent; "
                                 "color: %1; }"
                                 "QPushButton:hover:enabled { color: red; }"
                                 "QPushButton:disabled { color: %2; }")
                      .arg(normal.name(), disabled.name()));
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

#include "HoverButton.h"

#include "shell/Contrast.h"

#include <QApplication>
#include <QEvent>

namespace kelvarin::app {

HoverButton::HoverButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    followTheme();
}

void HoverButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    QPushButton::leaveEvent(event);
}

void HoverButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        followTheme();
}

// One style for every state, so that the look follows Qt's own hover and enabled state: a style
// sheet replaced on entering and leaving overrode the disabled look and restyled the button in the
// middle of mouse handling. Black, red under the mouse, on a light window; the theme's text colour
// and a red that reads on any other; the palette's disabled text while disabled. The window is the
// parent's: this button's own palette is the style sheet's. The caption is underlined while the
// button has the focus, as it draws no frame.
void HoverButton::followTheme() {
    const QPalette& theme = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    const QString style =
        QStringLiteral("QPushButton { border: none; text-align: left; background: transparent; color: %1; }"
                       "QPushButton:hover:enabled { color: %2; }"
                       "QPushButton:disabled { color: %3; }"
                       "QPushButton:focus { text-decoration: underline; }")
            .arg(shell::captionColour(theme, QColor(Qt::black)).name(),
                 shell::captionColour(theme, QColor(Qt::red)).name(),
                 theme.color(QPalette::Disabled, QPalette::ButtonText).name());
    if (style == m_style)
        return;
    m_style = style;
    setStyleSheet(style);
}

}  // namespace kelvarin::app

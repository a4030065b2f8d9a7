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
    followTheme();
    QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    followTheme();
    QPushButton::leaveEvent(event);
}

void HoverButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        followTheme();
}

// Black, red under the mouse, on a light window; the theme's text colour and a red that reads on
// any other. The window is the parent's: this button's own palette is the style sheet's. The
// caption is underlined while the button has the focus, as it draws no frame.
void HoverButton::followTheme() {
    const QPalette& theme = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    const QColor colour = shell::captionColour(theme, m_hovered ? QColor(Qt::red) : QColor(Qt::black));
    if (colour == m_colour)
        return;
    m_colour = colour;
    setStyleSheet(
        QStringLiteral("QPushButton { border: none; text-align: left; background: transparent; color: %1; }"
                       "QPushButton:focus { text-decoration: underline; }")
            .arg(colour.name()));
}

}  // namespace kelvarin::app

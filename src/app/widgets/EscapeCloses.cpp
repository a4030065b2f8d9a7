#include "EscapeCloses.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kelvarin::app {

namespace {

struct PanelButton {
    const char* panel;
    const char* button;
};

constexpr PanelButton kPanels[] = {
    {"pnlClosing", "btnClosePnlClosing"},
    {"pnlEscrow", "btnClosePnlEscrow"},
    {"pnlTruthInLending", "btnClosePnlTruthInLending"},
    {"pnlClosingCosts", "btnCloseClosingCosts"},
    {"pnlAddExtra", "btnCancel"},
};

} // namespace

void closePanelsOnEscape(QWidget* page) {
    for (const PanelButton& entry : kPanels) {
        auto* panel = page->findChild<QWidget*>(QString::fromLatin1(entry.panel));
        auto* button =
            panel ? panel->findChild<QAbstractButton*>(QString::fromLatin1(entry.button)) : nullptr;
        if (!button)
            continue;
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(escape, &QShortcut::activated, button, [button] {
            if (!button->isVisible() || !button->isEnabled())
                return;
            // Moving the focus runs the leaving field's checks; an error keeps it there.
            button->setFocus(Qt::OtherFocusReason);
            if (button->hasFocus())
                button->click();
        });
    }
}

} // namespace kelvarin::app

#include "ControlBinding.h"

#include "KeepSubscription.h"
#include "Hints.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace kelvarin::app {

namespace {

void follow(QWidget* widget, const workspace::ControlState& state) {
    widget->setEnabled(state.enabled());
    if (widget->isHidden() == state.visible())
        widget->setVisible(state.visible());
    const QString hint = QString::fromStdString(state.hint());
    if (hint != hintOf(widget))
        setHint(widget, hint);
    const QString caption = QString::fromStdString(state.caption());
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !caption.isEmpty())
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget); label && !caption.isEmpty())
        label->setText(caption);
}

} // namespace

void bindControl(QWidget* widget, workspace::ControlState& state) {
    follow(widget, state);
    keepWhile(widget, state.subscribe([widget](const workspace::ControlState& s) { follow(widget, s); }));
}

void bindAction(QAction* action, workspace::ControlState& state) {
    action->setEnabled(state.enabled());
    keepWhile(action, state.subscribe([action](const workspace::ControlState& s) { action->setEnabled(s.enabled()); }));
}

} // namespace kelvarin::app

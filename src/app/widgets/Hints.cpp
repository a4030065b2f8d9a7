#include "Hints.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace kelvarin::app {

namespace {
constexpr const char* kHintProperty = "kelvarinHint";
}

QString shortHint(const QString& hint) {
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint) {
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setProperty(kHintProperty, hint);
    widget->setToolTip(shortHint(hint));
    // A screen reader speaks the long hint as the description; a picture button has no caption,
    // so its hint is its name.
    widget->setAccessibleDescription(longHint(hint));
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text().isEmpty())
        button->setAccessibleName(shortHint(hint));
}

QString hintOf(const QWidget* widget) { return widget->property(kHintProperty).toString(); }

QString longHintAt(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty())
            return longHint(hint);
        if (w->isWindow())
            break;
    }
    return {};
}

}  // namespace kelvarin::app

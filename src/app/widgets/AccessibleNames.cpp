#include "AccessibleNames.h"

#include "Hints.h"
#include "MaskedEdit.h"
#include "workspace/SpokenNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <limits>

namespace kelvarin::app {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void nameIfUnnamed(QWidget* widget, const QString& name) {
    if (widget->accessibleName().isEmpty() && !name.isEmpty())
        widget->setAccessibleName(name);
}

// The spoken name of a choice or grid shown by `widget` (named after it), empty when none.
QString choiceOrGridName(const QWidget* widget) {
    const std::string name = widget->objectName().toStdString();
    std::string_view spoken = workspace::spokenChoiceName(name);
    if (spoken.empty())
        spoken = workspace::spokenGridName(name);
    return qs(spoken);
}

// The caption a label shows, as a screen reader would say it.
QString spokenLabel(const QLabel* label) {
    return qs(workspace::spokenText(label->text().toStdString()));
}

// The field a label names: the nearest one of the same parent to its right or below it whose
// spoken name is or begins with the label's text. A column caption that serves several fields
// names the nearest, the first in its column.
QWidget* fieldLabelledBy(const QLabel* label, const QList<QWidget*>& fields) {
    const QString text = spokenLabel(label);
    if (text.isEmpty())
        return nullptr;
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    const QRect from = label->geometry();
    for (QWidget* field : fields) {
        if (field->parentWidget() != label->parentWidget())
            continue;
        const QString name = field->accessibleName();
        if (!(name == text || name.startsWith(text + QLatin1Char(' ')) ||
              name.endsWith(QLatin1Char(' ') + text)))
            continue;
        const QRect to = field->geometry();
        if (to.left() < from.left() - 8 && to.top() < from.bottom())
            continue; // left of the label on its own row
        if (to.bottom() < from.top())
            continue; // above it
        const int distance = (to.center() - from.center()).manhattanLength();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = field;
        }
    }
    return best;
}

} // namespace

void nameForAssistiveTechnology(QWidget* root) {
    QList<QWidget*> fields;
    for (MaskedEdit* edit : root->findChildren<MaskedEdit*>()) {
        nameIfUnnamed(edit, qs(workspace::spokenFieldName(edit->field().design())));
        fields.append(edit);
    }
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        nameIfUnnamed(box, choiceOrGridName(box));
        // A typed drop-down's text box and list are reached on their own.
        if (box->lineEdit())
            nameIfUnnamed(box->lineEdit(), box->accessibleName());
        nameIfUnnamed(box->view(), box->accessibleName());
        fields.append(box);
    }
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QComboBox*>(view->parentWidget()) || view->inherits("QComboBoxListView"))
            continue;
        nameIfUnnamed(view, choiceOrGridName(view));
    }
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        nameIfUnnamed(tabs, choiceOrGridName(tabs));
        nameIfUnnamed(tabs->tabBar(), tabs->accessibleName());
    }
    // A radio button says its own item; its group's caption is its description, and the name of
    // a group box without a title.
    for (QRadioButton* radio : root->findChildren<QRadioButton*>()) {
        QString group;
        for (QWidget* w = radio->parentWidget(); w && w != root->parentWidget() && group.isEmpty();
             w = w->parentWidget())
            group = choiceOrGridName(w);
        if (group.isEmpty())
            if (auto* box = qobject_cast<QGroupBox*>(radio->parentWidget()))
                group = qs(workspace::spokenText(box->title().toStdString()));
        nameIfUnnamed(radio, qs(workspace::spokenText(radio->text().toStdString())));
        if (radio->accessibleDescription().isEmpty())
            radio->setAccessibleDescription(group);
    }
    for (QGroupBox* box : root->findChildren<QGroupBox*>())
        nameIfUnnamed(box, box->title().isEmpty() ? choiceOrGridName(box)
                                                  : qs(workspace::spokenText(box->title().toStdString())));
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->text().isEmpty())
            nameIfUnnamed(button, shortHint(hintOf(button)));

    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->buddy())
            continue;
        if (QWidget* field = fieldLabelledBy(label, fields))
            label->setBuddy(field);
    }
}

} // namespace kelvarin::app

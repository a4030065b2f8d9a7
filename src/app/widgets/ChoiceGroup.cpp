#include "ChoiceGroup.h"

#include "KeepSubscription.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace kelvarin::app {

namespace {

void followFlags(QWidget* widget, const workspace::Choice& choice) {
    widget->setEnabled(choice.enabled());
    if (widget->isHidden() == choice.visible())
        widget->setVisible(choice.visible());
}

} // namespace

void bindRadioButtons(workspace::Choice& choice, const std::vector<QRadioButton*>& buttons,
                      std::function<void(int index)> pick, QWidget* frame) {
    if (buttons.empty())
        return;
    auto* group = new QButtonGroup(buttons.front());
    group->setObjectName(QString::fromStdString(choice.name()));
    for (std::size_t k = 0; k < buttons.size(); ++k)
        group->addButton(buttons[k], static_cast<int>(k));
    const auto follow = [buttons, frame, group](const workspace::Choice& c) {
        const QSignalBlocker blocker(group);
        // No button checked for an index outside the items (a group may show none).
        group->setExclusive(false);
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            buttons[k]->setChecked(static_cast<int>(k) == c.index());
            if (!frame)
                followFlags(buttons[k], c);
        }
        group->setExclusive(true);
        if (frame)
            followFlags(frame, c);
    };
    follow(choice);
    keepWhile(group, choice.subscribe(follow));
    // A click, not a change of the checked button: a click on the checked item runs its handler too.
    QObject::connect(group, &QButtonGroup::idClicked, group, std::move(pick));
}

void bindTabs(workspace::Choice& choice, QTabWidget* tabs, std::function<void(int index)> pick) {
    const auto follow = [tabs](const workspace::Choice& c) {
        const QSignalBlocker blocker(tabs);
        if (c.index() >= 0 && c.index() < tabs->count())
            tabs->setCurrentIndex(c.index());
        followFlags(tabs, c);
    };
    follow(choice);
    keepWhile(tabs, choice.subscribe(follow));
    // A click on another tab arrives once the tab is shown, so that the focus can move into it;
    // a click on the tab already shown changes nothing but is a click all the same.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, pick);
    QObject::connect(tabs, &QTabWidget::tabBarClicked, tabs, [tabs, pick](int index) {
        if (index == tabs->currentIndex())
            pick(index);
    });
}

ChoiceGroup::ChoiceGroup(workspace::Choice& choice, const QString& title, int columns,
                         std::function<void(int index)> pick, QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(QString::fromStdString(choice.name()));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, title.isEmpty() ? 2 : 4, 4, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    const int count = static_cast<int>(choice.items().size());
    const int rows = (count + columns - 1) / columns;
    for (int item = 0; item < count; ++item) {
        auto* radio =
            new QRadioButton(QString::fromStdString(choice.items()[static_cast<std::size_t>(item)]), this);
        radio->setObjectName(objectName() + QString::number(item));
        layout->addWidget(radio, item % rows, item / rows);
        m_buttons.push_back(radio);
    }
    bindRadioButtons(choice, m_buttons, std::move(pick), this);
}

} // namespace kelvarin::app

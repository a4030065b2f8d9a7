#pragma once

#include "workspace/Choice.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class QRadioButton;
class QTabWidget;

namespace kelvarin::app {

// Radio buttons, one per item of the choice in item order: the checked one follows the choice's
// index, and the buttons (and `frame`, when given) its enabled and visible flags. A click, also on
// the checked button, hands its item to `pick`. The binding lasts as long as the first button.
void bindRadioButtons(workspace::Choice& choice, const std::vector<QRadioButton*>& buttons,
                      std::function<void(int index)> pick, QWidget* frame = nullptr);

// A tab set bound the same way: the shown tab follows the choice's index; a click on a tab, also
// on the one shown, hands its index to `pick` once the tab is shown.
void bindTabs(workspace::Choice& choice, QTabWidget* tabs, std::function<void(int index)> pick);

// A radio group in a frame of its own: one radio button per item (the item text keeps its design
// form, "&&" for a literal "&"), laid out in the given number of columns, filled down each column
// first, bound as bindRadioButtons says.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(workspace::Choice& choice, const QString& title, int columns,
                std::function<void(int index)> pick, QWidget* parent = nullptr);

    QRadioButton* button(int item) const { return m_buttons.at(static_cast<std::size_t>(item)); }

private:
    std::vector<QRadioButton*> m_buttons;
};

} // namespace kelvarin::app

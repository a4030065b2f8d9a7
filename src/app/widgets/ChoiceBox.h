#pragma once

#include "workspace/Choice.h"

#include <QComboBox>
#include <functional>
#include <string>

namespace kelvarin::app {

// What the user does to a choice, handed to the core (Session::pickChoice, Session::typeChoice).
struct ChoiceActions {
    std::function<void(int index)> pick;
    std::function<void(std::string text)> type;
};

// When typed text reaches the core: on every key (the seller's closing month recalculates as the
// name is typed), or when the typing ends with Return or on leaving the box (the schedule's month,
// which must be typed whole).
enum class TypedCommit { EveryKey, TypingEnds };

// The drop-down of a choice: it shows the choice's items, selection and text and follows its
// enabled and visible flags on every change. Picking an item and typing go to the core only;
// the box shows their outcome when the choice tells it.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    ChoiceBox(workspace::Choice& choice, TypedCommit commit, ChoiceActions actions,
              QWidget* parent = nullptr);

    const workspace::Choice& choice() const { return m_choice; }

signals:
    // The focus went to another control of the window (not to the box's own list).
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void followChoice();

    const workspace::Choice& m_choice;
    ChoiceActions m_actions;
    workspace::Subscription m_subscription;
};

} // namespace kelvarin::app

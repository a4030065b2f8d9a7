#include "ChoiceBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kelvarin::app {

namespace {
QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
} // namespace

ChoiceBox::ChoiceBox(workspace::Choice& choice, TypedCommit commit, ChoiceActions actions, QWidget* parent)
    : QComboBox(parent), m_choice(choice), m_actions(std::move(actions)) {
    setObjectName(qs(choice.name()));
    setEditable(choice.editable());
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    for (const std::string& item : choice.items())
        addItem(qs(item));
    followChoice();
    m_subscription = choice.subscribe([this](const workspace::Choice&) { followChoice(); });

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_choice.items().size()))
            m_actions.pick(index);
    });
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    if (commit == TypedCommit::EveryKey) {
        // Only what the keys type: the program's own changes come through the subscription.
        connect(edit, &QLineEdit::textEdited, this,
                [this](const QString& typed) { m_actions.type(utf8(typed)); });
    } else {
        setCompleter(nullptr); // the text stays as typed until the typing ends
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            std::string text = utf8(edit->text());
            if (text != m_choice.text())
                m_actions.type(std::move(text));
        });
    }
}

void ChoiceBox::followChoice() {
    const QSignalBlocker blocker(this);
    if (m_choice.index() != currentIndex())
        setCurrentIndex(m_choice.index());
    if (isEditable() && currentText() != qs(m_choice.text()))
        setEditText(qs(m_choice.text()));
    setEnabled(m_choice.enabled());
    if (isHidden() == m_choice.visible())
        setVisible(m_choice.visible());
}

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::MenuBarFocusReason)
        return;
    const QWidget* next = QApplication::focusWidget();
    if (!next || (next->window() == window() && next != this && !isAncestorOf(next)))
        emit left();
}

} // namespace kelvarin::app

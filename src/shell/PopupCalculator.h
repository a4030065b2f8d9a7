#pragma once

#include "shell/core/DeskCalculator.h"

#include <QDialog>
#include <map>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelvarin::shell {

// TfrmCalculator: the desk calculator with its paper tape, independent of the calculator pages.
// 214 by 294 pixels of client area; the calculator fills the top 255. Every opening is a new
// window, so display, memory and tape start empty.
//
// Keyboard: digits, "." or ",", + - * / x, Enter or "=" for the total, % , Backspace, Delete
// (clear entry), Escape (clear; on a cleared calculator it closes the window), F9 (sign change),
// Ctrl+C copies the display. Tab moves between the calculator and Close.
class PopupCalculator : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 214;
    static constexpr int kHeight = 294;
    static constexpr int kCalculatorHeight = 255;
    static constexpr int kTapeHeight = 100;

    explicit PopupCalculator(QWidget* parent = nullptr);

    const DeskCalculator& calculator() const { return m_calc; }
    void press(DeskCalculator::Key key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Kind { Number, Operator, Memory, Function, Edit };
    QPushButton* addKey(DeskCalculator::Key key, const char* caption, Kind kind, int row, int column,
                        int rowSpan = 1, int columnSpan = 1);
    void refresh();

    DeskCalculator m_calc;
    QPlainTextEdit* m_tape = nullptr;
    QLabel* m_display = nullptr;
    QLabel* m_indicators = nullptr;
    QPushButton* m_close = nullptr;
    std::map<DeskCalculator::Key, QPushButton*> m_keys;
    std::size_t m_tapeShown = 0;
};

} // namespace kelvarin::shell

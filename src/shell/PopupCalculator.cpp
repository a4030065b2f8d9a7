#include "PopupCalculator.h"

#include "Contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace kelvarin::shell {

namespace {

using Key = DeskCalculator::Key;

constexpr int kMargin = 4;
constexpr int kDisplayTop = kMargin + PopupCalculator::kTapeHeight + 4;
constexpr int kDisplayHeight = 24;
constexpr int kKeysTop = kDisplayTop + kDisplayHeight + 4;
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kGap = 2;
constexpr int kKeyWidth = (PopupCalculator::kWidth - 2 * kMargin - (kColumns - 1) * kGap) / kColumns;
constexpr int kKeyHeight = (PopupCalculator::kCalculatorHeight - kKeysTop - (kRows - 1) * kGap) / kRows;

QColor colourOf(int kind) {
    static const QColor colours[] = {
        Qt::blue,          // numbers
        Qt::red,           // operators
        Qt::red,           // memory
        QColor(0, 0, 128), // functions: navy
        QColor(128, 0, 0), // edit keys: maroon
    };
    return colours[kind];
}

} // namespace

PopupCalculator::PopupCalculator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCalculator"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setWindowTitle(QStringLiteral("Popup Calculator"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setModal(true);

    m_tape = new QPlainTextEdit(this);
    m_tape->setObjectName(QStringLiteral("tape"));
    m_tape->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kTapeHeight);
    m_tape->setReadOnly(true);
    m_tape->setFocusPolicy(Qt::NoFocus);
    m_tape->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_tape->setMaximumBlockCount(static_cast<int>(DeskCalculator::kMaxTapeLines));
    m_tape->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    m_tape->setFont(mono);

    auto* display = new QFrame(this);
    display->setGeometry(kMargin, kDisplayTop, kWidth - 2 * kMargin, kDisplayHeight);
    display->setFrameShape(QFrame::StyledPanel);
    display->setFrameShadow(QFrame::Sunken);
    display->setAutoFillBackground(true);
    display->setBackgroundRole(QPalette::Base);
    m_indicators = new QLabel(display);
    m_indicators->setObjectName(QStringLiteral("indicators"));
    m_indicators->setGeometry(4, 2, 40, kDisplayHeight - 4);
    m_indicators->setForegroundRole(QPalette::Text);
    m_display = new QLabel(display);
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setGeometry(44, 2, kWidth - 2 * kMargin - 50, kDisplayHeight - 4);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setForegroundRole(QPalette::Text);
    QFont digits = font();
    digits.setPointSize(11);
    digits.setBold(true);
    m_display->setFont(digits);

    addKey(Key::MemoryClear, "MC", Kind::Memory, 0, 0);
    addKey(Key::MemoryRecall, "MR", Kind::Memory, 0, 1);
    addKey(Key::MemoryAdd, "M+", Kind::Memory, 0, 2);
    addKey(Key::MemorySubtract, "M\u2212", Kind::Memory, 0, 3);
    addKey(Key::Back, "\u2190", Kind::Edit, 0, 4)->setToolTip(QStringLiteral("Backspace"));
    addKey(Key::ClearTape, "CT", Kind::Edit, 0, 5)->setToolTip(QStringLiteral("Clear the tape"));
    addKey(Key::D7, "7", Kind::Number, 1, 0);
    addKey(Key::D8, "8", Kind::Number, 1, 1);
    addKey(Key::D9, "9", Kind::Number, 1, 2);
    addKey(Key::Divide, "\u00f7", Kind::Operator, 1, 3);
    addKey(Key::ClearEntry, "CE", Kind::Edit, 1, 4)->setToolTip(QStringLiteral("Clear entry"));
    addKey(Key::Clear, "C", Kind::Edit, 1, 5)->setToolTip(QStringLiteral("Clear"));
    addKey(Key::D4, "4", Kind::Number, 2, 0);
    addKey(Key::D5, "5", Kind::Number, 2, 1);
    addKey(Key::D6, "6", Kind::Number, 2, 2);
    addKey(Key::Multiply, "\u00d7", Kind::Operator, 2, 3);
    addKey(Key::Percent, "%", Kind::Function, 2, 4);
    addKey(Key::ChangeSign, "\u00b1", Kind::Function, 2, 5)->setToolTip(QStringLiteral("Change sign"));
    addKey(Key::D1, "1", Kind::Number, 3, 0);
    addKey(Key::D2, "2", Kind::Number, 3, 1);
    addKey(Key::D3, "3", Kind::Number, 3, 2);
    addKey(Key::Subtract, "\u2212", Kind::Operator, 3, 3);
    addKey(Key::Equals, "=", Kind::Operator, 3, 4, 2, 2);
    addKey(Key::D0, "0", Kind::Number, 4, 0, 1, 2);
    addKey(Key::Point, ".", Kind::Number, 4, 2);
    addKey(Key::Add, "+", Kind::Operator, 4, 3);

    auto* line = new QFrame(this);
    line->setGeometry(kMargin, kCalculatorHeight + 2, kWidth - 2 * kMargin, 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_close = new QPushButton(QStringLiteral("  Close"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setGeometry(kWidth - kMargin - 80, kHeight - 4 - 25, 80, 25);
    m_close->setAutoDefault(false);
    // Reachable with Tab only: a click on a key leaves the keyboard with the calculator. Keys the
    // button does not take (digits, operators) still reach the calculator through the window.
    m_close->setFocusPolicy(Qt::TabFocus);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    refresh();
}

QPushButton* PopupCalculator::addKey(Key key, const char* caption, Kind kind, int row, int column,
                                     int rowSpan, int columnSpan) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QStringLiteral("key%1").arg(static_cast<int>(key)));
    button->setGeometry(kMargin + column * (kKeyWidth + kGap), kKeysTop + row * (kKeyHeight + kGap),
                        columnSpan * kKeyWidth + (columnSpan - 1) * kGap,
                        rowSpan * kKeyHeight + (rowSpan - 1) * kGap);
    // The keys never take the focus, so that typed keys always reach the calculator.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // The key colours were chosen for a light button face; on another theme's face the same hue
    // is shifted until it reads.
    QPalette palette = button->palette();
    const QColor keyColour = captionColour(palette, colourOf(static_cast<int>(kind)), true);
    palette.setColor(QPalette::Active, QPalette::ButtonText, keyColour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, keyColour);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    button->setPalette(palette);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    m_keys[key] = button;
    return button;
}

void PopupCalculator::press(Key key) {
    m_calc.press(key);
    refresh();
}

void PopupCalculator::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(QString::fromStdString(m_calc.display()));
        return;
    }
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focusWidget() == m_close)
                accept();
            else
                press(Key::Equals);
            return;
        case Qt::Key_Escape:
            // The first Escape clears; on a cleared calculator it closes the window.
            if (m_calc.isCleared())
                reject();
            else
                press(Key::Clear);
            return;
        case Qt::Key_Backspace:
            press(Key::Back);
            return;
        case Qt::Key_Delete:
            press(Key::ClearEntry);
            return;
        case Qt::Key_F9:
            press(Key::ChangeSign);
            return;
        default:
            break;
        }
        const QString text = event->text();
        if (text.size() == 1 && text.at(0).unicode() < 128) {
            if (const auto key = DeskCalculator::keyForChar(static_cast<char>(text.at(0).unicode()))) {
                press(*key);
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void PopupCalculator::refresh() {
    m_display->setText(QString::fromStdString(m_calc.display()));
    QString indicators;
    if (m_calc.hasMemory())
        indicators += QStringLiteral("M ");
    if (m_calc.itemCount() > 0)
        indicators += QStringLiteral("#%1").arg(m_calc.itemCount());
    m_indicators->setText(indicators);
    m_indicators->setToolTip(QStringLiteral("M: a number is in memory; #: items in the running calculation"));
    m_keys[Key::MemoryClear]->setEnabled(m_calc.hasMemory());
    m_keys[Key::MemoryRecall]->setEnabled(m_calc.hasMemory());

    // The tape only grows at its end, except for a replaced operator, a clear-tape and the
    // oldest lines falling off; anything but plain growth redraws it.
    const auto& tape = m_calc.tape();
    const QString last = tape.empty() ? QString() : QString::fromStdString(tape.back());
    const bool grew =
        tape.size() > m_tapeShown && m_tapeShown > 0 && tape.size() < DeskCalculator::kMaxTapeLines;
    if (grew) {
        for (std::size_t k = m_tapeShown; k < tape.size(); ++k)
            m_tape->appendPlainText(QString::fromStdString(tape[k]));
    } else if (tape.size() != m_tapeShown || m_tape->document()->lastBlock().text() != last) {
        QStringList lines;
        for (const std::string& line : tape)
            lines << QString::fromStdString(line);
        m_tape->setPlainText(lines.join(QLatin1Char('\n')));
    }
    m_tapeShown = tape.size();
    m_tape->verticalScrollBar()->setValue(m_tape->verticalScrollBar()->maximum());
}

} // namespace kelvarin::shell

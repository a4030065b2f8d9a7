#include "MaskedEdit.h"

#include "LeaveErrorReporter.h"
#include "Hints.h"
#include "calculators/ErrorHandler.h"

#include "workspace/FieldEntry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace kelvarin::app {

using workspace::Look;

namespace {

QString toQString(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string toU32(const QString& text) {
    const auto ucs4 = text.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

}  // namespace

MaskedEdit::MaskedEdit(workspace::ValueField& field, ErrorHandler& errors, LeaveErrorReporter& leaveErrors,
                       QWidget* parent)
    : QLineEdit(parent), m_field(field), m_errors(errors), m_leaveErrors(leaveErrors) {
    setObjectName(QString::fromUtf8(field.name().data(), static_cast<qsizetype>(field.name().size())));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_normalPalette = palette();
    m_designFont = font();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        fitText();
        if (!m_following)
            m_errors.dispatch([&] { m_field.setTypedText(toU32(text)); });
    });
    m_subscription = m_field.subscribe([this](const workspace::ValueField&) { followField(); });
    followField();
}

MaskedEdit::~MaskedEdit() = default;

void MaskedEdit::followField() {
    const QString text = toQString(m_field.text());
    if (text != QLineEdit::text()) {
        m_following = true;
        setText(text);
        m_following = false;
    }
    setReadOnly(m_field.readOnly());
    setFocusPolicy(m_field.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    setEnabled(m_field.enabled() && m_field.look() != Look::Target);
    if (isHidden() == m_field.visible())
        setVisible(m_field.visible());
    applyHint();
    applyLook();
}

void MaskedEdit::applyHint() {
    // A cut text shows in full in the hint; the design hint returns once the text fits.
    const QString hint = m_cutText.isEmpty() ? QString::fromStdString(m_field.hint()) : text().trimmed();
    if (hint != hintOf(this))
        setHint(this, hint);
}

QRect MaskedEdit::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // QLineEdit keeps 2 pixels free left and right of its text and 1 above and below.
    return contents.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
}

void MaskedEdit::fitText() {
    const QString visible = text().trimmed();
    const int room = textArea().width() - 1;  // QLineEdit keeps one pixel for the caret
    const auto fits = [&](const QFont& font) {
        return std::ceil(QFontMetricsF(font).horizontalAdvance(visible)) <= room;
    };

    // The largest of the design size and the half points below it, down to 6, that fits.
    QFont fitted = m_designFont;
    const double design = m_designFont.pointSizeF();
    bool fitting = fits(fitted);
    for (double size = std::ceil(design * 2 - 1) / 2; !fitting && design > 0 && size >= kSmallestPointSize;
         size -= 0.5) {
        fitted.setPointSizeF(size);
        fitting = fits(fitted);
    }
    const QString cut = fitting ? QString() : QFontMetricsF(fitted).elidedText(visible, Qt::ElideLeft, room);

    if (fitted != font()) {
        m_fitting = true;
        setFont(fitted);
        m_fitting = false;
    }
    if (cut != m_cutText) {
        m_cutText = cut;
        update();
    }
    applyHint();
}

QString MaskedEdit::shownText() const { return m_cutText.isEmpty() || hasFocus() ? text() : m_cutText; }

void MaskedEdit::paintEvent(QPaintEvent* event) {
    if (m_cutText.isEmpty() || hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    // Where QLineEdit puts a right-aligned text that fits: room for the caret on the right,
    // centred on the font's height.
    const QRect area = textArea();
    const QFontMetrics metrics(font());
    const int x = area.right() - qRound(QFontMetricsF(font()).horizontalAdvance(m_cutText)) - 2;
    const int top = area.top() + std::max(0, area.height() - metrics.height() + 1) / 2;
    painter.drawText(QPoint(x, top + metrics.ascent()), m_cutText);
}

void MaskedEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void MaskedEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_designFont = font();
        fitText();
    } else if (event->type() == QEvent::StyleChange) {
        fitText();
    }
}

void MaskedEdit::applyLook() {
    QPalette pal = m_normalPalette;
    switch (m_field.look()) {
    case Look::Normal: break;
    case Look::Result:
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, Qt::yellow);
            pal.setColor(group, QPalette::Text, Qt::black);
        }
        break;
    case Look::Target:
        pal.setColor(QPalette::Disabled, QPalette::Base, m_normalPalette.color(QPalette::Active, QPalette::Base));
        pal.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
        break;
    }
    setPalette(pal);
}

void MaskedEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!m_cutText.isEmpty())
        update();  // the real text while the field has the focus
    const bool returning = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (m_entered && returning)
        return;
    m_entered = true;
    selectAll();  // the caret ends at the end of the text
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void MaskedEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_selectOnRelease)
        selectAll();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease) {
        m_selectOnRelease = false;
        if (selectedText().isEmpty())
            selectAll();
    }
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key goes into the number wherever the caret stands, also in the padding blanks.
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype length = hasSelectedText() ? selectionLength() : 0;
    const QString before = text();
    const auto edit = workspace::typeKey(m_field, toU32(before), toU32(before.left(start)).size(),
                                         toU32(before.mid(start, length)).size(), typed.at(0).unicode());
    event->accept();
    if (!edit) {
        QApplication::beep();
        return;
    }
    const QString after = toQString(edit->text);
    setText(after);
    setCursorPosition(toQString(edit->text.substr(0, edit->caret)).size());
}

bool MaskedEdit::isLeaving(const QFocusEvent& event) const {
    switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: break;
    }
    const QWidget* next = QApplication::focusWidget();
    return !next || next->window() == window();
}

void MaskedEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!m_cutText.isEmpty())
        update();
    m_selectOnRelease = false;
    if (!m_entered || !isLeaving(*event))
        return;
    m_entered = false;
    leave();
}

void MaskedEdit::leave() {
    // A field whose page is being hidden, or that was disabled while it had the focus, is
    // accepted unchecked: the focus cannot come back to it.
    if (isVisible() && isEnabled()) {
        workspace::LeaveOutcome outcome;
        if (m_errors.dispatch([&] { outcome = workspace::leaveField(m_field); }) && !outcome.accepted()) {
            setFocus(Qt::OtherFocusReason);
            m_leaveErrors.report(std::string(outcome.message()));
        }
    }
    m_errors.dispatch(m_exitHandler);
}

}  // namespace kelvarin::app

#include "DisclaimerBox.h"

#include "SmallWindows.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kelvarin::shell {

namespace {

// Plain-text labels keep the double blanks of the warning.
QLabel* wrapped(const char* text, const char* name, bool bold, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

DisclaimerBox::DisclaimerBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDisclaim"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    makeFixedDialog(*this, kWidth, kHeight);
    setWindowTitle(QStringLiteral("Disclaimer"));

    QFrame* panel = addWhitePanel(*this, QStringLiteral("pnlDisclaimer"), QRect(4, 4, kWidth - 8, 122));

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(5, 3, 5, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(wrapped(kEffort, "lblEffort", false, panel), 0, 0, 1, 2);
    grid->addWidget(wrapped(kNote, "lblNote", true, panel), 1, 0);
    grid->addWidget(wrapped(kWarranty, "lblWarranty", true, panel), 1, 1);
    grid->addWidget(wrapped(kConsult, "lblConsult", false, panel), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    auto* ok = new QPushButton(QStringLiteral(" &OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setToolTip(QStringLiteral("Close Disclaimer window."));
    ok->setGeometry((kWidth - 75) / 2, kHeight - 4 - 25, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kelvarin::shell

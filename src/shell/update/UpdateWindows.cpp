#include "UpdateWindows.h"

#include "shell/update/core/TransferRules.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kelvarin::shell::update {

namespace {
constexpr Qt::WindowFlags kNoTitleButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

WaitWindow::WaitWindow(const QString& line, const QFont& font, QWidget* parent)
    : QDialog(parent, kNoTitleButtons | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Please Wait"));
    setFont(font);
    setFixedSize(240, 100);
    setCursor(Qt::WaitCursor);
    auto* label = new QLabel(line, this);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, 0, 240, 100);
    centreOnScreen(*this);
}

TWebDlProgress::TWebDlProgress(const QString& line, const QFont& font, QWidget* parent)
    : QDialog(parent, kNoTitleButtons) {
    setObjectName(QStringLiteral("WebDlProgress"));
    setWindowTitle(QStringLiteral("Download Progress"));
    setFont(font);
    setFixedSize(272, 123);

    m_downloading = new QLabel(line, this);
    m_downloading->setObjectName(QStringLiteral("lblDownloading"));
    m_downloading->setAlignment(Qt::AlignCenter);
    m_downloading->setGeometry(8, 8, 256, 16);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbarProgress"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setGeometry(16, 30, 240, 18);

    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setGeometry(8, 54, 256, 16);

    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setGeometry(98, 84, 76, 25);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(*this);
}

void TWebDlProgress::showProgress(qint64 received, qint64 total) {
    m_progress->setText(QString::fromStdString(progressLine(received, total)));
    if (total <= 0) {
        m_bar->setRange(0, 0); // busy: no length to measure against
        return;
    }
    if (m_bar->maximum() == 0)
        m_bar->setRange(0, 100);
    m_bar->setValue(progressPosition(m_bar->value(), received, total));
}

ReadMeWindow::ReadMeWindow(const QString& text, const QFont& font, QWidget* parent)
    : QDialog(parent, kNoTitleButtons) {
    setWindowTitle(QStringLiteral("Read Me"));
    setFont(font);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 4 / 5);
    auto* memo = new QPlainTextEdit(text, this);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    centreOnScreen(*this);
}

} // namespace kelvarin::shell::update

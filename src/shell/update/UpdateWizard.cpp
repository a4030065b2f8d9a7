#include "UpdateWizard.h"

#include "WebFileInfo.h"
#include "shell/update/core/Messages.h"
#include "shell/update/core/VersionCompare.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace kelvarin::shell::update {

namespace {

constexpr const char* kRunningVersion = "2.1.00";
constexpr const char* kCompileDate = "November 25, 2001";

constexpr int kCaptionLeft = 8;
constexpr int kCaptionWidth = 146;
constexpr int kValueLeft = 158;
constexpr int kValueWidth = 160;
constexpr int kRowHeight = 16;

void colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* caption(QWidget* parent, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(kCaptionLeft, top, kCaptionWidth, kRowHeight);
    return label;
}

QLabel* value(QWidget* parent, const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(kValueLeft, top, kValueWidth, kRowHeight);
    return label;
}

// A globe with a green arrow down: the update picture.
QPixmap picture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 80.0, size.height() / 80.0);
    p.setPen(QPen(QColor(20, 60, 130), 2));
    p.setBrush(QColor(120, 180, 240));
    p.drawEllipse(QRectF(4, 4, 60, 60));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(20, 4, 28, 60));
    p.drawLine(QPointF(4, 34), QPointF(64, 34));
    p.drawLine(QPointF(9, 19), QPointF(59, 19));
    p.drawLine(QPointF(9, 49), QPointF(59, 49));
    QPainterPath arrow;
    arrow.moveTo(52, 40);
    arrow.lineTo(68, 40);
    arrow.lineTo(68, 58);
    arrow.lineTo(76, 58);
    arrow.lineTo(60, 77);
    arrow.lineTo(44, 58);
    arrow.lineTo(52, 58);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(10, 80, 10), 1.5));
    p.setBrush(QColor(60, 190, 60));
    p.drawPath(arrow);
    return pixmap;
}

} // namespace

TfrmUpdate::TfrmUpdate(TWebFileInfo& info, workspace::UiPort& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_info(info), m_ui(ui) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Larkmoor Software's Update Wizard"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(kClientWidth, kClientHeight);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(6, 6, kClientWidth - 12, 172);

    m_status = new QLabel(QStringLiteral("Update Status:  Unknown"), panel);
    m_status->setObjectName(QStringLiteral("lblUpdateStatus"));
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    m_status->setGeometry(kCaptionLeft + 4, 8, 300, kRowHeight);

    caption(panel, QStringLiteral("Newest Version on Server:"), 30);
    m_version = value(panel, "lblVersion", QStringLiteral("Status Unknown"), 30);
    caption(panel, QStringLiteral("New Version Compile Date:"), 48);
    m_date = value(panel, "lblDate", QStringLiteral("Status Unknown"), 48);
    colour(m_version, QColor(192, 192, 192));
    colour(m_date, QColor(192, 192, 192));

    auto* heading = new QLabel(QStringLiteral("Current Application"), panel);
    heading->setFont(bold);
    heading->setGeometry(kCaptionLeft + 4, 72, 300, kRowHeight);

    caption(panel, QStringLiteral("Application Name:"), 92);
    colour(value(panel, "lblApplicationName", QStringLiteral(" Kelvarin"), 92), Qt::blue);
    caption(panel, QStringLiteral("Developer:"), 110);
    colour(value(panel, "lblDeveloper", QStringLiteral(" Larkmoor Software, LLC"), 110), Qt::blue);
    caption(panel, QStringLiteral("Your Current Version:"), 128);
    m_currentVersion = value(panel, "lblCurrentVersion", QString(), 128);
    caption(panel, QStringLiteral("Current Compile Date:"), 146);
    m_currentDate = value(panel, "lblCurrentCompileDate", QString(), 146);

    // Filled by the check but never shown.
    caption(panel, QStringLiteral("Online Information:"), 146)->hide();
    m_readMe = value(panel, "lblReadMe", QString(), 146);
    m_readMe->hide();
    caption(panel, QStringLiteral("Download URL:"), 146)->hide();
    m_url = value(panel, "lblURL", QString(), 146);
    m_url->hide();

    auto* image = new QLabel(panel);
    image->setPixmap(picture(QSize(72, 72)));
    image->setGeometry(panel->width() - 84, 12, 72, 72);

    const int buttonTop = kClientHeight - 6 - 26;
    m_check = new QPushButton(QStringLiteral("Check for &Update"), this);
    m_check->setObjectName(QStringLiteral("btnCheck"));
    m_check->setGeometry(6, buttonTop, 120, 26);
    m_check->hide();
    connect(m_check, &QPushButton::clicked, this, &TfrmUpdate::CheckUpdate);

    m_close = new QPushButton(QStringLiteral(" &Close Update Wizard"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setToolTip(QStringLiteral("Close Update Center"));
    m_close->setGeometry(kClientWidth - 6 - 140, buttonTop, 140, 26);
    connect(m_close, &QPushButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);

    m_retrieve = new QPushButton(QStringLiteral(" &Retrieve Update"), this);
    m_retrieve->setObjectName(QStringLiteral("btnRetrieve"));
    m_retrieve->setToolTip(QStringLiteral(" Retrieve Update ..."));
    m_retrieve->setGeometry(m_close->x() - 6 - 124, buttonTop, 124, 26);
    m_retrieve->hide();
    connect(m_retrieve, &QPushButton::clicked, this, &TfrmUpdate::RetrieveUpdate);

    FormCreate();
}

void TfrmUpdate::FormCreate() {
    m_currentVersion->setText(QString::fromLatin1(kRunningVersion));
    m_currentDate->setText(QString::fromLatin1(kCompileDate));
}

// Message boxes of the check re-activate the wizard; the check still runs only once per opening,
// so a failure never traps the user in a loop of messages.
void TfrmUpdate::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_checkStarted) {
        m_checkStarted = true;
        QTimer::singleShot(0, this, &TfrmUpdate::CheckUpdate);
    }
}

void TfrmUpdate::CheckUpdate() {
    if (m_checking || m_succeeded)
        return;
    m_checkStarted = true;
    m_checking = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_info.GetInfo()) {
        QApplication::restoreOverrideCursor();
        m_ui.message(getInfoFailed(m_info.LastError()), workspace::MessageIcon::None,
                     workspace::MessageButtons::Ok);
        m_checking = false;
        return;
    }
    const ProductFields& product = m_info.product();
    m_status->setText(QStringLiteral("Update Information"));
    colour(m_status, Qt::red);
    const std::pair<QLabel*, const std::string*> values[] = {{m_date, &product.ProductDateStr},
                                                             {m_version, &product.ProductVersion},
                                                             {m_readMe, &product.ProductReadMe},
                                                             {m_url, &product.DownloadURL}};
    for (const auto& [label, text] : values) {
        label->setText(QString::fromStdString(*text));
        colour(label, Qt::blue);
    }
    if (IsUpdateAvailable())
        m_retrieve->show();
    else
        m_status->setText(QStringLiteral("No Updated Version Available"));
    QApplication::restoreOverrideCursor();
    m_succeeded = true;
    m_checking = false;
}

bool TfrmUpdate::IsUpdateAvailable() const {
    return isNewerBuildNumber(kRunningVersion, m_version->text().toStdString());
}

void TfrmUpdate::RetrieveUpdate() {
    m_info.setActive(true);
    if (!m_info.Active())
        return;
    if (m_info.Execute() && m_info.exitRequested())
        accept();
}

void TfrmUpdate::CloseUpdateCenter() {
    close();
}

void ShowUpdate(QWidget* owner, TWebFileInfo& info, workspace::UiPort& ui,
                const std::function<void()>& closeProgram) {
    TfrmUpdate wizard(info, ui, owner);
    if (owner)
        wizard.move(owner->geometry().center() - QPoint(wizard.width() / 2, wizard.height() / 2));
    // The check waits for the activation; ask for it in case the window manager does not give it.
    QTimer::singleShot(0, &wizard, [&wizard] { wizard.activateWindow(); });
    wizard.exec();
    if (info.takeExitRequest() && closeProgram)
        closeProgram();
}

} // namespace kelvarin::shell::update

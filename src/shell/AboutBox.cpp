#include "AboutBox.h"

#include "Links.h"
#include "SmallWindows.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kelvarin::shell {

namespace {

QLabel* label(const QString& text, const QRect& geometry, QWidget* parent, bool bold = false) {
    auto* result = new QLabel(text, parent);
    result->setGeometry(geometry);
    if (bold) {
        QFont font = result->font();
        font.setBold(true);
        result->setFont(font);
    }
    return result;
}

} // namespace

AboutBox::AboutBox(const QPixmap& logo, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    makeFixedDialog(*this, kWidth, kHeight);
    setWindowTitle(QString::fromLatin1(kCaption));

    QFrame* panel = addWhitePanel(*this, QStringLiteral("pnlLogo"), QRect(8, 8, kWidth - 16, 124));

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setGeometry(10, 8, 150, 108);
    picture->setPixmap(logo);
    picture->setAlignment(Qt::AlignCenter);
    auto* product = label(QStringLiteral("Kelvarin"), QRect(170, 30, 140, 30), panel, true);
    QFont big = product->font();
    big.setPointSize(18);
    product->setFont(big);
    label(QStringLiteral("Real estate calculators\nfor home buyers and sellers"), QRect(170, 64, 140, 34),
          panel);

    constexpr int captionX = 24, valueX = 110, valueWidth = kWidth - valueX - 16;
    label(QStringLiteral("Version:"), QRect(captionX, 142, 80, 16), this);
    m_version = label(QString(), QRect(valueX, 142, valueWidth, 16), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    label(QStringLiteral("Compile Date:"), QRect(captionX, 160, 80, 16), this);
    m_compileDate = label(QString(), QRect(valueX, 160, valueWidth, 16), this);
    m_compileDate->setObjectName(QStringLiteral("lblCompileDate"));
    label(QStringLiteral("Copyright \u00a9 2001 Larkmoor Software, LLC"),
          QRect(captionX, 178, kWidth - 2 * captionX, 16), this)
        ->setObjectName(QStringLiteral("lblOwner"));

    auto* line = new QFrame(this);
    line->setGeometry(captionX, 200, kWidth - 2 * captionX, 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    label(QStringLiteral("Visit the websites of Larkmoor Software, LLC!"),
          QRect(captionX, 208, kWidth - 2 * captionX, 18), this, true)
        ->setObjectName(QStringLiteral("lblVisit"));
    addLink("lblLinkHome", links::kHome, QStringLiteral("Larkmoor Software"),
            QStringLiteral("Software and freeware for consumers"), 230);
    addLink("lblLinkHomes", links::kHomeBuyers, QStringLiteral("Larkmoor Homes"),
            QStringLiteral("Guides to buying and selling a home"), 250);
    addLink("lblLinkTools", links::kDesktopTools, QStringLiteral("Larkmoor Tools"),
            QStringLiteral("Small tools for your desktop"), 270);

    auto* ok = new QPushButton(QStringLiteral(" &OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setToolTip(QStringLiteral("Close About Window"));
    ok->setGeometry((kWidth - 75) / 2, kHeight - 8 - 25, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutBox::addLink(const char* name, const char* target, const QString& text, const QString& beside,
                          int y) {
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromLatin1(target), text), this);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(24, y, 100, 18);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setToolTip(QStringLiteral("Click to Visit Our Website!"));
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { openTarget(url); });
    label(beside, QRect(128, y, kWidth - 128 - 12, 18), this);
    return link;
}

// The caption and the labels are set each time the window shows, whatever they held before.
void AboutBox::showEvent(QShowEvent* event) {
    setWindowTitle(QString::fromLatin1(kCaption));
    m_version->setText(QString::fromLatin1(kVersion));
    m_compileDate->setText(QString::fromLatin1(kCompileDate));
    QDialog::showEvent(event);
}

} // namespace kelvarin::shell

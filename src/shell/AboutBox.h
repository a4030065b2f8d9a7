#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

namespace kelvarin::shell {

// TAboutBox: the product's logo, version, compile date and owner, and links to the maker's
// sites. Fixed client area of 332 by 341 pixels, no title-bar buttons.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 332;
    static constexpr int kHeight = 341;
    static constexpr const char* kCaption = " About Kelvarin, 2.1.00";
    static constexpr const char* kVersion = "2.1.00";
    static constexpr const char* kCompileDate = "November 25, 2001";

    AboutBox(const QPixmap& logo, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLink(const char* name, const char* target, const QString& text, const QString& beside, int y);

    QLabel* m_version = nullptr;
    QLabel* m_compileDate = nullptr;
};

} // namespace kelvarin::shell

#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kelvarin::shell::update {

// "Please Wait": one centred line while a request runs, with the hourglass cursor. Escape or the
// close button leaves it, which aborts the request (rejected()).
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    WaitWindow(const QString& line, const QFont& font, QWidget* parent = nullptr);
};

// "Download Progress": the line, the bar (0 to 100, never moving back; busy while the length is
// unknown), "12,288 of 1,048,576 bytes received." and Cancel (rejected()).
class TWebDlProgress : public QDialog {
    Q_OBJECT
public:
    TWebDlProgress(const QString& line, const QFont& font, QWidget* parent = nullptr);

    void showProgress(qint64 received, qint64 total);
    QLabel* lblDownloading() const { return m_downloading; }
    QLabel* lblProgress() const { return m_progress; }
    QProgressBar* pbarProgress() const { return m_bar; }
    QPushButton* btnCancel() const { return m_cancel; }

private:
    QLabel* m_downloading;
    QProgressBar* m_bar;
    QLabel* m_progress;
    QPushButton* m_cancel;
};

// "Read Me": the readme text in a memo with both scroll bars, four fifths of the screen, "&Ok".
class ReadMeWindow : public QDialog {
    Q_OBJECT
public:
    ReadMeWindow(const QString& text, const QFont& font, QWidget* parent = nullptr);
};

// The component's windows have no title-bar buttons and sit centred on the screen.
void centreOnScreen(QWidget& window);

} // namespace kelvarin::shell::update

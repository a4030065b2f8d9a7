#pragma once

#include "workspace/UiPort.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace kelvarin::shell::update {

class TWebFileInfo;

// "Larkmoor Software's Update Wizard": checks the product page once when it first becomes the
// active window and offers the download when the server has a newer version.
class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 411;
    static constexpr int kClientHeight = 220;

    TfrmUpdate(TWebFileInfo& info, workspace::UiPort& ui, QWidget* parent = nullptr);

    void CheckUpdate();
    bool IsUpdateAvailable() const;
    void RetrieveUpdate();
    void CloseUpdateCenter();

    QLabel* lblUpdateStatus() const { return m_status; }
    QLabel* lblVersion() const { return m_version; }
    QLabel* lblDate() const { return m_date; }
    QLabel* lblReadMe() const { return m_readMe; }
    QLabel* lblURL() const { return m_url; }
    QPushButton* btnRetrieve() const { return m_retrieve; }
    bool checkSucceeded() const { return m_succeeded; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();

    TWebFileInfo& m_info;
    workspace::UiPort& m_ui;
    QLabel* m_status = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_currentVersion = nullptr;
    QLabel* m_currentDate = nullptr;
    QLabel* m_readMe = nullptr;
    QLabel* m_url = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_retrieve = nullptr;
    QPushButton* m_close = nullptr;
    bool m_checkStarted = false; // the check runs at the first activation only
    bool m_checking = false;
    bool m_succeeded = false;
};

// Opens the wizard modally, centred over `owner`; when the user chose to install the update,
// `closeProgram` runs once the wizard has gone.
void ShowUpdate(QWidget* owner, TWebFileInfo& info, workspace::UiPort& ui,
                const std::function<void()>& closeProgram);

} // namespace kelvarin::shell::update

#pragma once

#include "shell/update/core/Messages.h"
#include "shell/update/core/ProductInfo.h"
#include "shell/update/core/TransferRules.h"
#include "shell/update/core/VersionCompare.h"
#include "workspace/UiPort.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QWidget;

namespace kelvarin::shell::update {

class HttpTransfer;
class TWebDlProgress;

// What the update check needs of the desktop; tests replace it.
class UpdateDesktop {
public:
    struct SaveChoice {
        QString path;
        int filterIndex = 0; // into the filters passed
    };
    virtual ~UpdateDesktop() = default;
    // The save dialog (asks before overwriting; only existing folders). Nothing on Cancel.
    virtual std::optional<SaveChoice> chooseSaveFile(const QString& proposedName, const QStringList& filters);
    // Opens a local file with the desktop's handler for its type; never runs it ourselves.
    virtual bool openFile(const QString& path);
    // The readme window, modal until "&Ok".
    virtual void showReadMe(const QString& text, const QFont& font);
};

struct UpdateOptions {
    bool wfioDisplayUI = true; // always on
    bool wfioDisplayReadMe = true;
    bool wfioRunUpdate = true;
    bool wfioExitDuringUpdate = true;
    bool wfioAlwaysOverwrite = false;
};

// Fetches the maker's product page, reads the offered version from its META HTTP-EQUIV tags,
// downloads the update with a progress window and hands it to the desktop. Everything runs on
// the UI thread: a request runs while its wait or progress window is shown modally.
class TWebFileInfo : public QObject {
    Q_OBJECT
public:
    TWebFileInfo(workspace::UiPort& ui, UpdateDesktop& desktop, QObject* parent = nullptr);
    ~TWebFileInfo() override;

    std::string CurrentVersion;
    InfoTags infoTags;
    UpdateOptions options;
    VersionFormat versionFormat = VersionFormat::wfivBuildNumber;
    DateFormat dateFormat = DateFormat::wfidDFSDate;
    std::string ProxyHost;
    int ProxyPort = 80;
    QFont UIFont{QStringLiteral("Arial"), 8};
    std::string ProgramTitle; // in "This will close <title>."

    const std::string& HomeURL() const { return m_homeUrl; }
    // Takes only an https address ("https://" in any case, then a host); else the old value
    // stays and the answer is false. Clears Active.
    bool setHomeURL(const std::string& url);
    void setOptions(UpdateOptions value);

    // Trusted besides the system's certificate authorities (a private deployment, the tests).
    void setExtraCaCertificates(QList<QSslCertificate> certificates) { m_extraCa = std::move(certificates); }
    // No progress for this long ends a request.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_limits.stall = timeout; }
    // Sizes and deadlines of every transfer (the defaults of TransferLimits in the program).
    void setTransferLimits(const TransferLimits& limits) { m_limits = limits; }
    const TransferLimits& transferLimits() const { return m_limits; }

    const ProductFields& product() const { return m_product; }
    const std::string& LastError() const { return m_lastError; }
    bool Active() const { return m_active; }
    // Only false is taken: a fetched page is never pretended.
    void setActive(bool active);

    bool GetInfo();
    bool IsNewer() const;
    bool Execute();
    bool ShowReadMe(bool ask);
    bool DownloadTo(const std::string& path);

    // Set by Execute when the installer was opened and the program should close for it.
    bool exitRequested() const { return m_exitRequested; }
    bool takeExitRequest() { return std::exchange(m_exitRequested, false); }

signals:
    // A progress window was opened (tests watch and press its buttons).
    void progressWindowOpened(TWebDlProgress* window);
    void waitWindowOpened(QDialog* window);

private:
    struct Fetch {
        QString error; // set when the server gave no usable answer
        int status = 0;
        QString reason;
        QByteArray body;
    };

    bool runGetInfo();
    Fetch fetchToMemory(const std::string& address, const QString& waitLine);
    bool downloadFile(const std::string& address, const QString& target, const QString& line, bool update);
    Fetch run(HttpTransfer& transfer, const std::string& address, QDialog& window);
    QNetworkAccessManager& manager();
    workspace::MessageAnswer show(const UpdateMessage& message);

    workspace::UiPort& m_ui;
    UpdateDesktop& m_desktop;
    std::string m_homeUrl;
    ProductFields m_product;
    std::string m_lastError;
    bool m_active = false;
    bool m_exitRequested = false;
    RedirectGuard m_redirects;
    QList<QSslCertificate> m_extraCa;
    TransferLimits m_limits;
    QNetworkAccessManager* m_manager = nullptr;
    std::unique_ptr<QTemporaryDir> m_readMeFolder;
    QString m_downloaded;
};

} // namespace kelvarin::shell::update

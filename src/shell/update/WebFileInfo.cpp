#include "WebFileInfo.h"

#include "HttpTransfer.h"
#include "UpdateWindows.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>
#include <exception>

namespace kelvarin::shell::update {

using workspace::MessageAnswer;
using workspace::MessageButtons;
using workspace::MessageIcon;

std::optional<UpdateDesktop::SaveChoice> UpdateDesktop::chooseSaveFile(const QString& proposedName,
                                                                       const QStringList& filters) {
    QFileDialog dialog(nullptr, QString(),
                       QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().constFirst(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

bool UpdateDesktop::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void UpdateDesktop::showReadMe(const QString& text, const QFont& font) {
    ReadMeWindow window(text, font);
    window.exec();
}

namespace {

MessageIcon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return MessageIcon::Warning;
    case MessageKind::Information:
        return MessageIcon::Information;
    case MessageKind::Question:
        return MessageIcon::Question;
    }
    return MessageIcon::None;
}

// Readmes of old were written in Latin-1; take UTF-8 when the text is valid UTF-8.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList saveFilters() {
    QStringList filters;
    for (std::string_view filter : kSaveFilters)
        filters << QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size()));
    return filters;
}

} // namespace

TWebFileInfo::TWebFileInfo(workspace::UiPort& ui, UpdateDesktop& desktop, QObject* parent)
    : QObject(parent), m_ui(ui), m_desktop(desktop) {}

TWebFileInfo::~TWebFileInfo() = default;

bool TWebFileInfo::setHomeURL(const std::string& url) {
    if (!isSecureAddress(url))
        return false;
    m_homeUrl = url;
    m_active = false;
    return true;
}

void TWebFileInfo::setOptions(UpdateOptions value) {
    value.wfioDisplayUI = true;
    options = value;
}

void TWebFileInfo::setActive(bool active) {
    if (!active)
        m_active = false;
}

MessageAnswer TWebFileInfo::show(const UpdateMessage& message) {
    const auto buttons = message.kind == MessageKind::Question ? MessageButtons::YesNo : MessageButtons::Ok;
    return m_ui.message(message.text, iconOf(message.kind), buttons, message.caption);
}

QNetworkAccessManager& TWebFileInfo::manager() {
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    if (ProxyHost.empty())
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(ProxyHost),
                                          static_cast<quint16>(ProxyPort)));
    return *m_manager;
}

TWebFileInfo::Fetch TWebFileInfo::run(HttpTransfer& transfer, const std::string& address, QDialog& window) {
    Fetch result;
    connect(&transfer, &HttpTransfer::finished, &window, &QDialog::accept);
    connect(&window, &QDialog::rejected, &transfer,
            [&transfer] { transfer.abort(QString::fromStdString(cancelledError())); });
    transfer.start(QString::fromStdString(address));
    if (!transfer.isFinished())
        window.exec();
    result.error = transfer.error();
    result.status = transfer.status();
    result.reason = transfer.reason();
    result.body = transfer.body();
    return result;
}

TWebFileInfo::Fetch TWebFileInfo::fetchToMemory(const std::string& address, const QString& waitLine) {
    HttpTransfer transfer({&manager(), &m_redirects, m_extraCa, m_limits.stall, m_limits.pageBytes, nullptr,
                           m_limits.headerDeadline, m_limits.pageDeadline, kReadBufferBytes});
    WaitWindow window(waitLine, UIFont);
    emit waitWindowOpened(&window);
    return run(transfer, address, window);
}

bool TWebFileInfo::GetInfo() {
    m_redirects.reset();
    try {
        return runGetInfo();
    } catch (const std::exception& error) {
        m_lastError = error.what();
        show(exceptionMessage(m_lastError));
        return false;
    }
}

bool TWebFileInfo::runGetInfo() {
    if (m_active)
        return true;
    if (m_homeUrl.empty()) {
        show(missingHomeUrl());
        return false;
    }
    if (infoTags.empty()) {
        show(missingTagInformation());
        return false;
    }
    m_lastError.clear();
    const std::string address = m_product.RedirectAddress.empty() ? m_homeUrl : m_product.RedirectAddress;
    const Fetch page = fetchToMemory(address, QStringLiteral("Checking For Update..."));
    if (!page.error.isEmpty()) {
        m_lastError = page.error.toStdString();
    } else if (page.status > 200) {
        m_lastError = statusError(page.status, page.reason.toStdString());
        m_ui.message(std::to_string(page.status), MessageIcon::None, MessageButtons::Ok);
    }
    m_product = {};
    if (!m_lastError.empty()) {
        m_active = false;
        return false;
    }
    m_product =
        readProductPage(std::string_view(page.body.constData(), static_cast<std::size_t>(page.body.size())),
                        infoTags, dateFormat);
    if (!m_product.RedirectAddress.empty()) {
        if (const std::string refused = m_redirects.follow(m_product.RedirectAddress); !refused.empty()) {
            m_lastError = refused;
            m_product = {};
            m_active = false;
            return false;
        }
        // The page only points elsewhere: the answer is that of the page it points to.
        m_active = runGetInfo();
        return m_active;
    }
    m_active = true;
    return true;
}

bool TWebFileInfo::IsNewer() const {
    return isNewer(CurrentVersion, m_product.ProductVersion, versionFormat);
}

bool TWebFileInfo::Execute() {
    if (!GetInfo()) {
        show(connectionError(m_lastError));
        return false;
    }
    if (!IsNewer()) {
        show(noUpdateFound());
        return false;
    }
    if (options.wfioDisplayReadMe)
        ShowReadMe(true);
    if (show(askDownload(CurrentVersion, m_product.ProductVersion)) != MessageAnswer::Yes)
        return false;
    const auto choice =
        m_desktop.chooseSaveFile(QString::fromStdString(m_product.DefaultFileName), saveFilters());
    if (!choice)
        return false;
    if (!DownloadTo(withFilterExtension(choice->path.toStdString(), choice->filterIndex))) {
        show(downloadError(m_lastError));
        return false;
    }
    if (!options.wfioRunUpdate)
        return true;
    if (show(askInstall(options.wfioExitDuringUpdate, ProgramTitle)) != MessageAnswer::Yes)
        return true;
    // Opened with the desktop's handler for its type, never started by us; RunParams are not
    // passed on, as no handler takes arguments this way.
    if (!m_desktop.openFile(m_downloaded)) {
        show(cannotStartProgram());
        return true;
    }
    if (options.wfioExitDuringUpdate)
        m_exitRequested = true;
    return true;
}

bool TWebFileInfo::DownloadTo(const std::string& path) {
    if (!m_active && !GetInfo())
        return false;
    const QString target = QString::fromStdString(downloadTarget(path, m_product.DefaultFileName));
    if (!options.wfioAlwaysOverwrite && !options.wfioDisplayUI && QFileInfo::exists(target) &&
        show(askOverwrite(target.toStdString())) != MessageAnswer::Yes)
        return false;
    if (m_product.DownloadURL.empty()) {
        m_lastError = "The product page gives no download address";
        return false;
    }
    if (!downloadFile(m_product.DownloadURL, target, QStringLiteral("Downloading Update"), true))
        return false;
    m_downloaded = target;
    return true;
}

// The file is written beside the target under a temporary name and renamed into place only when
// complete, so a failed or cancelled download never leaves a half file under the chosen name.
// An update may be as large as the download limit; anything else (a readme) as a page.
bool TWebFileInfo::downloadFile(const std::string& address, const QString& target, const QString& line,
                                bool update) {
    m_lastError.clear();
    m_redirects.reset();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError =
            QStringLiteral("Can not create the file %1: %2").arg(target, file.errorString()).toStdString();
        return false;
    }
    HttpTransfer transfer({&manager(), &m_redirects, m_extraCa, m_limits.stall,
                           update ? m_limits.downloadBytes : m_limits.pageBytes, &file, m_limits.headerDeadline,
                           update ? m_limits.downloadDeadline : m_limits.pageDeadline, kReadBufferBytes});
    TWebDlProgress window(line, UIFont);
    connect(&transfer, &HttpTransfer::progress, &window, &TWebDlProgress::showProgress);
    emit progressWindowOpened(&window);
    const Fetch result = run(transfer, address, window);
    if (!result.error.isEmpty())
        m_lastError = result.error.toStdString();
    else if (result.status > 200)
        m_lastError = statusError(result.status, result.reason.toStdString());
    if (!m_lastError.empty()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_lastError =
            QStringLiteral("Can not write the file %1: %2").arg(target, file.errorString()).toStdString();
        return false;
    }
    return true;
}

bool TWebFileInfo::ShowReadMe(bool ask) {
    if (!m_active && !GetInfo())
        return false;
    if (m_product.ProductReadMe.empty() && m_product.ProductReadMeExt.empty())
        return false;
    if (ask && show(askViewReadMe(CurrentVersion, m_product.ProductVersion)) != MessageAnswer::Yes)
        return false;
    if (!m_product.ProductReadMeExt.empty()) {
        // A private folder (mode 0700) of our own, not a guessable name in the shared /tmp. The
        // name is ours too: the server's (".desktop", ".sh") would choose the desktop's handler.
        if (!m_readMeFolder || !m_readMeFolder->isValid())
            m_readMeFolder = std::make_unique<QTemporaryDir>();
        const QString file = m_readMeFolder->filePath(QString::fromLatin1(kReadMeFileName));
        if (m_readMeFolder->isValid() &&
            downloadFile(m_product.ProductReadMeExt, file, QStringLiteral("Downloading ReadMe"), false) &&
            m_desktop.openFile(file))
            return true;
        show(cannotStartProgram());
    }
    if (!m_product.ProductReadMe.empty()) {
        m_redirects.reset();
        const Fetch readMe = fetchToMemory(m_product.ProductReadMe, QStringLiteral("Retrieving ReadMe..."));
        if (!readMe.error.isEmpty())
            m_lastError = readMe.error.toStdString();
        else if (readMe.status > 200)
            m_lastError = statusError(readMe.status, readMe.reason.toStdString());
        else
            m_desktop.showReadMe(decodeText(readMe.body), UIFont);
    }
    return true;
}

} // namespace kelvarin::shell::update

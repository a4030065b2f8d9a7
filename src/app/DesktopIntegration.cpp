#include "DesktopIntegration.h"

#include "LocalPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace kelvarin::app {

namespace {

// The installed files, compiled in as resources under ":/desktop".
const QString kResources = QStringLiteral(":/desktop/");
const QByteArray kBuildTreeMark = "X-Kelvarin-BuildTree=true";

QString desktopFileName() {
    return QString::fromLatin1(kAppId) + QStringLiteral(".desktop");
}

QByteArray resource(const QString& name) {
    QFile file(kResources + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes to path unless it holds them already; true when the file changed.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    if (QFileInfo::exists(path) && fileBytes(path) == bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

void refreshCache(const QString& tool, const QString& folder) {
    // Absent on some desktops; the entries still work once the desktop rescans.
    QProcess::startDetached(tool, {folder});
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    QDirIterator sizes(kResources + QStringLiteral("icons/hicolor"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) {
        const QString folder = sizes.next();
        const QString png = folder + QStringLiteral("/apps/") + QString::fromLatin1(kAppId) + QStringLiteral(".png");
        // The folder names the size ("48x48"), so no picture is read before one is needed.
        const int side = QFileInfo(folder).fileName().section(QLatin1Char('x'), 0, 0).toInt();
        if (QFileInfo::exists(png))
            icon.addFile(png, QSize(side, side));
    }
    return icon;
}

QString documentArgument(const QStringList& arguments, const QString& workingFolder) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return {};
    QString path = arguments.at(1);
    if (path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(path);
        // The escaped bytes of the name, which need not be UTF-8.
        path = url.isLocalFile() && url.host().isEmpty()
                   ? pathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()))
                   : url.toLocalFile();
    }
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
}

bool isInstalledCopy(const QString& programFile) {
    const QDir bin = QFileInfo(programFile).absoluteDir();
    return QFileInfo::exists(
        bin.absoluteFilePath(QStringLiteral("../share/applications/") + desktopFileName()));
}

QString execLine(const QString& programFile) {
    if (programFile.contains(QLatin1Char('\n')) || programFile.contains(QLatin1Char('\r')))
        return {};
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-,:@=");
    QString program;
    if (std::all_of(programFile.begin(), programFile.end(), [](QChar c) { return plain.contains(c); })) {
        program = programFile;
    } else {
        // Inside double quotes ", `, $ and \ take a backslash; the key's string value then
        // doubles every backslash once more.
        QString quoted;
        for (const QChar c : programFile) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        program = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    program.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return program + QStringLiteral(" %f");
}

QStringList registerForUser(const QString& dataHome, const QString& programFile) {
    const QString exec = execLine(programFile);
    if (dataHome.isEmpty() || exec.isEmpty())
        return {};
    const QDir home(dataHome);
    QStringList written;
    const auto put = [&](const QString& relative, const QByteArray& bytes) {
        if (bytes.isEmpty())
            return false;
        const bool changed = writeIfChanged(home.filePath(relative), bytes);
        if (changed)
            written << home.filePath(relative);
        return changed;
    };

    QByteArray entry = resource(desktopFileName());
    entry.replace("\nExec=kelvarin %f\n", "\nExec=" + exec.toUtf8() + "\n" + kBuildTreeMark + "\n");
    const bool entryChanged = put(QStringLiteral("applications/") + desktopFileName(), entry);
    const bool mimeChanged = put(QStringLiteral("mime/packages/%1.xml").arg(QString::fromLatin1(kAppId)),
                                 resource(QString::fromLatin1(kAppId) + QStringLiteral(".mime.xml")));
    QDirIterator icons(kResources + QStringLiteral("icons"), QDir::Files, QDirIterator::Subdirectories);
    while (icons.hasNext()) {
        const QString icon = icons.next();
        put(icon.mid(kResources.size()), fileBytes(icon));
    }

    if (mimeChanged)
        refreshCache(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
    if (entryChanged)
        refreshCache(QStringLiteral("update-desktop-database"),
                     home.filePath(QStringLiteral("applications")));
    return written;
}

bool removeBuildTreeEntry(const QString& dataHome) {
    if (dataHome.isEmpty())
        return false;
    const QString entry = QDir(dataHome).filePath(QStringLiteral("applications/") + desktopFileName());
    if (!fileBytes(entry).contains(kBuildTreeMark) || !QFile::remove(entry))
        return false;
    refreshCache(QStringLiteral("update-desktop-database"), QFileInfo(entry).absolutePath());
    return true;
}

void registerFileType() {
    try {
        const QString program = QCoreApplication::applicationFilePath();
        if (QFileInfo(program).fileName() != QStringLiteral("kelvarin"))
            return;
        const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (isInstalledCopy(program))
            removeBuildTreeEntry(dataHome);
        else
            registerForUser(dataHome, program);
    } catch (...) {
        // A desktop that refuses the registration must not stop the start.
    }
}

} // namespace kelvarin::app

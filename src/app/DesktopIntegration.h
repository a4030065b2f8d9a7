#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

namespace kelvarin::app {

// The desktop's name for the program: its launcher, AppStream id and icon.
inline constexpr const char* kAppId = "com.larkmoor.Kelvarin";
inline constexpr const char* kDocumentMimeType = "application/x-kelvarin";

// The program's picture in every size drawn, for the window and the task bar.
QIcon programIcon();

// The document a start was asked to open: the first argument after the program's own name,
// as an absolute path (relative ones taken from workingFolder; a "file:" URL gives its local
// file). Empty when there is none. Qt's own options are gone from arguments by then.
QString documentArgument(const QStringList& arguments, const QString& workingFolder);

// Whether programFile runs from an installed tree: the desktop entry that the installation puts
// beside it (<prefix>/share/applications) exists. An installed copy registers nothing itself.
bool isInstalledCopy(const QString& programFile);

// For a copy run from the build tree: the desktop entry (starting programFile with the document),
// the MIME package for *.zlk and the icons under dataHome (~/.local/share), in the places an
// installation would use. Files that already hold the right bytes are left alone; the desktop's
// caches are refreshed only after a change. Failures are ignored: the start goes on. Gives the
// files written.
QStringList registerForUser(const QString& dataHome, const QString& programFile);

// For an installed copy: a desktop entry that a build-tree copy left under dataHome would hide
// the installed one, so it is removed. Gives whether one was.
bool removeBuildTreeEntry(const QString& dataHome);

// The start-up step: nothing unless this is the program itself (not a test or a tool hosting
// the window); then removeBuildTreeEntry when installed, else registerForUser, in the user's
// data folder. Never throws.
void registerFileType();

// The value of an Exec key that runs programFile with the document: quoted and escaped as the
// desktop entry format asks when the path holds anything but plain characters.
QString execLine(const QString& programFile);

} // namespace kelvarin::app

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

namespace kelvarin::app {

// A file name on Linux is bytes, not text. A name that is not valid UTF-8 keeps each stray byte
// as the lone surrogate U+DC80 + (byte - 0x80) in a QString, so that it reaches the core (which
// opens files by their bytes) unchanged. Valid UTF-8 gives the same string as QString::fromUtf8.
QString pathFromBytes(const QByteArray& bytes);
// The bytes of a path made by pathFromBytes (or any QString): the inverse of pathFromBytes.
std::string pathBytes(const QString& path);

// The program's arguments as they were given, each through pathFromBytes (QCoreApplication's
// arguments() replace the bytes of a name that is not UTF-8).
QStringList commandLineArguments(int argc, const char* const* argv);

} // namespace kelvarin::app

#include "Links.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace kelvarin::shell {

namespace {

bool openWithDesktop(const QString& target) {
    return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

TargetOpener g_opener = &openWithDesktop;

} // namespace

bool openTarget(const QString& target) {
    const bool opened = target.size() <= links::kMaxTargetLength && g_opener(target);
    if (!opened)
        QApplication::beep();
    return opened;
}

TargetOpener setTargetOpener(TargetOpener opener) {
    TargetOpener previous = g_opener;
    g_opener = opener ? opener : &openWithDesktop;
    return previous;
}

} // namespace kelvarin::shell

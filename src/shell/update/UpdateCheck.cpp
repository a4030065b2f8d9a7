#include "UpdateCheck.h"

#include "UpdateWizard.h"
#include "WebFileInfo.h"

#include <QPointer>
#include <QWidget>

namespace kelvarin::shell::update {

namespace {

constexpr const char* kHomeUrl = "https://www.larkmoor.example/zelk.htm";

// The component and its desktop, children of the window.
class UpdateCheck : public QObject {
public:
    UpdateCheck(QWidget& window, workspace::UiPort& ui) : QObject(&window), info(ui, desktop, this) {
        info.CurrentVersion = "2.1.00";
        info.ProgramTitle = "Kelvarin";
        info.setHomeURL(kHomeUrl);
        info.setOptions({true, true, true, true, false});
    }
    UpdateDesktop desktop;
    TWebFileInfo info;
};

} // namespace

std::function<void()> installUpdateCheck(QWidget& window, workspace::UiPort& ui) {
    auto* check = new UpdateCheck(window, ui);
    QPointer<QWidget> owner(&window);
    return [check, owner, &ui] {
        ShowUpdate(owner, check->info, ui, [owner] {
            if (owner)
                owner->close();
        });
    };
}

} // namespace kelvarin::shell::update

#pragma once

#include "workspace/UiPort.h"

#include <functional>

class QWidget;

namespace kelvarin::shell::update {

// The command behind the update button and the Internet menu entry. The component lives as long
// as `window` (its results stay for the run); messages go through `ui`. Closing for the update
// calls window->close(), so the window's close prompt can still save the document.
std::function<void()> installUpdateCheck(QWidget& window, workspace::UiPort& ui);

} // namespace kelvarin::shell::update

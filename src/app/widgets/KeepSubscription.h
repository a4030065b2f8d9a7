#pragma once

#include "workspace/Observers.h"

#include <QObject>
#include <memory>

namespace kelvarin::app {

// Ends `subscription` when `owner` is destroyed: a widget that has no member to hold it.
inline void keepWhile(QObject* owner, workspace::Subscription subscription) {
    auto held = std::make_shared<workspace::Subscription>(std::move(subscription));
    QObject::connect(owner, &QObject::destroyed, [held] { held->reset(); });
}

} // namespace kelvarin::app

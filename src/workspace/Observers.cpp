#include "Observers.h"

#include <unordered_set>

namespace kelvarin::workspace {
namespace {

struct PendingChanges {
    int depth = 0;
    const void* lastKey = nullptr; // most writes repeat the subject just queued
    std::unordered_set<const void*> keys;
    std::vector<std::function<void()>> tells;
};

thread_local PendingChanges pending;

} // namespace

ChangeScope::ChangeScope() {
    ++pending.depth;
}

ChangeScope::~ChangeScope() {
    if (--pending.depth > 0)
        return;
    // Observers may change state again while told; those changes are told at once (or queue in
    // a scope of their own).
    auto tells = std::exchange(pending.tells, {});
    pending.keys.clear();
    pending.lastKey = nullptr;
    for (const auto& tell : tells)
        tell();
}

bool ChangeScope::open() {
    return pending.depth > 0;
}

bool ChangeScope::queued(const void* key) {
    return key == pending.lastKey || pending.keys.contains(key);
}

void ChangeScope::queue(const void* key, std::function<void()> tell) {
    pending.keys.insert(key);
    pending.lastKey = key;
    pending.tells.push_back(std::move(tell));
}

} // namespace kelvarin::workspace

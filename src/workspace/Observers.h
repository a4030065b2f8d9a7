#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kelvarin::workspace {

// A view's hold on a subject's observer list: the view is told until the subscription is reset
// or destroyed. Safe in either order of destruction: a subscription that outlives its subject
// does nothing when it ends.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

// A bulk change (a grid rebuild, a document read): while a scope is open on this thread, every
// subject that changes is told once, when the outermost scope ends, in the order of its first
// change. The state itself changes at once; only the telling waits.
class ChangeScope {
public:
    ChangeScope();
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

    static bool open();
    // For Observers: whether `key` already waits, and queue its telling.
    static bool queued(const void* key);
    static void queue(const void* key, std::function<void()> tell);
};

// The observer list of one subject. Observers added or removed while the list is being told
// take effect from the next change; an observer removed during the telling is not called.
// Copying a subject gives the copy an empty list: views watch one object, not its copies.
template <typename Subject> class Observers {
public:
    using Observer = std::function<void(const Subject&)>;

    Observers() = default;
    Observers(const Observers&) {}
    Observers& operator=(const Observers&) { return *this; }
    Observers(Observers&&) noexcept = default;
    Observers& operator=(Observers&&) noexcept = default;

    Subscription subscribe(Observer observer) {
        if (!m_list)
            m_list = std::make_shared<List>();
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        m_list->entries.push_back(entry);
        return Subscription(
            [weakList = std::weak_ptr<List>(m_list), weakEntry = std::weak_ptr<Entry>(entry)] {
                const auto ended = weakEntry.lock();
                if (!ended)
                    return;
                ended->active = false;
                if (const auto list = weakList.lock())
                    std::erase(list->entries, ended);
            });
    }

    std::size_t size() const { return m_list ? m_list->entries.size() : 0; }

    // Tells every observer now, or at the end of the open change scope.
    void notify(const Subject& subject) const {
        if (!m_list || m_list->entries.empty())
            return;
        if (ChangeScope::open()) {
            if (!ChangeScope::queued(m_list.get()))
                ChangeScope::queue(m_list.get(), [weakList = std::weak_ptr<List>(m_list), &subject] {
                    if (const auto list = weakList.lock())
                        tell(*list, subject);
                });
            return;
        }
        tell(*m_list, subject);
    }

private:
    struct Entry {
        Observer observer;
        bool active;
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    static void tell(const List& list, const Subject& subject) {
        for (const auto told = list.entries; const auto& entry : told)
            if (entry->active)
                entry->observer(subject);
    }

    std::shared_ptr<List> m_list; // made by the first subscription
};

} // namespace kelvarin::workspace

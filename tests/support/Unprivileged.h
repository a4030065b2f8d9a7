#pragma once

#include <filesystem>
#include <sys/types.h>
#include <unistd.h>

namespace kelvarin::testing {

// A scope run with the rights of an ordinary user. File permissions do not restrict root, and CI
// runs as root, so a test of a read-only file or folder proves nothing there unless it steps
// down: as root the effective user and group become nobody (65534) for the scope, after `owned`
// and everything in it has been handed to nobody. The saved user id stays root, which brings root
// back at the end. For any other user the scope changes nothing.
class UnprivilegedScope {
public:
    static constexpr uid_t kNobody = 65534;

    explicit UnprivilegedScope(const std::filesystem::path& owned) {
        if (::geteuid() != 0) {
            m_ok = true;
            return;
        }
        namespace fs = std::filesystem;
        bool handedOver = ::lchown(owned.c_str(), kNobody, kNobody) == 0;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(owned, error); !error && it != fs::end(it);
             it.increment(error))
            handedOver = ::lchown(it->path().c_str(), kNobody, kNobody) == 0 && handedOver;
        if (!handedOver || error || ::setegid(kNobody) != 0)
            return;
        if (::seteuid(kNobody) != 0) {
            (void)::setegid(0);
            return;
        }
        m_switched = true;
        m_ok = true;
    }
    ~UnprivilegedScope() {
        if (m_switched) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    // False when root could not step down (no right to change owners or ids).
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
    bool m_switched = false;
};

} // namespace kelvarin::testing

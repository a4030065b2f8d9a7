#include "VersionCompare.h"

#include <charconv>
#include <cstdint>

namespace kelvarin::shell::update {

namespace {

// A text that is no whole number (or does not fit) counts as 0.
std::int64_t component(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

bool isNewerBuildNumber(std::string_view current, std::string_view offered) {
    for (;;) {
        const std::size_t p = current.find('.');
        const std::size_t q = offered.find('.');
        const std::int64_t c = component(current.substr(0, p));
        const std::int64_t s = component(offered.substr(0, q));
        if (c < s)
            return true;
        if (c > s || p == std::string_view::npos)
            return false;
        current.remove_prefix(p + 1);
        if (q != std::string_view::npos)
            offered.remove_prefix(q + 1);
    }
}

bool isNewerSimpleString(std::string_view current, std::string_view offered) {
    return offered > current;
}

bool isNewer(std::string_view current, std::string_view offered, VersionFormat format) {
    return format == VersionFormat::wfivBuildNumber ? isNewerBuildNumber(current, offered)
                                                    : isNewerSimpleString(current, offered);
}

} // namespace kelvarin::shell::update

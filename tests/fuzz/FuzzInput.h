#pragma once

#include "workspace/RegionalSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvarin::fuzz {

// Takes bytes off the front of the fuzzer's input.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return m_rest.empty(); }
    std::uint8_t byte() {
        if (m_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return b;
    }
    // United States or German-style settings, by one byte.
    workspace::RegionalSettings regional() {
        return byte() % 2 ? workspace::RegionalSettings::germanStyle() : workspace::RegionalSettings::unitedStates();
    }
    // Up to the next NUL (or the end).
    std::string_view part() {
        const auto end = m_rest.find('\0');
        const std::string_view piece = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return piece;
    }
    std::string_view rest() {
        const std::string_view all = m_rest;
        m_rest = {};
        return all;
    }

private:
    std::string_view m_rest;
};

} // namespace kelvarin::fuzz

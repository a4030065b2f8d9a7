#include "TransferRules.h"

#include "ProductInfo.h"

#include <cctype>

namespace kelvarin::shell::update {

bool isSecureAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    const char first = address[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

std::string RedirectGuard::follow(std::string_view target) {
    if (!isSecureAddress(target))
        return "Redirect to an address that is not https refused: " + std::string(target);
    if (m_followed >= kMaxRedirects)
        return "Too many redirects (more than " + std::to_string(kMaxRedirects) + " in a row)";
    ++m_followed;
    return {};
}

std::string statusError(int status, std::string_view reason) {
    if (!reason.empty())
        return std::string(reason);
    return "HTTP status " + std::to_string(status);
}

std::string tooLargeError(std::int64_t limit) {
    return "The answer is larger than " + groupThousands(limit) + " bytes";
}

std::string timeoutError(std::chrono::milliseconds timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout).count();
    if (seconds >= 1)
        return "No answer from the server for " + std::to_string(seconds) + " seconds";
    return "No answer from the server for " + std::to_string(timeout.count()) + " milliseconds";
}

std::string deadlineError(std::chrono::milliseconds deadline) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline).count();
    if (seconds >= 1)
        return "The transfer did not end within " + std::to_string(seconds) + " seconds";
    return "The transfer did not end within " + std::to_string(deadline.count()) + " milliseconds";
}

std::string cancelledError() {
    return "Cancelled by the user";
}

std::string groupThousands(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative)
        digits.erase(0, 1);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string progressLine(std::int64_t received, std::int64_t total) {
    if (total <= 0)
        return groupThousands(received) + " bytes received.";
    return groupThousands(received) + " of " + groupThousands(total) + " bytes received.";
}

int progressPosition(int present, std::int64_t received, std::int64_t total) {
    if (total <= 0 || received <= 0)
        return present;
    const std::int64_t position = received >= total ? 100 : received * 100 / total;
    return position > present ? static_cast<int>(position) : present;
}

std::string withFilterExtension(std::string_view path, int filterIndex) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string_view::npos;
    std::string out(path);
    if (!hasExtension && !name.empty()) {
        if (filterIndex == 0)
            out += ".EXE";
        else if (filterIndex == 1)
            out += ".ZIP";
    }
    return out;
}

std::string downloadTarget(std::string_view path, std::string_view defaultFileName) {
    std::string out(path);
    if (!out.empty() && (out.back() == '/' || out.back() == '\\'))
        out += defaultFileName;
    return out;
}

std::string localFileName(std::string_view url) {
    std::string name = DefaultFileName(url.substr(0, url.find_first_of("?#")));
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
        return "ReadMe";
    return name;
}

} // namespace kelvarin::shell::update

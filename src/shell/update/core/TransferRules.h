#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvarin::shell::update {

// The product page and the readme are read into memory up to this size.
inline constexpr std::int64_t kMaxPageBytes = 1024 * 1024;
// A transfer that receives nothing for this long is ended.
inline constexpr std::chrono::milliseconds kTransferTimeout{30'000};
// HTTP redirects and redirect tags followed one after another.
inline constexpr int kMaxRedirects = 5;
// An update download is refused past this size, announced or received.
inline constexpr std::int64_t kMaxDownloadBytes = std::int64_t(512) * 1024 * 1024;
// Bytes the HTTP client may hold unread for one transfer.
inline constexpr std::int64_t kReadBufferBytes = 256 * 1024;

// The bounds of the transfers of one check; the program uses these, tests smaller ones. A
// transfer ends when nothing arrives for `stall`, and in any case `deadline` after it started
// (redirects included), so a server that trickles its answer, or sends headers without end,
// cannot hold it forever; the headers alone must be in within `headerDeadline`.
struct TransferLimits {
    std::chrono::milliseconds stall = kTransferTimeout;
    std::chrono::milliseconds headerDeadline{10'000};
    std::chrono::milliseconds pageDeadline{60'000};          // the product page and the readmes
    std::chrono::milliseconds downloadDeadline{30 * 60'000}; // the update itself
    std::int64_t pageBytes = kMaxPageBytes;                  // also a readme file
    std::int64_t downloadBytes = kMaxDownloadBytes;
};

// An address we fetch from: "https://" (any case) and something after it. Plain http is
// refused: the downloaded file is opened afterwards, so nobody on the way may replace it.
bool isSecureAddress(std::string_view address);

// Counts the redirects of one check or download. follow() answers an empty text when the
// redirect may be followed, else the reason it is refused (for LastError).
class RedirectGuard {
public:
    std::string follow(std::string_view target);
    int followed() const { return m_followed; }
    void reset() { m_followed = 0; }

private:
    int m_followed = 0;
};

// LastError for a status above 200: the reason text, or "HTTP status 404" when the server sent
// none (HTTP/2 has no reason phrase).
std::string statusError(int status, std::string_view reason);

// LastError texts of failures the client detects itself.
std::string tooLargeError(std::int64_t limit);
std::string timeoutError(std::chrono::milliseconds timeout);
std::string deadlineError(std::chrono::milliseconds deadline);
std::string cancelledError();

// 1048576 -> "1,048,576".
std::string groupThousands(std::int64_t value);

// "12,288 of 1,048,576 bytes received."; without a known total (total <= 0)
// "12,288 bytes received.".
std::string progressLine(std::int64_t received, std::int64_t total);

// The bar's new position from 0 to 100: received * 100 / total (integer division) when that is
// above the present one; it never moves back, and stays put without a known total.
int progressPosition(int present, std::int64_t received, std::int64_t total);

// The save dialog's filters, in order: "Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*.*)".
inline constexpr std::string_view kSaveFilters[] = {"Application (*.EXE)", "Zipped File (*.ZIP)",
                                                    "All Files (*.*)"};

// A chosen name without an extension gets ".EXE" with the first filter, ".ZIP" with the second.
std::string withFilterExtension(std::string_view path, int filterIndex);

// A target ending in a folder separator gets the default file name appended.
std::string downloadTarget(std::string_view path, std::string_view defaultFileName);

// The name the readme file is saved under, whatever the server calls it: it is opened as text.
inline constexpr const char* kReadMeFileName = "ReadMe.txt";

// A plain file name for a file fetched from `url`: the part after the last "/" without query or
// fragment; "ReadMe" when that leaves nothing usable ("", ".", "..").
std::string localFileName(std::string_view url);

} // namespace kelvarin::shell::update

#pragma once

#include <QString>

namespace kelvarin::shell {

// The maker's web pages and mail addresses that the Internet menu and the About window open.
namespace links {
inline constexpr const char* kSite = "https://www.larkmoor.example/";
inline constexpr const char* kHome = "https://www.larkmoor.example/index.htm";
inline constexpr const char* kFreeware = "https://www.larkmoor.example/freeware.htm";
inline constexpr const char* kSuggest = "https://www.larkmoor.example/suggest.htm";
inline constexpr const char* kHomeBuyers = "https://homes.larkmoor.example/";
inline constexpr const char* kDesktopTools = "https://tools.larkmoor.example/";
inline constexpr const char* kMailSuggest =
    "mailto:kelvarin-suggestions@larkmoor.example?subject=Kelvarin%202.1.00";
inline constexpr const char* kMailSupport = "mailto:support@larkmoor.example?subject=Kelvarin%202.1.00";
inline constexpr int kMaxTargetLength = 1023;
} // namespace links

// Asks the desktop to open a web or mail address in the user's browser or mail program. A
// target the desktop cannot open (or longer than 1023 characters) only beeps. The opener can be
// replaced (tests); it returns whether the desktop accepted the address.
bool openTarget(const QString& target);
using TargetOpener = bool (*)(const QString& target);
TargetOpener setTargetOpener(TargetOpener opener);

} // namespace kelvarin::shell

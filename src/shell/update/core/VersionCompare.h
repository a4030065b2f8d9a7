#pragma once

#include <string_view>

namespace kelvarin::shell::update {

enum class VersionFormat { wfivBuildNumber, wfivSimpleString };

// Dotted build numbers, compared component by component from the left. Each component is the
// text before the next "." read as a whole number (0 when it is not one). When the offer has
// fewer components than the current version, its last component is compared again with each
// remaining one: an offered "2" is newer than "2.1.00". Ends with false once the current
// version's last component has been compared.
bool isNewerBuildNumber(std::string_view current, std::string_view offered);

// The offer is newer when its text sorts after the current text (byte by byte).
bool isNewerSimpleString(std::string_view current, std::string_view offered);

bool isNewer(std::string_view current, std::string_view offered, VersionFormat format);

} // namespace kelvarin::shell::update

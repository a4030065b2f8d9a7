// The defaults file: reading any text never crashes, and writing a key into any text keeps every
// byte outside that key's lines.
#include "FuzzInput.h"
#include "workspace/DefaultsFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

using namespace kelvarin;

namespace {

// Pieces between line-end characters (CR LF gives an empty piece between its two characters, in
// the old text and the new alike).
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// "key = value", the key in any letter case.
bool namesKey(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    return equals != std::string_view::npos && sameLetters(trimmed(line.substr(0, equals)), key);
}

bool isHeader(std::string_view line, std::string_view section) {
    const std::string_view t = trimmed(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']' && sameLetters(t.substr(1, t.size() - 2), section);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const workspace::RegionalSettings regional = input.regional();
    const std::string section(input.part());
    const std::string key(input.part());
    const std::string value(input.part());
    const std::string_view content = input.rest();

    const workspace::DefaultsSnapshot snapshot(content, regional);
    (void)snapshot.readString(section, key, "");
    (void)snapshot.readWhole(section, key, 7);
    (void)snapshot.readNumber(section, key, 1.5);
    for (const std::string& name : snapshot.keys(section))
        (void)snapshot.value(section, name);

    std::string why;
    const auto updated =
        workspace::applyDefaultsChanges(content, workspace::DefaultsChanges().setString(section, key, value), regional, why);
    if (!updated)
        return 0; // a name or value that cannot be stored: refused, nothing written
    // The key reads back as written.
    const workspace::DefaultsSnapshot after(*updated, regional);
    if (after.readString(section, key, "\x01missing") != value)
        std::abort();
    // Every other line survives in order: the new text is the old one with the key's own lines
    // changed and at most a blank line, a section header and a key line added.
    // A byte-order mark stays in front of everything.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::string_view oldText = content, newText = *updated;
    if (oldText.starts_with(bom)) {
        if (!newText.starts_with(bom))
            std::abort();
        oldText.remove_prefix(bom.size());
        newText.remove_prefix(bom.size());
    }
    const std::vector<std::string_view> before = lines(oldText), now = lines(newText);
    std::size_t i = 0, j = 0;
    bool addedHeader = false, addedKey = false;
    while (i < before.size() || j < now.size()) {
        if (i < before.size() && j < now.size() && before[i] == now[j]) {
            ++i, ++j;
        } else if (i < before.size() && j < now.size() && namesKey(before[i], key) && namesKey(now[j], key)) {
            ++i, ++j;
        } else if (j < now.size() && now[j].empty()) {
            ++j; // a line end added
        } else if (j < now.size() && !addedKey && namesKey(now[j], key)) {
            addedKey = true, ++j;
        } else if (j < now.size() && !addedHeader && isHeader(now[j], section)) {
            addedHeader = true, ++j;
        } else {
            std::abort();
        }
    }

    // Writing the same again changes nothing.
    const auto twice =
        workspace::applyDefaultsChanges(*updated, workspace::DefaultsChanges().setString(section, key, value), regional, why);
    if (!twice || *twice != *updated)
        std::abort();
    return 0;
}

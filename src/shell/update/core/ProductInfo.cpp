#include "ProductInfo.h"

#include <array>
#include <cctype>
#include <charconv>

namespace kelvarin::shell::update {

namespace {

constexpr std::string_view kKeyword = "META HTTP-EQUIV";
constexpr std::string_view kContent = "CONTENT=\"";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Position just after `META HTTP-EQUIV="<tag>"`, or npos.
std::size_t findTag(std::string_view line, std::string_view tagName) {
    for (std::size_t at = 0; at + kKeyword.size() <= line.size(); ++at) {
        if (!equalsIgnoringCase(line.substr(at, kKeyword.size()), kKeyword))
            continue;
        std::string_view rest = line.substr(at + kKeyword.size());
        if (rest.size() < tagName.size() + 3 || rest.substr(0, 2) != "=\"")
            continue;
        rest.remove_prefix(2);
        if (rest.substr(0, tagName.size()) == tagName && rest[tagName.size()] == '"')
            return at + kKeyword.size() + 2 + tagName.size() + 1;
    }
    return std::string_view::npos;
}

std::optional<std::string> valueAt(std::string_view line, std::size_t content) {
    const std::size_t start = content + kContent.size();
    const std::size_t end = line.find('"', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(start, end - start));
}

bool readWhole(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

} // namespace

bool InfoTags::empty() const {
    return ProductNameTag.empty() && ReadMeTag.empty() && ReadMeExtTag.empty() && VersionTag.empty() &&
           DateTag.empty() && AuthorTag.empty() && DownloadTag.empty() && RedirectTag.empty() &&
           RunParamsTag.empty();
}

std::optional<std::string> readTag(std::string_view line, std::string_view tagName) {
    if (tagName.empty())
        return std::nullopt;
    const std::size_t afterTag = findTag(line, tagName);
    if (afterTag == std::string_view::npos)
        return std::nullopt;
    std::size_t content = line.find(kContent, afterTag);
    if (content == std::string_view::npos)
        content = line.find(kContent);
    if (content == std::string_view::npos)
        return std::nullopt;
    return valueAt(line, content);
}

ProductFields readProductPage(std::string_view page, const InfoTags& tags, DateFormat dateFormat) {
    ProductFields fields;
    const std::pair<const std::string*, std::string*> table[] = {
        {&tags.ProductNameTag, &fields.ProductName},
        {&tags.ReadMeTag, &fields.ProductReadMe},
        {&tags.ReadMeExtTag, &fields.ProductReadMeExt},
        {&tags.VersionTag, &fields.ProductVersion},
        {&tags.DateTag, &fields.ProductDateStr},
        {&tags.AuthorTag, &fields.ProductAuthor},
        {&tags.AuthorEMailTag, &fields.ProductAuthorEMail},
        {&tags.DownloadTag, &fields.DownloadURL},
        {&tags.RedirectTag, &fields.RedirectAddress},
        {&tags.RunParamsTag, &fields.RunParams},
    };
    while (!page.empty()) {
        const std::size_t end = page.find_first_of("\r\n");
        const std::string_view line = page.substr(0, end);
        for (const auto& [name, field] : table)
            if (auto value = readTag(line, *name))
                *field = std::move(*value);
        if (end == std::string_view::npos)
            break;
        page.remove_prefix(end + (page.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    if (dateFormat == DateFormat::wfidDFSDate)
        fields.productDate = ParseDate(fields.ProductDateStr);
    fields.DefaultFileName = DefaultFileName(fields.DownloadURL);
    return fields;
}

ProductDate ParseDate(std::string_view text) {
    static constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    if (text.size() < 3)
        return {};
    int month = 0;
    for (std::size_t m = 0; m < 12; ++m)
        if (equalsIgnoringCase(text.substr(0, 3), kMonths.substr(m * 3, 3)))
            month = static_cast<int>(m) + 1;
    const std::size_t comma = text.find(',');
    if (month == 0 || comma == std::string_view::npos || comma < 2 || text.size() < 4)
        return {};
    int day = 0;
    int year = 0;
    if (!readWhole(text.substr(comma - 2, 2), day) || !readWhole(text.substr(text.size() - 4), year))
        return {};
    if (year < 1 || day < 1 || day > daysInMonth(year, month))
        return {};
    return {year, month, day};
}

std::string DefaultFileName(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

} // namespace kelvarin::shell::update

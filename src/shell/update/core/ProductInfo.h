#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvarin::shell::update {

// The tag names looked for in the product page. An empty name is never matched.
struct InfoTags {
    std::string ProductNameTag = "name";
    std::string ReadMeTag = "readme";
    std::string ReadMeExtTag;
    std::string VersionTag = "version";
    std::string DateTag = "date";
    std::string AuthorTag = "author";
    std::string AuthorEMailTag = "email";
    std::string DownloadTag = "url";
    std::string RedirectTag = "redirect";
    std::string RunParamsTag = "runparams";

    // True when every name but the e-mail tag's is empty: there is nothing to look for.
    bool empty() const;
};

enum class DateFormat { wfidNone, wfidDFSDate };

// A calendar date; all zero is "no date".
struct ProductDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool valid() const { return year != 0; }
    friend bool operator==(const ProductDate&, const ProductDate&) = default;
};

// What one product page says about the offered version.
struct ProductFields {
    std::string ProductName;
    std::string ProductVersion;
    std::string ProductDateStr;
    ProductDate productDate;
    std::string ProductAuthor;
    std::string ProductAuthorEMail;
    std::string ProductReadMe;
    std::string ProductReadMeExt;
    std::string DownloadURL;
    std::string RunParams;
    std::string RedirectAddress;
    std::string DefaultFileName;
};

// The value of tag `tagName` on one line, or nothing when the line does not carry it. The line
// must hold `META HTTP-EQUIV="<tagName>"` (keyword in any case, tag name exactly) and
// `CONTENT="` in capitals; the value runs to the next `"`. A line without a capital CONTENT="
// or without the closing quote carries nothing. With several CONTENT=" on the line, the first
// one after the tag is used, else the first one before it.
std::optional<std::string> readTag(std::string_view line, std::string_view tagName);

// Reads every line of the page (LF, CR LF or CR ends a line); when a tag occurs on several
// lines the last one wins. Fills the tagged fields, the date and DefaultFileName.
ProductFields readProductPage(std::string_view page, const InfoTags& tags, DateFormat dateFormat);

// "Nov 25, 2001" or "November 25, 2001": the month from its first three letters (any case), the
// day from the two characters before the first ",", the year from the last four characters.
// Anything unreadable, or a day the month does not have, gives no date.
ProductDate ParseDate(std::string_view text);

// The part of a download address after its last "/"; the whole address when it has none.
std::string DefaultFileName(std::string_view url);

} // namespace kelvarin::shell::update

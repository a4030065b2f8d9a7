/*
 * Exercises the update page reader: readTag's rules for finding one tagged value on a line,
 * readProductPage filling ProductFields from a whole page, InfoTags::empty, ParseDate and
 * DefaultFileName. The readTag and ParseDate rules are driven through parameterized tables, and
 * the rest are single tests. The page test shows the whole path: the page is split into lines,
 * each line is read for every tag in InfoTags, and later matches overwrite earlier ones.
 */
#include "shell/update/core/ProductInfo.h"

#include <gtest/gtest.h>

using namespace kelvarin::shell::update;

namespace {

// value distinguishes "no match" (nullopt) from "matched with an empty value" (""), and the table
// expects both outcomes.
struct TagCase {
    const char* name;
    std::string line;
    std::string tag;
    std::optional<std::string> value;
};

class ReadTag : public testing::TestWithParam<TagCase> {};

TEST_P(ReadTag, FindsTheValueOnlyWhereTheRulesAllow) {
    EXPECT_EQ(readTag(GetParam().line, GetParam().tag), GetParam().value);
}

// Taken together, the rows fix these rules. The HTTP-EQUIV keyword matches in any case, but the
// tag name and the word CONTENT must match exactly. The name must follow `="` directly and be
// closed by a quote, so a prefix such as "versions" fails. The value runs to the first quote, and
// a missing closing quote gives no match. CONTENT may come before the keyword, but not between the
// keyword and the name. With two tags on one line, the matching one is still found, and an empty
// tag name never matches.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadTag,
    testing::Values(
        TagCase{"plain", R"(<META HTTP-EQUIV="version" CONTENT="2.2.00">)", "version", "2.2.00"},
        TagCase{"keyword in small letters", R"(<meta http-equiv="version" CONTENT="2.2.00">)", "version",
                "2.2.00"},
        TagCase{"keyword in mixed case", R"(<Meta Http-Equiv="version" CONTENT="2.2.00">)", "version",
                "2.2.00"},
        TagCase{"tag name case differs", R"(<META HTTP-EQUIV="Version" CONTENT="2.2.00">)", "version",
                std::nullopt},
        TagCase{"content in small letters", R"(<META HTTP-EQUIV="version" content="2.2.00">)", "version",
                std::nullopt},
        TagCase{"no closing quote", R"(<META HTTP-EQUIV="version" CONTENT="2.2.00)", "version", std::nullopt},
        TagCase{"value ends at the first quote", R"(<META HTTP-EQUIV="name" CONTENT="Kel"varin">)", "name",
                "Kel"},
        TagCase{"empty value", R"(<META HTTP-EQUIV="version" CONTENT="">)", "version", ""},
        TagCase{"space before the equals sign", R"(<META HTTP-EQUIV ="version" CONTENT="2.2">)", "version",
                std::nullopt},
        TagCase{"tag name is a prefix only", R"(<META HTTP-EQUIV="versions" CONTENT="2.2">)", "version",
                std::nullopt},
        TagCase{"content before the tag", R"(CONTENT="2.3" <META HTTP-EQUIV="version">)", "version", "2.3"},
        TagCase{"keyword split by content", R"(<META CONTENT="2.3" HTTP-EQUIV="version">)", "version",
                std::nullopt},
        TagCase{"two tags on one line",
                R"(<META HTTP-EQUIV="name" CONTENT="K"><META HTTP-EQUIV="version" CONTENT="2.4">)", "version",
                "2.4"},
        TagCase{"empty tag name never matches", R"(<META HTTP-EQUIV="" CONTENT="x">)", "", std::nullopt},
        TagCase{"no keyword", R"(<LINK REL="version" CONTENT="2.2">)", "version", std::nullopt}),
    [](const auto& row) {
        // Row names contain spaces, and gtest accepts only letters, digits and underscores in test
        // names, so every other character is replaced with '_'.
        std::string name = row.param.name;
        // The cast to unsigned char keeps std::isalnum defined for characters with negative char
        // values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The page mixes "\r\n", a lone "\n" and a lone "\r" as line ends, and every line is still read,
// including the lowercase keyword line ended by a lone "\r". The version tag appears twice, and
// the later 2.2.00 replaces 2.1.50. Fields with no tag line on the page, such as ProductReadMeExt
// and RedirectAddress, stay empty.
TEST(ReadProductPage, FillsEveryTaggedFieldAndTheLastTagWins) {
    const std::string page = "<HTML>\r\n<HEAD>\r\n"
                             "<META HTTP-EQUIV=\"version\" CONTENT=\"2.1.50\">\r\n"
                             "<META HTTP-EQUIV=\"name\" CONTENT=\"Kelvarin\">\n"
                             "<meta http-equiv=\"date\" CONTENT=\"Dec 3, 2002\">\r"
                             "<META HTTP-EQUIV=\"author\" CONTENT=\"Larkmoor Software, LLC\">\r\n"
                             "<META HTTP-EQUIV=\"email\" CONTENT=\"support@larkmoor.example\">\r\n"
                             "<META HTTP-EQUIV=\"readme\" CONTENT=\"https://host.example/readme.txt\">\r\n"
                             "<META HTTP-EQUIV=\"url\" CONTENT=\"https://host.example/files/zelk22.exe\">\r\n"
                             "<META HTTP-EQUIV=\"runparams\" CONTENT=\"/quiet\">\r\n"
                             "<META HTTP-EQUIV=\"version\" CONTENT=\"2.2.00\">\r\n"
                             "</HEAD>";
    // wfidDFSDate makes the date text also be parsed into productDate, which is compared in year,
    // month, day order.
    const ProductFields fields = readProductPage(page, InfoTags{}, DateFormat::wfidDFSDate);
    EXPECT_EQ(fields.ProductVersion, "2.2.00");
    EXPECT_EQ(fields.ProductName, "Kelvarin");
    EXPECT_EQ(fields.ProductDateStr, "Dec 3, 2002");
    EXPECT_EQ(fields.productDate, (ProductDate{2002, 12, 3}));
    EXPECT_EQ(fields.ProductAuthor, "Larkmoor Software, LLC");
    EXPECT_EQ(fields.ProductAuthorEMail, "support@larkmoor.example");
    EXPECT_EQ(fields.ProductReadMe, "https://host.example/readme.txt");
    EXPECT_EQ(fields.ProductReadMeExt, "");
    EXPECT_EQ(fields.DownloadURL, "https://host.example/files/zelk22.exe");
    // DefaultFileName is derived from DownloadURL, not read from a tag.
    EXPECT_EQ(fields.DefaultFileName, "zelk22.exe");
    EXPECT_EQ(fields.RunParams, "/quiet");
    EXPECT_EQ(fields.RedirectAddress, "");
}

// Without a date format, the raw text is still kept, but no parse is attempted, so productDate
// stays invalid.
TEST(ReadProductPage, DateIsLeftUnreadWithoutTheDateFormat) {
    const ProductFields fields = readProductPage(R"(<META HTTP-EQUIV="date" CONTENT="Nov 25, 2001">)",
                                                 InfoTags{}, DateFormat::wfidNone);
    EXPECT_EQ(fields.ProductDateStr, "Nov 25, 2001");
    EXPECT_FALSE(fields.productDate.valid());
}

// empty() ignores the email tag: a set where only the email name remains counts as empty, and any
// other non-empty tag, such as ReadMeExtTag, makes it non-empty again.
TEST(InfoTags, OnlyTheEmailTagLeftCountsAsEmpty) {
    InfoTags tags;
    EXPECT_FALSE(tags.empty());
    tags = InfoTags{"", "", "", "", "", "", "email", "", "", ""};
    EXPECT_TRUE(tags.empty());
    tags.ReadMeExtTag = "readmeext";
    EXPECT_FALSE(tags.empty());
}

// A default ProductDate ({}) is the expected result for any text that does not parse.
struct DateCase {
    const char* name;
    const char* text;
    ProductDate date;
};

class ParseDateTable : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTable, ReadsMonthDayAndYear) {
    EXPECT_EQ(ParseDate(GetParam().text), GetParam().date);
}

// Month names may be short or full, in any case, and the day may have one digit. February 29 is
// accepted only in a leap year, 2004 but not 2003. Text such as "ANF", which matches no single
// month name, is rejected, as are a missing comma, a non-numeric year and an empty string.
INSTANTIATE_TEST_SUITE_P(Dates, ParseDateTable,
                         testing::Values(DateCase{"short_month", "Nov 25, 2001", {2001, 11, 25}},
                                         DateCase{"long_month", "November 25, 2001", {2001, 11, 25}},
                                         DateCase{"small_letters", "january 02, 2003", {2003, 1, 2}},
                                         DateCase{"one_digit_day", "Feb 9, 2004", {2004, 2, 9}},
                                         DateCase{"leap_day", "Feb 29, 2004", {2004, 2, 29}},
                                         DateCase{"no_leap_day", "Feb 29, 2003", {}},
                                         DateCase{"unknown_month", "Foo 25, 2001", {}},
                                         DateCase{"month_across_names", "ANF 25, 2001", {}},
                                         DateCase{"no_comma", "Nov 25 2001", {}},
                                         DateCase{"year_not_a_number", "Nov 25, 20x1", {}},
                                         DateCase{"empty", "", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The result is whatever follows the last '/', so a string without a slash is returned whole, and
// a trailing slash or empty input gives "".
TEST(DefaultFileName, IsThePartAfterTheLastSlash) {
    EXPECT_EQ(DefaultFileName("https://host.example/files/zelk22.exe"), "zelk22.exe");
    EXPECT_EQ(DefaultFileName("zelk22.exe"), "zelk22.exe");
    EXPECT_EQ(DefaultFileName("https://host.example/"), "");
    EXPECT_EQ(DefaultFileName(""), "");
}

} // namespace

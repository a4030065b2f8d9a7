#include "reports/PdfDocument.h"
#include "reports/StandardFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>
#include <sstream>

namespace kelvarin::reports {
namespace {

struct WinAnsiCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

class WinAnsi : public ::testing::TestWithParam<WinAnsiCase> {};

TEST_P(WinAnsi, Converts) {
    EXPECT_EQ(toWinAnsi(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WinAnsi,
    ::testing::Values(WinAnsiCase{"Ascii", "Balance $1,234.50", "Balance $1,234.50"},
                      WinAnsiCase{"EuroAfterNoBreakSpace", "1.234,50\u00A0\u20AC", "1.234,50\xA0\x80"},
                      WinAnsiCase{"GermanLetters", "M\u00E4rz Gr\u00F6\u00DFe", "M\xE4rz Gr\xF6\xDF" "e"},
                      WinAnsiCase{"TypographicQuotesAndDash", "\u201CA\u201D \u2013 B\u2019s", "\x93" "A\x94 \x96 B\x92s"},
                      WinAnsiCase{"CharacterOutsideTheCodePage", "\u20BD 5", "? 5"},
                      WinAnsiCase{"ControlCharacterIsABlank", "A\tB", "A B"},
                      WinAnsiCase{"MalformedUtf8", std::string("A\xC3", 2), "A?"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StandardFonts, WidthsAreArialsAndScaleWithThePointSize) {
    const StandardFontMeasurer measurer;
    const Font plain{"Arial", 10, FontStyle::Plain};
    const Font bold{"Arial", 10, FontStyle::Bold};
    // Arial's digits are 1139/2048 em, a blank 569/2048 em; bold letters are wider.
    EXPECT_DOUBLE_EQ(measurer.width("0", plain), 1139.0 / 2048 * 10 * kUnitsPerPoint);
    EXPECT_DOUBLE_EQ(measurer.width("12 34", plain), (4 * 1139.0 + 569) / 2048 * 10 * kUnitsPerPoint);
    EXPECT_DOUBLE_EQ(measurer.width("0", Font{"Arial", 20, FontStyle::Plain}), 2 * measurer.width("0", plain));
    EXPECT_GT(measurer.width("Balance", bold), measurer.width("Balance", plain));
    EXPECT_DOUBLE_EQ(measurer.width("\u20AC", plain), measurer.width("0", plain));
    EXPECT_DOUBLE_EQ(measurer.lineHeight(plain), 2288.0 / 2048 * 10 * kUnitsPerPoint);
    EXPECT_EQ(measurer.width("", plain), 0);
}

// The PDF's structure: a reader finds every object through the cross-reference table.
class PdfBytes : public ::testing::Test {
protected:
    static LaidOutDocument document(std::string title, int pages) {
        LaidOutDocument doc;
        doc.title = std::move(title);
        for (int k = 0; k < pages; ++k) {
            LaidOutPage page;
            page.texts.push_back(PlacedText{20, 30, "Page (" + std::to_string(k + 1) + ") \\ total", Font{}});
            page.texts.push_back(PlacedText{20, 60, "Bold", Font{"Arial", 12, FontStyle::Bold}});
            page.frames.push_back(PlacedFrame{10, 10, 100, 50, kSilver});
            page.frames.push_back(PlacedFrame{10, 10, 100, 50, kWhite});
            page.rules.push_back(PlacedRule{10, 80, 200});
            doc.pages.push_back(std::move(page));
        }
        return doc;
    }
};

TEST_F(PdfBytes, CrossReferencePointsAtEveryObject) {
    const std::string pdf = pdfBytes(document("Report", 3));
    ASSERT_TRUE(pdf.starts_with("%PDF-1.4\n"));
    ASSERT_TRUE(pdf.ends_with("%%EOF\n"));
    const auto startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::istringstream table(pdf.substr(xref + 5));
    int first = 0, count = 0;
    table >> first >> count;
    EXPECT_EQ(count, 1 + 6 + 2 * 3); // free entry, catalog, pages, info, 3 fonts, page + content each
    std::string offset, generation, kind;
    table >> offset >> generation >> kind; // the free entry
    for (int object = 1; object < count; ++object) {
        table >> offset >> generation >> kind;
        ASSERT_EQ(offset.size(), 10u);
        EXPECT_EQ(kind, "n");
        const std::string header = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(std::stoul(offset), header.size(), header), 0) << "object " << object;
    }
    EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [0 0 612 792]"), std::string::npos); // US Letter
}

TEST_F(PdfBytes, TextsAreEscapedAndFramesOnPaperOnly) {
    const std::string pdf = pdfBytes(document("Report", 1));
    EXPECT_NE(pdf.find("(Page \\(1\\) \\\\ total) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("/F2 12 Tf"), std::string::npos);
    EXPECT_NE(pdf.find("/BaseFont /Helvetica-Bold "), std::string::npos);
    // The silver frame is drawn, the white one (invisible on paper) is not.
    const std::regex rectangle(" re S\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), rectangle), std::sregex_iterator()), 1);
    // Content streams are as long as they say.
    const std::regex stream("<< /Length (\\d+) >>\nstream\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(pdf, match, stream));
    const std::size_t length = std::stoul(match[1]);
    const std::size_t start = static_cast<std::size_t>(match.position(0) + match.length(0));
    EXPECT_EQ(pdf.compare(start + length, 9, "endstream"), 0);
}

TEST_F(PdfBytes, TitleKeepsEveryCharacter) {
    const std::string pdf = pdfBytes(document("Rent Vs. Buy \u20AC", 1));
    // UTF-16BE with its byte-order mark: "R" is 0052, the euro sign 20AC.
    EXPECT_NE(pdf.find("/Title <FEFF00520065006E0074002000560073002E0020004200750079002020AC>"), std::string::npos);
}

TEST(PdfFile, WrittenWholeOrNotAtAll) {
    const auto folder = std::filesystem::temp_directory_path() / ("kelvarin-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "report.pdf";
    {
        std::ofstream old(path);
        old << "old";
    }
    LaidOutDocument doc;
    doc.title = "T";
    doc.pages.emplace_back();
    ASSERT_TRUE(writePdf(doc, path).ok);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, pdfBytes(doc));

    const auto missing = folder / "no" / "report.pdf";
    const workspace::WriteResult failed = writePdf(doc, missing);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.starts_with("Could not save " + missing.string()));
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kelvarin::reports

#include "RunCalc.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kelvarin::testing::ReadFile;
using kelvarin::testing::RunCalc;

// pdftotext's reading of a PDF, or nothing when poppler-utils is not installed.
std::string pdfText(const fs::path& pdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        return {};
    const fs::path text = pdf.string() + ".txt";
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return ReadFile(text);
}

class ReportCommandTest : public testing::Test {
protected:
    ReportCommandTest() {
        folder = fs::temp_directory_path() / ("kelvarin-cli-report-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~ReportCommandTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string file(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(ReportCommandTest, MonthlyScheduleOfTheSampleValues) {
    const auto outcome =
        RunCalc({"report", "pgAmortizationSchedules", "--pdf", file("monthly.pdf"), "click:mnuResetSamples"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string pdf = ReadFile(file("monthly.pdf"));
    EXPECT_NE(pdf.find("/Count 10 "), std::string::npos); // 360 rows over ten pages
    EXPECT_NE(pdf.find("(Loan Amortization Schedule - Monthly) Tj"), std::string::npos);
    const std::string text = pdfText(file("monthly.pdf"));
    if (text.empty())
        GTEST_SKIP() << "poppler-utils is not installed";
    for (const char* expected : {"$100,000.00", "8.750%", "$786.70", "$99,942.47", "$0.97"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(ReportCommandTest, StepsAndTheGermanStyleReachTheReport) {
    const auto outcome = RunCalc({"report", "pgAmortizationSchedules", "--locale", "de", "--pdf",
                                  file("annual.pdf"), "click:mnuResetSamples", "edtMortAmt=120000",
                                  "click:btnAnnualMonthly"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string pdf = ReadFile(file("annual.pdf"));
    EXPECT_NE(pdf.find("(Loan Amortization Schedule - Annual) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("120.000,00"), std::string::npos);
    EXPECT_NE(pdf.find("\x80"), std::string::npos); // the euro sign in the PDF's code page
}

TEST_F(ReportCommandTest, ReportOfAnOpenedDocument) {
    ASSERT_EQ(RunCalc({"page", "pgRentVsBuyCalculator", "click:mnuResetAllSamples", "--save", file("doc.zlk")}).status,
              0);
    const auto outcome = RunCalc({"report", "pgRentVsBuyCalculator", "--open", file("doc.zlk"), "--pdf",
                                  file("rvb.pdf")});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string text = pdfText(file("rvb.pdf"));
    if (text.empty())
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(text.find("Rent Vs. Buy"), std::string::npos);
    EXPECT_NE(text.find("-$59,873.13"), std::string::npos) << text;
}

struct Refusal {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* error;
};

TEST_F(ReportCommandTest, RefusalsWriteNoFile) {
    const std::string pdf = file("out.pdf");
    const std::vector<Refusal> cases{
        {"NoPdfOption", {"report", "pgMortgageQualifier"}, 2, "missing --pdf FILE"},
        {"PageWithoutReport", {"report", "pgQuickCalculators", "--pdf", pdf}, 2, "pgQuickCalculators has no report"},
        {"MainMenu", {"report", "pgMenu", "--pdf", pdf}, 2, "has no report"},
        {"PageOnlyOption", {"report", "pgMortgageQualifier", "--grids", "--pdf", pdf}, 2, "unknown option '--grids'"},
        {"MissingFolder", {"report", "pgMortgageQualifier", "--pdf", file("no/such/out.pdf")}, 5, "Could not save"},
        {"MissingDocument", {"report", "pgMortgageQualifier", "--open", file("none.zlk"), "--pdf", pdf}, 5,
         "does not exist"},
    };
    for (const Refusal& c : cases) {
        const auto outcome = RunCalc(c.args);
        EXPECT_EQ(outcome.status, c.status) << c.name << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.error), std::string::npos) << c.name << ": " << outcome.err;
        EXPECT_FALSE(fs::exists(pdf)) << c.name;
    }
}

} // namespace

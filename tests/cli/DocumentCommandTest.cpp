#include "RunCalc.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kelvarin::testing::RunCalc;

class DocumentCommandTest : public testing::Test {
protected:
    DocumentCommandTest() {
        folder = fs::temp_directory_path() / ("kelvarin-cli-doc-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~DocumentCommandTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string file(const char* name) const { return (folder / name).string(); }
    static bool hasLine(const std::string& out, const std::string& line) {
        return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
    }
    fs::path folder;
};

TEST_F(DocumentCommandTest, SaveFillsADocumentThatOpenBringsBack) {
    const std::string doc = file("filled.zlk");
    auto saved =
        RunCalc({"page", "pgQuickCalculators", "click:mnuResetAllSamples", "edtLA=123456", "--save", doc});
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_TRUE(fs::exists(doc));

    auto quick = RunCalc({"page", "pgQuickCalculators", "--open", doc});
    ASSERT_EQ(quick.status, 0) << quick.err;
    EXPECT_TRUE(hasLine(quick.out, "edtLA=123456")) << quick.out;
    auto qualifier = RunCalc({"page", "pgMortgageQualifier", "--open", doc});
    EXPECT_TRUE(hasLine(qualifier.out, "edtMQLoan1=135866.75")) << qualifier.out;
}

TEST_F(DocumentCommandTest, ResetMenuCommandsByName) {
    struct Case {
        std::vector<std::string> steps;
        std::string line;
    };
    const std::vector<Case> cases{
        {{"click:mnuResetSamples"}, "edtMQLoan2=120195.96"},
        {{"click:mnuResetAllSamples"}, "edtMQPurchasePrice3=125693.16"},
        {{"click:mnuResetSamples", "click:mnuResetThisZero"}, "edtMQLoan2=0"},
        {{"click:mnuResetAllSamples", "click:mnuResetAllZero"}, "edtIncome1=0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"page", "pgMortgageQualifier"};
        args.insert(args.end(), c.steps.begin(), c.steps.end());
        auto outcome = RunCalc(args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(hasLine(outcome.out, c.line)) << c.steps.back() << "\n" << outcome.out;
    }
}

TEST_F(DocumentCommandTest, ADocumentThatCannotBeReadEndsTheRunAndSavesNothing) {
    std::ofstream(file("bad.zlk"), std::ios::binary) << "0\r\n0\r\nnot a number\r\n";
    for (const char* name : {"bad.zlk", "missing.zlk"}) {
        auto outcome =
            RunCalc({"page", "pgQuickCalculators", "--open", file(name), "--save", file("out.zlk")});
        EXPECT_EQ(outcome.status, 5) << name << ": " << outcome.err;
        EXPECT_FALSE(fs::exists(file("out.zlk"))) << name;
    }
}

// The missing file's message comes once, from the message box.
TEST_F(DocumentCommandTest, AMissingDocumentIsReportedOnce) {
    const auto outcome = RunCalc({"page", "pgQuickCalculators", "--open", file("missing.zlk")});
    EXPECT_EQ(outcome.status, 5);
    const auto first = outcome.err.find("does not exist");
    ASSERT_NE(first, std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("does not exist", first + 1), std::string::npos) << outcome.err;
}

// Found by fuzzing: a schedule row whose amount is no amount made the annual summary's conversion
// error escape as an unexpected failure. The page could not read such rows on any recalculation
// either, so the file is refused before anything changes.
TEST_F(DocumentCommandTest, ScheduleTextThatIsNotAnAmount) {
    ASSERT_EQ(RunCalc({"page", "pgAmortizationSchedules", "click:mnuResetSamples", "--save", file("doc.zlk")}).status, 0);
    std::string bytes = kelvarin::testing::ReadFile(file("doc.zlk"));
    const auto at = bytes.find("$57.53");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 6, "(57.53)");
    std::ofstream(file("doc.zlk"), std::ios::binary | std::ios::trunc) << bytes;

    const auto outcome = RunCalc({"page", "pgQuickCalculators", "--open", file("doc.zlk")});
    EXPECT_EQ(outcome.status, 5) << outcome.err;
    EXPECT_NE(outcome.err.find("schedule rows cannot be read"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("unexpected failure"), std::string::npos) << outcome.err;
}

// Line feeds after the value lines are empty schedule rows: more of them than the longest schedule
// has rows is no document of ours, and refused before it costs memory row by row.
TEST_F(DocumentCommandTest, MoreScheduleRowsThanAnyScheduleHas) {
    ASSERT_EQ(RunCalc({"page", "pgQuickCalculators", "--save", file("doc.zlk")}).status, 0);
    std::string bytes = kelvarin::testing::ReadFile(file("doc.zlk"));
    bytes.append(1'000'000, '\n');
    std::ofstream(file("doc.zlk"), std::ios::binary | std::ios::trunc) << bytes;
    const auto outcome = RunCalc({"page", "pgQuickCalculators", "--open", file("doc.zlk"), "--save", file("out.zlk")});
    EXPECT_EQ(outcome.status, 5) << outcome.err;
    EXPECT_NE(outcome.err.find("more than 32767 rows"), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(file("out.zlk")));
}

} // namespace

#include "shell/core/HelpContexts.h"

#include <gtest/gtest.h>

using namespace kelvarin::shell;

namespace {

struct PageRow {
    const char* page;
    int context;
};

TEST(HelpContexts, HelpButtonOpensThePagesTopic) {
    const PageRow rows[] = {
        {"pgMenu", 5},
        {"pgQuickCalculators", 20},
        {"pgMortgageQualifier", 30},
        {"pgLoanSpreadCalculator", 40},
        {"pgAmortizationSchedules", 50},
        {"pgEstimatedClosingCosts", 70},
        {"pgRefinancingCalculator", 80},
        {"pgRentVsBuyCalculator", 90},
        {"pgBiweeklyPaymentCalculator", 100},
        {"pgPrepaymentCalculator", 120},
        {"pgHomesellersProceedsCalculator", 130},
        {"pgSomethingElse", kNoContext},
        {"", kNoContext},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pageHelpContext(row.page), row.context) << row.page;
}

struct ChainRow {
    const char* name;
    std::vector<std::string> chain; // focused control first
    int context;
};

void PrintTo(const ChainRow& row, std::ostream* os) {
    *os << row.name;
}

class FocusChain : public testing::TestWithParam<ChainRow> {};

TEST_P(FocusChain, OpensTheNearestCarriedNumber) {
    EXPECT_EQ(focusChainContext(GetParam().chain), GetParam().context);
}

INSTANTIATE_TEST_SUITE_P(
    F1, FocusChain,
    testing::Values(
        ChainRow{"field takes its page",
                 {"edtMortAmt", "pgAmortizationSchedules", "nbkMain", "client", "frmMain"},
                 50},
        ChainRow{
            "month box carries its own", {"cbMonth", "pgAmortizationSchedules", "nbkMain", "frmMain"}, 130},
        ChainRow{
            "button in the removal panel",
            {"btnRemove", "pnlRemoveExtra", "pnlAddExtra", "pgAmortizationSchedules", "nbkMain", "frmMain"},
            45},
        ChainRow{"field of the add panel takes the page",
                 {"edtExtraAmount", "pnlAddExtra", "pgAmortizationSchedules", "nbkMain", "frmMain"},
                 50},
        ChainRow{"main menu page carries none", {"btnQC", "pgMenu", "nbkMain", "client", "frmMain"}, 30},
        ChainRow{"seller's proceeds field",
                 {"edtHSPHouseSalesPrice", "pgHomesellersProceedsCalculator", "nbkMain", "frmMain"},
                 130},
        ChainRow{"button bar takes the window", {"btnHelp", "pnlButtonBar", "client", "frmMain"}, 5},
        ChainRow{"no focus", {}, 5}),
    [](const testing::TestParamInfo<ChainRow>& row) {
        std::string name;
        for (const char* p = row.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(HelpContexts, EveryNumberHasOneIdentifier) {
    const std::vector<int> expected{5, 20, 30, 40, 45, 50, 70, 80, 90, 100, 120, 130, 5000};
    EXPECT_EQ(allContexts(), expected);
    EXPECT_EQ(contextId(5000), "context-5000");
}

} // namespace

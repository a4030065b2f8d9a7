#include "calculators/CalculatorSet.h"
#include "calculators/RefinancingBreakEven.h"
#include "loanmath/Numeric.h"
#include "support/PageDriver.h"
#include "support/RecordingUi.h"
#include "workspace/HeldValues.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvarin::calculators {
namespace {

constexpr const char* kPage = "pgRefinancingCalculator";

struct Scenario {
    const char* name;
    const char* oldLoan;
    const char* oldTerm;
    const char* oldRate;
    const char* made;
    const char* newLoan;
    const char* newTerm;
    const char* newRate;
    const char* closing;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class RefinancingPage : public ::testing::Test {
protected:
    RefinancingPage() { ws.showPage(kPage); }

    void type(std::string_view field, std::string_view text) {
        testing::typeAndLeave(ws, set.handlers(), field, text);
    }
    void typeScenario(const Scenario& s) {
        type("edtOldLoan", s.oldLoan);
        type("edtOldTerm", s.oldTerm);
        type("edtOldInterestRate", s.oldRate);
        type("edtOldPaymentsMade", s.made);
        type("edtNewLoan", s.newLoan);
        type("edtNewTerm", s.newTerm);
        type("edtNewInterestRate", s.newRate);
        type("edtRefiClosingCosts", s.closing);
    }

    workspace::Workspace ws{workspace::RegionalSettings::unitedStates()};
    testing::RecordingUi ui;
    workspace::HeldValues held;
    CalculatorSet set{{ws, ui, held}};
};

// For every month of the new term the series gives the very "Total Saved" the page shows when that
// month is typed as the months until the sale.
class SeriesAgreesWithThePage : public RefinancingPage, public ::testing::WithParamInterface<Scenario> {};

TEST_P(SeriesAgreesWithThePage, ForEveryMonthOfTheNewTerm) {
    typeScenario(GetParam());
    const std::vector<double> series = set.refinancing().breakEven().totalSaved;
    const int newTerm = ws.field("edtNewTerm").readWhole();
    ASSERT_EQ(series.size(), static_cast<std::size_t>(newTerm));
    workspace::ValueField& totalSaved = ws.field("edtTotalSaved");
    for (int m = 1; m <= newTerm; ++m) {
        type("edtMonthsUntilSell", std::to_string(m));
        const std::string pageText = totalSaved.textUtf8();
        totalSaved.writeFloat(series[static_cast<std::size_t>(m - 1)]);
        ASSERT_EQ(totalSaved.textUtf8(), pageText) << "month " << m;
    }
    // A sale after the new term compares the new term: the series' last month.
    type("edtMonthsUntilSell", std::to_string(newTerm + 60));
    const std::string pageText = totalSaved.textUtf8();
    totalSaved.writeFloat(series.back());
    EXPECT_EQ(totalSaved.textUtf8(), pageText);
}

INSTANTIATE_TEST_SUITE_P(Refinancing, SeriesAgreesWithThePage,
                         ::testing::Values(Scenario{"SampleValues", "100000", "360", "8.75", "0", "100000",
                                                    "240", "7.25", "0"},
                                           Scenario{"ClosingCostsAndPaymentsMade", "150000", "360", "7.5",
                                                    "84", "152500", "360", "6.125", "4350.75"},
                                           Scenario{"OldLoanEndsBeforeTheNew", "60000", "180", "9", "150",
                                                    "60000", "120", "6", "1200"},
                                           Scenario{"MorePaymentsMadeThanTheTerm", "50000", "180", "8", "200",
                                                    "50000", "60", "7", "500"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RefinancingPage, SeriesFollowsTheFields) {
    typeScenario({"", "100000", "360", "8.75", "0", "100000", "240", "7.25", "0"});
    EXPECT_EQ(set.refinancing().breakEven().totalSaved.size(), 240u);
    EXPECT_EQ(set.refinancing().breakEven().month, 1);
    type("edtNewTerm", "180");
    EXPECT_EQ(set.refinancing().breakEven().totalSaved.size(), 180u);
    // Fields written without a recalculation (a document, a reset) count too.
    ws.field("edtRefiClosingCosts").writeFloat(1e9);
    EXPECT_EQ(set.refinancing().breakEven().month, 0);
}

struct BreakEvenCase {
    const char* name;
    RefinancingInputs inputs;
    int month;
    const char* text;
};

void PrintTo(const BreakEvenCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakEvenMonth : public ::testing::TestWithParam<BreakEvenCase> {};

TEST_P(BreakEvenMonth, IsTheFirstMonthAboveZero) {
    const BreakEvenCase& c = GetParam();
    const std::vector<double> series = totalSavedBySaleMonth(c.inputs);
    const int month = breakEvenMonth(series);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(breakEvenText(month), c.text);
    if (month > 0) {
        EXPECT_GT(series[static_cast<std::size_t>(month - 1)], 0);
        for (int m = 1; m < month; ++m)
            EXPECT_LE(series[static_cast<std::size_t>(m - 1)], 0) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refinancing, BreakEvenMonth,
    ::testing::Values(
        // The new loan's faster equity outweighs its slightly higher payment from the first month.
        BreakEvenCase{"SampleValuesInMonthOne",
                      {100000, 360, 8.75, 0, 100000, 240, 7.25, 0},
                      1,
                      "The new loan pays for itself after 1 month."},
        BreakEvenCase{"ClosingCostsRecoveredLater",
                      {100000, 360, 8.75, 0, 100000, 360, 7.25, 2000},
                      16,
                      "The new loan pays for itself after 16 months."},
        BreakEvenCase{"DearerLoanNever",
                      {100000, 360, 7.25, 0, 100000, 360, 8.75, 0},
                      0,
                      "The new loan does not pay for itself within its term."},
        BreakEvenCase{"ExactlyZeroIsNotAbove",
                      {100000, 360, 8.75, 0, 100000, 360, 8.75, 0},
                      0,
                      "The new loan does not pay for itself within its term."},
        BreakEvenCase{"NoNewTermNoMonth",
                      {100000, 360, 8.75, 0, 100000, 0, 7.25, 0},
                      0,
                      "The new loan does not pay for itself within its term."}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kelvarin::calculators

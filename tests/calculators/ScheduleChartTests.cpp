#include "calculators/AmortizationSchedules.h"
#include "calculators/ScheduleGrids.h"
#include "support/PageDriver.h"
#include "support/RecordingUi.h"
#include "workspace/CurrencyText.h"
#include "workspace/HeldValues.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvarin::calculators {
namespace {

using workspace::RegionalSettings;

class ScheduleChartTest : public ::testing::TestWithParam<RegionalSettings> {
protected:
    ScheduleChartTest() : ws(GetParam()) {
        page.registerHandlers(handlers);
        ws.setStartDate(2024, 6);
    }
    void type(std::string_view field, std::string_view text) {
        testing::typeAndLeave(ws, handlers, field, text);
    }
    // 100,000 at 8.75 % over 360 payments from January 2000.
    void sampleSchedule() {
        type("edtMortAmt", "100000");
        type("edtIRate", ws.regional().decimalSeparator == U',' ? "8,75" : "8.75");
        type("edtNumPmts", "360");
        ws.choice("cbMonth").pick(0);
        handlers.choose("cbMonth", 0);
        type("edtYear", "2000");
        handlers.click("btnCalculate");
    }
    // Payments 1 to 12 get 5,000 each through the panel.
    void prepayFirstYear() {
        handlers.click("btnAddExtra");
        ws.choice("rgAddTo").pick(1);
        handlers.choose("rgAddTo", 1);
        type("edtExtraAmount", "5000");
        type("edtFromPmt", "1");
        type("edtToPmt", "12");
        handlers.click("btnRecalcExtra");
    }
    // Each chart row, written back in the grid's formats, is the grid row.
    void expectRowsMatchGrid(const std::vector<ScheduleChartRow>& rows, const workspace::TextGrid& grid) {
        ASSERT_EQ(static_cast<int>(rows.size()), grid.rowCount() - 1);
        const workspace::CurrencyFormat format(ws.regional(), workspace::CurrencyBlank::NoBreak);
        for (int k = 1; k < grid.rowCount(); ++k) {
            const ScheduleChartRow& row = rows[static_cast<std::size_t>(k - 1)];
            ASSERT_EQ(std::to_string(row.number), grid.cell(0, k));
            ASSERT_EQ(std::string(monthName(row.month)) + " " + std::to_string(row.year), grid.cell(1, k));
            const double amounts[] = {row.principal,     row.interest,   row.totalPrincipal,
                                      row.totalInterest, row.prepayment, row.balance};
            for (int col = 2; col < 8; ++col)
                ASSERT_EQ(format.text(amounts[col - 2], 15), grid.cell(col, k))
                    << "row " << k << " col " << col;
        }
    }

    workspace::Workspace ws;
    testing::RecordingUi ui;
    workspace::HeldValues held;
    HandlerTable handlers;
    AmortizationSchedules page{{ws, ui, held}};
};

TEST_P(ScheduleChartTest, PlotsTheGridRowsBesideTheScheduleWithoutPrepayments) {
    sampleSchedule();
    // Without prepayments there is one series.
    expectRowsMatchGrid(page.chart().rows, ws.grid("grdAmortization"));
    EXPECT_TRUE(page.chart().withoutPrepayments.empty());

    prepayFirstYear();
    const ScheduleChart& chart = page.chart();
    expectRowsMatchGrid(chart.rows, ws.grid("grdAmortization"));
    ASSERT_EQ(chart.rows.size(), 70u);
    EXPECT_EQ(chart.rows.front().balance, 94942.47);
    EXPECT_EQ(chart.rows.front().prepayment, 5000);
    EXPECT_EQ(chart.rows.back().month, 10);
    EXPECT_EQ(chart.rows.back().year, 2005);
    EXPECT_EQ(chart.rows.back().totalInterest, 14636.59);

    // The plain schedule: all 360 payments, as the grid listed them before the prepayments.
    ASSERT_EQ(chart.withoutPrepayments.size(), 360u);
    EXPECT_EQ(chart.withoutPrepayments.back().balance, 0.97);
    EXPECT_EQ(chart.withoutPrepayments.back().totalInterest, 183212.97);
    EXPECT_EQ(chart.withoutPrepayments.back().year, 2029);
    EXPECT_EQ(chart.largestAmount(), 183212.97);

    // Refreshing keeps the prepayments (read back from the grid) and so the same chart.
    const std::vector<ScheduleChartRow> before = chart.rows;
    handlers.click("btnCancel");
    handlers.click("btnCalculate");
    EXPECT_EQ(page.chart().rows, before);
    EXPECT_EQ(page.chart().withoutPrepayments.size(), 360u);

    // "Remove Extra": one series again.
    handlers.click("btnAddExtra");
    handlers.click("btnRemove");
    EXPECT_EQ(page.chart().rows.size(), 360u);
    EXPECT_TRUE(page.chart().withoutPrepayments.empty());
}

TEST_P(ScheduleChartTest, NoScheduleNoChart) {
    // Loan 0: the grid shows the empty-schedule marker.
    handlers.click("btnCalculate");
    EXPECT_TRUE(page.chart().empty());
    sampleSchedule();
    EXPECT_FALSE(page.chart().empty());
    page.ResetForAllToZero();
    EXPECT_TRUE(page.chart().empty());
}

INSTANTIATE_TEST_SUITE_P(Regional, ScheduleChartTest,
                         ::testing::Values(RegionalSettings::unitedStates(), RegionalSettings::germanStyle()),
                         [](const auto& row) { return row.index == 0 ? "UnitedStates" : "GermanStyle"; });

// The chart is a third state of the grid area: the grids keep their own state beneath it.
class ScheduleChartButtons : public ScheduleChartTest {};

TEST_P(ScheduleChartButtons, ChartTakesThePlaceOfEitherGrid) {
    const auto chartShown = [this] { return ws.control(AmortizationSchedules::kChartPanel).visible(); };
    const auto caption = [this](const char* button) { return ws.control(button).caption(); };
    sampleSchedule();
    EXPECT_FALSE(chartShown());
    EXPECT_EQ(caption("btnChart"), "View Chart");

    handlers.click("btnChart");
    EXPECT_TRUE(chartShown());
    EXPECT_EQ(caption("btnChart"), "Hide Chart");
    EXPECT_TRUE(ws.grid("grdAmortization").visible()); // the monthly report still prints
    EXPECT_EQ(caption("btnAnnualMonthly"), "View Annual Chart");

    // The grid button leaves the chart for the other grid, as it always switches grids.
    handlers.click("btnAnnualMonthly");
    EXPECT_FALSE(chartShown());
    EXPECT_EQ(caption("btnChart"), "View Chart");
    EXPECT_TRUE(ws.grid("grdAnnualAmortization").visible());
    EXPECT_FALSE(ws.grid("grdAmortization").visible());

    handlers.click("btnChart");
    handlers.click("btnChart");
    EXPECT_FALSE(chartShown());
    EXPECT_TRUE(ws.grid("grdAnnualAmortization").visible()); // back to the grid it covered
}

INSTANTIATE_TEST_SUITE_P(Regional, ScheduleChartButtons, ::testing::Values(RegionalSettings::unitedStates()),
                         [](const auto&) { return "UnitedStates"; });

} // namespace
} // namespace kelvarin::calculators

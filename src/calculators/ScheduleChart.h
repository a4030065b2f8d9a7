#pragma once

#include "loanmath/Mortgage.h"
#include "workspace/RegionalSettings.h"
#include "workspace/TextGrid.h"

#include <cstdint>
#include <vector>

namespace kelvarin::calculators {

// One payment of the amortization chart, as its monthly grid row shows it.
struct ScheduleChartRow {
    std::int32_t number = 0;
    int month = 1; // 1..12, from the row's month cell
    std::int32_t year = 0;
    double principal = 0;
    double interest = 0;
    double totalPrincipal = 0;
    double totalInterest = 0;
    double prepayment = 0;
    double balance = 0;

    friend bool operator==(const ScheduleChartRow&, const ScheduleChartRow&) = default;
};

// What the amortization chart plots: the rows of the monthly grid, and beside them the same loan
// without prepayments (empty when no row holds one), cut off as the grid cuts its rows.
struct ScheduleChart {
    std::vector<ScheduleChartRow> rows;
    std::vector<ScheduleChartRow> withoutPrepayments;

    bool empty() const { return rows.empty(); }
    // The largest balance or running total of either series, 0 when empty.
    double largestAmount() const;
};

// The rows of a monthly grid read back from its texts; none for the empty-schedule marker or a grid
// without rows. Throws workspace::ConversionError for a cell that is not a number.
std::vector<ScheduleChartRow> chartRowsOfGrid(const workspace::TextGrid& monthly,
                                              const workspace::RegionalSettings& regional);

// The chart of the schedule the monthly grid shows. The series without prepayments is a fresh build
// of the schedule's loan, listed as the grid would list it. Throws workspace::ConversionError or
// loanmath::CalcError.
ScheduleChart scheduleChart(const workspace::TextGrid& monthly, const loanmath::TMortgage& schedule,
                            const workspace::RegionalSettings& regional);

} // namespace kelvarin::calculators

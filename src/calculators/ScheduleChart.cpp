/*
 * Reads the monthly schedule grid's texts back into numeric rows for the amortization chart. When
 * any row holds a prepayment, it also builds the same loan without prepayments, fills a scratch
 * grid through the same grid filler and reads that back as a second series, so both series are cut
 * by the same rules. largestAmount gives the chart's vertical scale across both series.
 */
#include "ScheduleChart.h"

#include "ScheduleGrids.h"
#include "workspace/CurrencyText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kelvarin::calculators {

using workspace::ConversionError;
using workspace::TextGrid;

namespace {

// std::from_chars does not accept a leading '+', so it is skipped by hand; "+7" gives 7, while "",
// " 7", "7a" and values beyond int32 throw.
std::int32_t wholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || ptr != end)
        throw ConversionError("'" + text + "' is not a valid integer value");
    return value;
}

bool holdsPrepayment(const std::vector<ScheduleChartRow>& rows) {
    return std::ranges::any_of(rows, [](const ScheduleChartRow& row) { return row.prepayment != 0; });
}

} // namespace

// Starting at 0 means negative values never lower the scale and empty series give 0; per-payment
// principal and interest are not considered.
double ScheduleChart::largestAmount() const {
    double largest = 0;
    for (const auto* series : {&rows, &withoutPrepayments})
        for (const ScheduleChartRow& row : *series)
            largest = std::max({largest, row.balance, row.totalPrincipal, row.totalInterest});
    return largest;
}

std::vector<ScheduleChartRow> chartRowsOfGrid(const TextGrid& monthly,
                                              const workspace::RegionalSettings& regional) {
    std::vector<ScheduleChartRow> rows;
    // Columns 0 to 7 must exist, and row 0 is the header, so at least one data row is needed.
    if (monthly.colCount() < 8 || monthly.rowCount() < 2)
        return rows;
    // Cells are addressed column first: this is the number column of the first data row.
    const std::string& first = monthly.cell(0, 1);
    if (first.empty() || first == " ")
        return rows; // no schedule, or the empty-schedule marker
    // The format is built once and reused for every amount cell.
    const workspace::CurrencyFormat format(regional, workspace::CurrencyBlank::NoBreak);
    const auto amount = [&](int col, int row) {
        return ChangeCurrencyStringToFloat(monthly.cell(col, row), regional, format);
    };
    rows.reserve(static_cast<std::size_t>(monthly.rowCount() - 1));
    for (int k = 1; k < monthly.rowCount(); ++k) {
        ScheduleChartRow row;
        row.number = wholeNumber(monthly.cell(0, k));
        const std::string& month = monthly.cell(1, k);
        // A month number below 1 is raised to 1, keeping the field in its 1 to 12 range.
        row.month = std::max(monthNumber(ParseMonth(month)), 1);
        row.year = wholeNumber(ParseYear(month));
        row.principal = amount(2, k);
        row.interest = amount(3, k);
        row.totalPrincipal = amount(4, k);
        row.totalInterest = amount(5, k);
        row.prepayment = amount(6, k);
        row.balance = amount(7, k);
        rows.push_back(row);
    }
    return rows;
}

ScheduleChart scheduleChart(const TextGrid& monthly, const loanmath::TMortgage& schedule,
                            const workspace::RegionalSettings& regional) {
    ScheduleChart chart;
    chart.rows = chartRowsOfGrid(monthly, regional);
    // Without a prepayment the second series stays empty and no second loan is built.
    if (chart.rows.empty() || !holdsPrepayment(chart.rows))
        return chart;
    // The same loan without prepayments, listed by the grid's own rules (paid-off and negative rows).
    const loanmath::TMortgage plain(schedule.NumPayments(), schedule.Principal(), schedule.AnnualRate(),
                                    schedule.PaymentsPerYear(), schedule.StartMonth(), schedule.StartYear());
    // A scratch grid leaves the grid on screen untouched.
    TextGrid scratch;
    fillMonthlyGrid(scratch, plain, regional);
    chart.withoutPrepayments = chartRowsOfGrid(scratch, regional);
    return chart;
}

} // namespace kelvarin::calculators

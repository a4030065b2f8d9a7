/*
 * Computes, for a sale after each month of the new loan's term, the same "Total Saved" figure the
 * refinancing page shows, and finds the first month where it turns positive. readRefinancingInputs
 * takes a snapshot of the page fields. totalSavedBySaleMonth builds both loans' payments and
 * equity series once and combines them month by month. breakEvenMonth scans those totals, and
 * breakEvenText puts the result into words.
 */
#include "RefinancingBreakEven.h"

#include "loanmath/LoanFormulas.h"
#include "loanmath/Numeric.h"
#include "loanmath/Savings.h"

#include <algorithm>
#include <climits>

namespace kelvarin::calculators {

using loanmath::Extended;

namespace {

// Narrows an extended-precision value to double through loanmath::Held, tagged with the page's
// name.
double held(Extended x) {
    return loanmath::Held(x, "refinancing");
}

} // namespace

RefinancingInputs readRefinancingInputs(const workspace::Workspace& ws) {
    RefinancingInputs in;
    in.oldLoan = ws.field("edtOldLoan").readFloat();
    in.oldTerm = ws.field("edtOldTerm").readWhole();
    in.oldRate = ws.field("edtOldInterestRate").readFloat();
    in.paymentsMade = ws.field("edtOldPaymentsMade").readWhole();
    in.newLoan = ws.field("edtNewLoan").readFloat();
    in.newTerm = ws.field("edtNewTerm").readWhole();
    in.newRate = ws.field("edtNewInterestRate").readFloat();
    in.closingCosts = ws.field("edtRefiClosingCosts").readFloat();
    return in;
}

std::vector<double> totalSavedBySaleMonth(const RefinancingInputs& in) {
    std::vector<double> totals;
    // With no valid new term there is no month to chart, so no loan is calculated.
    if (in.newTerm < 1)
        return totals;
    // The same steps, in the same precision, as the page's own calculation.
    const Extended remainingExact = static_cast<Extended>(in.oldTerm) - in.paymentsMade;
    if (!(remainingExact >= INT32_MIN && remainingExact <= INT32_MAX))
        throw loanmath::CalcError(loanmath::CalcErrorKind::Overflow,
                                  "refinancing: number of payments out of range");
    const auto remaining = static_cast<std::int32_t>(remainingExact);
    // Dividing a yearly percent by 1200 gives the monthly rate: 6 becomes 0.005.
    const double oldPayment = loanmath::LoanPayment(remaining, held(in.oldRate / 1200.0L), in.oldLoan);
    const double newPayment = loanmath::LoanPayment(in.newTerm, held(in.newRate / 1200.0L), in.newLoan);
    const double saving = held(static_cast<Extended>(oldPayment) - newPayment);

    // Equity after m months is the running sum of PrincipalRepaid: one pass per loan, not one per month.
    const std::vector<double> newEquity =
        loanmath::PrincipalRepaidSeries(in.newTerm, in.newLoan, in.newRate, newPayment);
    // The old loan's series only needs to reach min(newTerm, remaining), because K never goes past
    // either bound.
    const std::int32_t oldMonthsMax = std::min(in.newTerm, remaining);
    const std::vector<double> oldEquity =
        loanmath::PrincipalRepaidSeries(oldMonthsMax, in.oldLoan, in.oldRate, oldPayment);

    totals.reserve(static_cast<std::size_t>(in.newTerm));
    for (std::int32_t m = 1; m <= in.newTerm; ++m) {
        // Once the old loan would be paid off, its payments saved and its equity stop growing:
        // with 300 remaining, month 310 uses K = 300, and with 0 or fewer remaining the old equity
        // counts as 0.
        const std::int32_t oldMonths = std::min(m, remaining);
        const double old = oldMonths < 1 ? 0.0 : oldEquity[static_cast<std::size_t>(oldMonths - 1)];
        const double totalSaving = held(static_cast<Extended>(oldMonths) * saving);
        const double equitySaving =
            held(static_cast<Extended>(newEquity[static_cast<std::size_t>(m - 1)]) - old);
        // The closing costs are subtracted from the total for every month, so early months are
        // usually negative.
        totals.push_back(held(static_cast<Extended>(totalSaving) + equitySaving - in.closingCosts));
    }
    return totals;
}

int breakEvenMonth(std::span<const double> totalSaved) {
    // Only a strictly positive total counts; for totals [-500, 0, 30] the result is index 2 plus
    // 1, month 3.
    const auto it = std::ranges::find_if(totalSaved, [](double total) { return total > 0; });
    return it == totalSaved.end() ? 0 : static_cast<int>(it - totalSaved.begin()) + 1;
}

std::string breakEvenText(int month) {
    if (month < 1)
        return "The new loan does not pay for itself within its term.";
    // Uses the singular only for exactly one month.
    return "The new loan pays for itself after " + std::to_string(month) +
           (month == 1 ? " month." : " months.");
}

} // namespace kelvarin::calculators

#pragma once

#include "workspace/Workspace.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kelvarin::calculators {

// The refinancing page's inputs apart from the months until the sale.
struct RefinancingInputs {
    double oldLoan = 0;
    std::int32_t oldTerm = 0;
    double oldRate = 0; // yearly percent
    std::int32_t paymentsMade = 0;
    double newLoan = 0;
    std::int32_t newTerm = 0;
    double newRate = 0; // yearly percent
    double closingCosts = 0;

    friend bool operator==(const RefinancingInputs&, const RefinancingInputs&) = default;
};

// The inputs as the page's fields hold them now.
RefinancingInputs readRefinancingInputs(const workspace::Workspace& ws);

// The page's "Total Saved" for a sale after each month 1..newTerm (element m - 1 for month m), each
// the very value the page computes with that many months until the sale:
//   T + Q - closing costs, T = K (Po - Pn), Q = PrincipalRepaid(m, new) - PrincipalRepaid(K, old),
//   K = min(m, old term - payments made).
// Empty for a new term below 1. Throws loanmath::CalcError where the page would.
std::vector<double> totalSavedBySaleMonth(const RefinancingInputs& inputs);

// The first month whose total saved is above 0; 0 when there is none.
int breakEvenMonth(std::span<const double> totalSaved);

// "The new loan pays for itself after 17 months." or, for 0, "The new loan does not pay for itself
// within its term."
std::string breakEvenText(int month);

} // namespace kelvarin::calculators

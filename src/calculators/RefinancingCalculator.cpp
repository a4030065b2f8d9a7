/*
 * Drives the refinancing page and its closing-costs panel. CalcRefi reads the page fields, then
 * writes each intermediate result back in turn: remaining payments, both payments, both equities,
 * the savings and the net total. CalcClosingCosts sums the twelve itemized costs into the page's
 * closing-cost field, and closing the panel runs CalcRefi so the total takes that sum into
 * account. breakEven caches the chart series, keyed by the inputs it was last computed from.
 */
#include "RefinancingCalculator.h"

#include "loanmath/LoanFormulas.h"
#include "loanmath/Numeric.h"
#include "loanmath/Savings.h"
#include "workspace/ValueSets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelvarin::calculators {

using loanmath::Extended;
using workspace::ValueField;

namespace {

// The itemized closing costs, in the panel's tab order.
constexpr std::array<const char*, 12> kItems{
    "edtDiscountPoints", "edtOriginationPoints", "edtCreditCheck",       "edtAttyFeeY",
    "edtAttyFeeL",       "edtTitleSearchFee",    "edtTitleInsuranceFee", "edtAppraisalFee",
    "edtInspections",    "edtLocalFees",         "edtOtherFees",         "edtPrepaymentPenalty"};

// Same narrowing and tag as the break-even calculation, so the two agree value for value.
double held(Extended x) {
    return loanmath::Held(x, "refinancing");
}

// NaN fails both comparisons and throws too; the cast truncates, which loses nothing for a
// difference of two whole numbers.
std::int32_t count(Extended x) {
    if (!(x >= INT32_MIN && x <= INT32_MAX))
        throw loanmath::CalcError(loanmath::CalcErrorKind::Overflow,
                                  "refinancing: number of payments out of range");
    return static_cast<std::int32_t>(x);
}

} // namespace

// lblSell starts with the caption for 240 months, and each CalcRefi rewrites it.
RefinancingCalculator::RefinancingCalculator(CalculatorContext context) : m_ctx(context) {
    auto& ws = m_ctx.ws;
    ws.addControl({"lblSell", "If you sell in 240 months,"});
    ws.addControl({"pnlClosingCosts", "Itemized Closing Costs", {}, true, false});
    ws.addControl({"btnCalcFees"});
    ws.addControl({"btnClearClosingCosts", {}, "Zero all Closing Costs"});
    ws.addControl({"btnCloseClosingCosts", "OK", "Click to close Itemized Closing Costs"});
}

void RefinancingCalculator::registerHandlers(HandlerTable& table) {
    // CalcRefi ignores the sender; CalcClosingCosts needs it to tell when the last item was left.
    table.addExit("CalcRefi", [this](ValueField&) { CalcRefi(); });
    table.addExit("CalcClosingCosts", [this](ValueField& sender) { CalcClosingCosts(sender); });
    // Wraps a nullary member so that a click on a disabled button does nothing; for example,
    // btnCalcFees stays disabled while the panel is open.
    const auto whenEnabled = [this](const char* control, void (RefinancingCalculator::*handler)()) {
        return [this, control, handler] {
            if (m_ctx.ws.control(control).enabled())
                (this->*handler)();
        };
    };
    table.addClick("btnCalcFees", whenEnabled("btnCalcFees", &RefinancingCalculator::btnCalcFeesClick));
    table.addClick("btnClearClosingCosts",
                   whenEnabled("btnClearClosingCosts", &RefinancingCalculator::btnClearClosingCostsClick));
    table.addClick("btnCloseClosingCosts",
                   whenEnabled("btnCloseClosingCosts", &RefinancingCalculator::btnCloseClosingCostsClick));
}

void RefinancingCalculator::CalcRefi() {
    auto& ws = m_ctx.ws;
    m_ctx.ui.refresh();
    // Printing is made available before any step that can throw.
    m_ctx.ui.setPrintingAvailable(true);

    const std::int32_t monthsUntilSale = ws.field("edtMonthsUntilSell").readWhole();
    const std::int32_t newTerm = ws.field("edtNewTerm").readWhole();
    const double oldLoan = ws.field("edtOldLoan").readFloat();
    const double oldRate = ws.field("edtOldInterestRate").readFloat();
    const double newLoan = ws.field("edtNewLoan").readFloat();
    const double newRate = ws.field("edtNewInterestRate").readFloat();

    // Months compared: the new loan's until the sale or its end; the old loan's no further than its end.
    const std::int32_t newMonths = std::min(monthsUntilSale, newTerm);
    const std::int32_t remaining = count(static_cast<Extended>(ws.field("edtOldTerm").readWhole()) -
                                         ws.field("edtOldPaymentsMade").readWhole());
    // Because the results are written step by step, this value stays shown even if a later payment
    // calculation throws.
    ws.field("edtOldPaymentsRemaining").writeWhole(remaining);

    const double oldPayment = loanmath::LoanPayment(remaining, held(oldRate / 1200.0L), oldLoan);
    ws.field("edtOldPayment").writeFloat(oldPayment);
    // With 300 payments remaining and 360 months compared, the old loan counts 300.
    const std::int32_t oldMonths = std::min(newMonths, remaining);
    const double oldEquity = loanmath::PrincipalRepaid(oldMonths, oldLoan, oldRate, oldPayment);
    ws.field("edtOldEquity").writeFloat(oldEquity);

    const double newPayment = loanmath::LoanPayment(newTerm, held(newRate / 1200.0L), newLoan);
    ws.field("edtNewPayment").writeFloat(newPayment);
    const double newEquity = loanmath::PrincipalRepaid(newMonths, newLoan, newRate, newPayment);
    ws.field("edtNewEquity").writeFloat(newEquity);

    const double saving = held(static_cast<Extended>(oldPayment) - newPayment);
    ws.field("edtPaymentSaved").writeFloat(saving);
    // Payments are saved only while the old loan would still run: a saving of 150 over 300 months
    // gives 45000.
    const double totalSaving = held(static_cast<Extended>(oldMonths) * saving);
    ws.field("edtTotalPaymentSaved").writeFloat(totalSaving);
    const double equitySaving = held(static_cast<Extended>(newEquity) - oldEquity);
    ws.field("edtEquitySavings").writeFloat(equitySaving);
    // Reads the closing costs that CalcClosingCosts last wrote, not the items themselves.
    ws.field("edtTotalSaved")
        .writeFloat(held(static_cast<Extended>(totalSaving) + equitySaving -
                         ws.field("edtRefiClosingCosts").readFloat()));

    // Shows the months actually compared, so a sale beyond the new term reads as the term.
    ws.control("lblSell").setCaption("If you sell in " + std::to_string(newMonths) + " months,");
}

void RefinancingCalculator::CalcClosingCosts(const ValueField& sender) {
    auto& ws = m_ctx.ws;
    // The sum is accumulated in Extended and narrowed once, instead of once per item.
    Extended total = 0;
    for (const char* item : kItems)
        total += ws.field(item).readFloat();
    const double costs = held(total);
    ws.field("edtClosingFees").writeFloat(costs);
    // Writing the total does not recalculate the page; that happens when the panel closes.
    ws.field("edtRefiClosingCosts").writeFloat(costs);
    if (sender.name() == kItems.back())
        m_ctx.ui.focus("btnCloseClosingCosts");
}

void RefinancingCalculator::btnCalcFeesClick() {
    // The panel lies over the page; its own "OK" opens the way back.
    m_ctx.ws.control("btnCalcFees").setEnabled(false);
    m_ctx.ws.control("pnlClosingCosts").setVisible(true);
    // Focus goes to the first item in tab order.
    m_ctx.ui.focus(kItems.front());
}

void RefinancingCalculator::btnClearClosingCostsClick() {
    auto& ws = m_ctx.ws;
    for (const char* item : kItems)
        ws.field(item).writeFloat(0);
    ws.field("edtClosingFees").writeFloat(0);
    // Focus returns to the first item, ready for new amounts.
    m_ctx.ui.focus(kItems.front());
}

void RefinancingCalculator::btnCloseClosingCostsClick() {
    // The panel is hidden and the button enabled before CalcRefi, so a calculation error still
    // leaves the panel closed.
    m_ctx.ws.control("pnlClosingCosts").setVisible(false);
    m_ctx.ws.control("btnCalcFees").setEnabled(true);
    CalcRefi();
    m_ctx.ui.focus("edtMonthsUntilSell");
}

const RefinancingCalculator::BreakEven& RefinancingCalculator::breakEven() {
    RefinancingInputs inputs;
    try {
        inputs = readRefinancingInputs(m_ctx.ws);
    } catch (const std::exception&) {
        // Resetting the cache makes the next call compute again even when it reads the same
        // inputs.
        m_chartInputs.reset(); // a field that cannot be read: no chart until it can
        m_breakEven = {};
        return m_breakEven;
    }
    // With unchanged inputs the cached series is returned without recomputing.
    if (m_chartInputs == inputs)
        return m_breakEven;
    // Stored before computing, so inputs that give a CalcError are also cached, as an empty
    // series.
    m_chartInputs = inputs;
    try {
        m_breakEven.totalSaved = totalSavedBySaleMonth(inputs);
    } catch (const loanmath::CalcError&) {
        m_breakEven.totalSaved.clear(); // the page itself reports the error when it calculates
    }
    // An empty series gives month 0, which breakEvenText words as never paying for itself.
    m_breakEven.month = breakEvenMonth(m_breakEven.totalSaved);
    return m_breakEven;
}

void RefinancingCalculator::ResetRefinancing() {
    // Writes the stored values of the selected set and runs no calculation, so the result fields
    // keep what the set holds.
    workspace::writeValueSet(m_ctx.ws, kPage, m_ctx.ws.state().ValueSet);
    if (m_ctx.ws.shownPage() == kPage)
        m_ctx.ui.focus("edtOldLoan");
}

} // namespace kelvarin::calculators

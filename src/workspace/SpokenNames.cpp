#include "SpokenNames.h"

#include "TextGrid.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvarin::workspace {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Fields whose label is shared with another field of the same page or panel, or is empty: the
// label a sighted user reads together with the row or column it stands in.
constexpr Entry kFieldNames[] = {
    // Quick calculators, missing loan variable: each field stands beside the button that picks it.
    {"edtLA", "Loan Amount"},
    {"edtIR", "Interest Rate"},
    {"edtPMT", "Payment (P&I)"},
    {"edtN", "Number Payments"},
    // Mortgage qualifier: borrower and co-borrower rows under shared column captions.
    {"edtIncome1", "Borrower Monthly Income"},
    {"edtOIncome1", "Borrower Other Monthly Income"},
    {"edtCards1", "Borrower Monthly Minimum Due on Credit Cards"},
    {"edtAuto1", "Borrower Monthly Auto Loan Payment(s)"},
    {"edtNotes1", "Borrower Monthly Due on Student Loan & Other Notes Payable"},
    {"edtIncome2", "Co-Borrower Monthly Income"},
    {"edtOIncome2", "Co-Borrower Other Monthly Income"},
    {"edtCards2", "Co-Borrower Monthly Minimum Due on Credit Cards"},
    {"edtAuto2", "Co-Borrower Monthly Auto Loan Payment(s)"},
    {"edtNotes2", "Co-Borrower Monthly Due on Student Loan & Other Notes Payable"},
    {"edtHousingRatio", "Qualifying Housing Ratio"},
    {"edtDebtRatio", "Qualifying Debt Ratio"},
    {"edtCalculatedHousingRatio", "Your Housing Ratio"},
    {"edtCalculatedDebtRatio", "Your Debt Ratio"},
    {"edtMQir1", "Interest Rate, first loan"},
    {"edtMQTerm1", "Term (Years), first loan"},
    {"edtMQPayment1", "Monthly Payment (P&I), first loan"},
    {"edtMQLoan1", "Loan Amount, first loan"},
    {"edtMQPurchasePrice1", "Purchase Price, first loan"},
    {"edtMQir2", "Interest Rate, second loan"},
    {"edtMQTerm2", "Term (Years), second loan"},
    {"edtMQPayment2", "Monthly Payment (P&I), second loan"},
    {"edtMQLoan2", "Loan Amount, second loan"},
    {"edtMQPurchasePrice2", "Purchase Price, second loan"},
    {"edtMQir3", "Interest Rate, third loan"},
    {"edtMQTerm3", "Term (Years), third loan"},
    {"edtMQPayment3", "Monthly Payment (P&I), third loan"},
    {"edtMQLoan3", "Loan Amount, third loan"},
    {"edtMQPurchasePrice3", "Purchase Price, third loan"},
    // Estimated closing costs: the totals are labelled by the buttons that open their panels.
    {"edtEccCMonthlyTax", "Monthly Real Estate Taxes"},
    {"edtEccCClosingCosts", "Estimated Closing Costs"},
    {"edtEccCEscrows", "Estimated Escrows"},
    {"edtLOF", "Discount Points fee"},
    {"edtClosingPMI", "PMI closing fee"},
    {"edtPTI", "Real Estate Taxes reserve"},
    {"edtPTIMonths", "Real Estate Taxes reserve months"},
    {"edtHOIPMonths", "Homeowner's Insurance (First Year) months"},
    {"edtHOIIMonths", "Homeowner's Insurance (Renewal) months"},
    {"edtPMII", "PMI reserve"},
    {"edtPMIIMonths", "PMI reserve months"},
    {"edtHiddenDiscountPoints", "Discount Points"},
    {"edtHiddenOriginationPoints", "Origination Points"},
    {"edtIP", "Interest Rate"},
    // Biweekly payments: standard and biweekly rows under shared column captions.
    {"edtMortgageTotalPaid", "Standard Payments Total Paid"},
    {"edtMortgageCostOfLoan", "Standard Payments Interest Paid"},
    {"edtMortgageHalfTotalPaid", "Biweekly Payments Total Paid"},
    {"edtMortgageHalfCostOfLoan", "Biweekly Payments Interest Paid"},
    // Refinancing: the current and the new loan side by side.
    {"edtOldTerm", "Current Loan Term in Months"},
    {"edtOldInterestRate", "Current Loan Interest Rate"},
    {"edtOldPayment", "Current Loan Payment"},
    {"edtNewTerm", "New Loan Term in Months"},
    {"edtNewInterestRate", "New Loan Interest Rate"},
    {"edtNewPayment", "New Loan Payment"},
    {"edtClosingFees", "Total of Closing Costs items"},
    {"edtClosingPercent", "Closing Costs percent"},
    // Amortization schedules: the year stands beside the first payment's month.
    {"edtYear", "First Payment year"},
    // Prepayment calculator: the same caption without and with prepayments.
    {"edtPPCTotalInterestAndPrincipalWithPrepayments", "Total Interest and Principal with Prepayments"},
};

constexpr Entry kChoiceNames[] = {
    {"nbkQuickCalc", "Quick Calculators"},
    {"rgCalculate", "Calculate"},
    {"rgLoan", "Loan Amount step"},
    {"rgInterest", "Interest Rate step"},
    {"rgPayments", "Payment step"},
    {"cbMonth", "First Payment month"},
    {"rgAddTo", "Add To"},
    {"rgPPCPrepayments", "Prepayments"},
    {"cbHSPClosingMonth", "Estimated Closing Month"},
};

constexpr Entry kGridNames[] = {
    {"grdLS", "Loan Spread"},
    {"grdAmortization", "Monthly Amortization Schedule"},
    {"grdAnnualAmortization", "Annual Amortization Summary"},
};

template <std::size_t N> std::string_view lookUp(const Entry (&table)[N], std::string_view name) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [name](const Entry& entry) { return entry.first == name; });
    return found == std::end(table) ? std::string_view{} : found->second;
}

} // namespace

std::string spokenText(std::string_view caption) {
    std::string text;
    text.reserve(caption.size());
    bool space = false;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        char c = caption[k];
        if (c == '&') {
            if (k + 1 < caption.size() && caption[k + 1] == '&')
                ++k; // "&&" is a literal "&"
            else
                continue; // the access key's mark
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            space = !text.empty();
            continue;
        }
        if (space)
            text += ' ';
        space = false;
        text += c;
    }
    while (!text.empty() && text.back() == ':')
        text.pop_back();
    return text;
}

std::string spokenFieldName(const FieldDesign& design) {
    if (const std::string_view explicitName = lookUp(kFieldNames, design.name); !explicitName.empty())
        return std::string(explicitName);
    std::string name = spokenText(design.label);
    return name.empty() ? std::string(design.name) : name;
}

std::string_view spokenChoiceName(std::string_view choiceName) {
    return lookUp(kChoiceNames, choiceName);
}

std::string_view spokenGridName(std::string_view gridName) {
    return lookUp(kGridNames, gridName);
}

std::string spokenCellName(const TextGrid& grid, int col, int row) {
    if (row < 0 || col < 0 || row >= grid.rowCount() || col >= grid.colCount())
        return {};
    std::string name;
    const auto add = [&name](const std::string& part) {
        const std::string text = spokenText(part);
        if (text.empty())
            return;
        if (!name.empty())
            name += ", ";
        name += text;
    };
    const std::string text = spokenText(grid.cell(col, row));
    if (row < grid.fixedRows() || (col < grid.fixedCols() && !text.empty()))
        return text; // a heading says itself
    if (col < grid.fixedCols()) {
        // An empty row heading (a schedule not yet made) says its column's heading.
        for (int heading = 0; heading < grid.fixedRows(); ++heading)
            add(grid.cell(col, heading));
        return name;
    }
    for (int heading = 0; heading < grid.fixedRows(); ++heading)
        add(grid.cell(col, heading));
    for (int heading = 0; heading < grid.fixedCols(); ++heading)
        add(grid.cell(heading, row));
    if (name.empty())
        return text;
    return text.empty() ? name : name + ": " + text;
}

} // namespace kelvarin::workspace

#include "Commands.h"
#include "calculators/RefinancingBreakEven.h"

namespace kelvarin::cli {

namespace {

// Terms are typed into six-digit fields on the page.
constexpr int kLargestTerm = 999999;

} // namespace

void RunRefiBreakEven(std::string_view name, Args args, std::ostream& out) {
    ExpectCount(name, args, 8);
    calculators::RefinancingInputs in;
    in.oldLoan = ParseNumber(args[0], "OLDLOAN");
    in.oldTerm = ParseInt(args[1], "OLDTERM", -kLargestTerm, kLargestTerm);
    in.oldRate = ParseNumber(args[2], "OLDRATE");
    in.paymentsMade = ParseInt(args[3], "MADE", -kLargestTerm, kLargestTerm);
    in.newLoan = ParseNumber(args[4], "NEWLOAN");
    in.newTerm = ParseInt(args[5], "NEWTERM", -kLargestTerm, kLargestTerm);
    in.newRate = ParseNumber(args[6], "NEWRATE");
    in.closingCosts = ParseNumber(args[7], "CLOSING");

    const std::vector<double> totals = calculators::totalSavedBySaleMonth(in);
    std::string text = "month,total_saved\n";
    for (std::size_t m = 0; m < totals.size(); ++m) {
        text += std::to_string(m + 1);
        text += ',';
        text += FormatNumber(totals[m]);
        text += '\n';
    }
    const int month = calculators::breakEvenMonth(totals);
    text += "break-even month: ";
    text += month > 0 ? std::to_string(month) : "never";
    text += '\n';
    out << text;
}

} // namespace kelvarin::cli

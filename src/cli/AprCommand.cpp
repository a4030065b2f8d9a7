#include "Commands.h"
#include "loanmath/Apr.h"
#include "loanmath/Numeric.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::cli {

namespace {

using loanmath::CivilDate;
using loanmath::PaymentStream;

std::string Fixed(long double x, int decimals) {
    char buffer[80];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(x), std::chars_format::fixed,
                                 decimals);
    std::string text(buffer, r.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && !text.empty() && text[0] == '-')
        text.erase(0, 1); // no "-0.00"
    return text;
}

// YYYY-MM-DD, a real calendar day.
CivilDate ParseDate(std::string_view text, std::string_view what) {
    const auto fail = [&]() -> CivilDate {
        throw UsageError(std::string(what) + " must be a date YYYY-MM-DD, not '" + std::string(text) + "'");
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return fail();
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        const char* first = text.data() + at;
        const auto r = std::from_chars(first, first + length, value);
        if (r.ec != std::errc() || r.ptr != first + length || *first == '-' || *first == '+')
            fail();
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!loanmath::IsValidDate(date))
        return fail();
    return date;
}

// COUNTxAMOUNT[/UNIT]@YYYY-MM-DD
PaymentStream ParseStream(std::string_view text) {
    const auto fail = [&](const std::string& why) -> PaymentStream {
        throw UsageError("--pay " + std::string(text) + ": " + why);
    };
    const std::size_t x = text.find('x');
    const std::size_t at = text.find('@');
    if (x == std::string_view::npos || at == std::string_view::npos || at < x)
        return fail("expected COUNTxAMOUNT[/UNIT]@YYYY-MM-DD");
    PaymentStream stream;
    stream.count = ParseInt(text.substr(0, x), "COUNT", 1, 100000);
    std::string_view amount = text.substr(x + 1, at - x - 1);
    if (const std::size_t slash = amount.find('/'); slash != std::string_view::npos) {
        const std::string_view unit = amount.substr(slash + 1);
        stream.unit = loanmath::AprUnitFromName(unit);
        if (!stream.unit)
            return fail("UNIT is one of day, week, 2weeks, 4weeks, semimonth, month, 2months, quarter, "
                        "halfyear, year");
        amount = amount.substr(0, slash);
    } else if (stream.count != 1) {
        return fail("a stream of more than one payment needs a /UNIT");
    }
    stream.amount = ParseNumber(amount, "AMOUNT");
    if (!(stream.amount > 0))
        return fail("AMOUNT must be above 0");
    stream.first = ParseDate(text.substr(at + 1), "the payment date");
    return stream;
}

} // namespace

void RunApr(std::string_view name, Args args, std::ostream& out) {
    std::optional<double> advance;
    std::optional<CivilDate> on;
    std::vector<PaymentStream> streams;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view option = args[k];
        if (option != "--advance" && option != "--on" && option != "--pay")
            throw UsageError(std::string(name) + ": unknown argument '" + std::string(option) + "'");
        if (k + 1 >= args.size())
            throw UsageError(std::string(name) + ": " + std::string(option) + " needs a value");
        const std::string_view value = args[++k];
        if (option == "--advance") {
            if (advance)
                throw UsageError(std::string(name) + ": --advance given twice");
            advance = ParseNumber(value, "AMOUNT");
            if (!(*advance > 0))
                throw UsageError(std::string(name) + ": the advance must be above 0");
        } else if (option == "--on") {
            if (on)
                throw UsageError(std::string(name) + ": --on given twice");
            on = ParseDate(value, "--on");
        } else {
            streams.push_back(ParseStream(value));
        }
    }
    if (!advance || !on || streams.empty())
        throw UsageError(std::string(name) + " needs --advance, --on and at least one --pay");

    loanmath::AprResult result;
    try {
        result = loanmath::SolveApr(*advance, *on, streams);
    } catch (const loanmath::AprError& error) {
        if (error.kind() == loanmath::AprError::Kind::BadSchedule)
            throw UsageError(std::string(name) + ": " + error.what());
        throw loanmath::CalcError(loanmath::CalcErrorKind::InvalidOperation,
                                  std::string("no annual percentage rate: ") + error.what());
    }
    std::string text;
    text += "apr=" + Fixed(result.apr, 4) + '\n';
    text += "unit=" + result.unit + '\n';
    text += "amount-financed=" + Fixed(*advance, 2) + '\n';
    text += "finance-charge=" + Fixed(result.totalOfPayments - *advance, 2) + '\n';
    text += "total-of-payments=" + Fixed(result.totalOfPayments, 2) + '\n';
    out << text;
}

} // namespace kelvarin::cli

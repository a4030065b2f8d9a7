#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace kelvarin::loanmath {

// The annual percentage rate of a closed-end loan by the actuarial method of Truth in Lending
// (Regulation Z, Appendix J): one advance A on the day the term begins, payments P_j each due
// t_j whole unit-periods plus a fraction f_j of one after it. The unit-period rate i solves
//
//     A = sum_j P_j / ((1 + f_j i) (1 + i)^t_j)
//
// and the APR is w i, w being the unit-periods in a year. i is found to about 1e-16 relative
// (far below 0.0001 of a percent of APR); intermediates are long double.
//
// Laying the payments out in time (30-day months, all months equal):
// - the unit-period is the payment interval that occurs most often (each stream of c payments
//   brings c - 1 intervals of its unit); on a tie the shorter unit wins;
// - day: t = days, f = 0; week multiples: t = days div (7 k), f = the rest / (7 k);
// - month multiples (k months; a year is 12): full months m measured back from the payment
//   date, d days left over; t = m div k, f = ((m mod k) + d / 30) / k;
// - semimonth: full months m back, d days left; t = 2 m + (d >= 15), f = (d mod 15) / 15;
// - one payment alone: a term under a year of whole months is one unit-period of that many
//   months (w = 12 / months), any other term under a year one unit-period of its days
//   (w = 365 / days); a longer term counts whole years (w = 1) and the rest as months / 12, or
//   as days / 365 when it is not whole months.
// Months measured from a payment on the 29th to 31st keep that day, the month's last day where
// it has fewer; a stream that starts on a month's last day stays on the last day.

struct CivilDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Whether y-m-d is a real calendar day (years 1..9999).
bool IsValidDate(const CivilDate& date);

enum class AprUnit { Day, Week, TwoWeeks, FourWeeks, Semimonth, Month, TwoMonths, Quarter, HalfYear, Year };

// "day", "week", "2weeks", "4weeks", "semimonth", "month", "2months", "quarter", "halfyear", "year".
const char* AprUnitName(AprUnit unit);
std::optional<AprUnit> AprUnitFromName(std::string_view name);

// count payments of amount, the first on `first`, one `unit` apart; no unit: one payment.
// Semimonthly payments fall on the first date's day and 15 days later in each month.
struct PaymentStream {
    int count = 1;
    double amount = 0;
    std::optional<AprUnit> unit;
    CivilDate first;
};

// One payment placed in unit-periods from the advance.
struct TimedPayment {
    long double amount = 0;
    long double t = 0; // whole unit-periods
    long double f = 0; // fraction of a unit-period, 0 <= f < 1
};

struct AprResult {
    long double unitRate = 0;        // i
    long double periodsPerYear = 0;  // w
    long double apr = 0;             // 100 w i, percent
    std::string unit;                // the unit-period's name ("month"; "255days", "6months" for one payment)
    long double totalOfPayments = 0; // sum of the payments
};

class AprError : public std::runtime_error {
public:
    enum class Kind {
        NoSolution,  // no rate of 0 or more solves the equation (payments total less than the
                     // advance, or enough of them fall due on the advance's own day)
        BadSchedule, // a stream that cannot be laid out: no payments or more than 100000, an
                     // amount that is not above 0, a date that is not a day or lies before the
                     // advance, a semimonthly stream starting after the 15th, or no unit-period
    };
    AprError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// The unit-period rate i >= 0 solving the general equation above, by Newton's method (about six
// passes over the payments). Payments in order of t cost one multiplication each for (1 + i)^-t.
// Throws AprError NoSolution. Allocates nothing.
long double SolveUnitRate(long double advance, std::span<const TimedPayment> payments);

// The APR of `advance` paid out on `on` and repaid by the streams. Throws AprError.
AprResult SolveApr(double advance, const CivilDate& on, std::span<const PaymentStream> streams);

} // namespace kelvarin::loanmath

#include "Apr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace kelvarin::loanmath {

namespace {

constexpr std::array<std::string_view, 10> kUnitNames = {
    "day", "week", "2weeks", "4weeks", "semimonth", "month", "2months", "quarter", "halfyear", "year"};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DayNumber(const CivilDate& d) {
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (d.month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

CivilDate FromDayNumber(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = static_cast<int>(yoe + era * 400) + (m <= 2 ? 1 : 0);
    return {y, m, d};
}

// `months` calendar months after (or, negative, before) the month of `date`, on `wantedDay`
// (31 stands for the month's last day) or the month's last day where it has fewer.
CivilDate AddMonths(const CivilDate& date, int months, int wantedDay) {
    const int index = date.year * 12 + (date.month - 1) + months;
    const int y = index / 12;
    const int m = index % 12 + 1;
    return {y, m, std::min(wantedDay, DaysInMonth(y, m))};
}

// The day a monthly series through `date` keeps: its own, or 31 when it is a month's last day.
int SeriesDay(const CivilDate& date) {
    return date.day == DaysInMonth(date.year, date.month) ? 31 : date.day;
}

// Full months measured back from `later` (on its series day) to no earlier than `start`, and the
// days left over between `start` and that point.
void MonthsBack(const CivilDate& start, const CivilDate& later, int seriesDay, int& months, std::int64_t& days) {
    int m = (later.year - start.year) * 12 + (later.month - start.month);
    const std::int64_t s = DayNumber(start);
    while (m > 0 && DayNumber(AddMonths(later, -m, seriesDay)) < s)
        --m;
    months = std::max(m, 0);
    days = DayNumber(months == 0 ? later : AddMonths(later, -months, seriesDay)) - s;
}

int MonthsPerUnit(AprUnit unit) {
    switch (unit) {
    case AprUnit::Month: return 1;
    case AprUnit::TwoMonths: return 2;
    case AprUnit::Quarter: return 3;
    case AprUnit::HalfYear: return 6;
    case AprUnit::Year: return 12;
    default: return 0;
    }
}

int DaysPerUnit(AprUnit unit) {
    switch (unit) {
    case AprUnit::Day: return 1;
    case AprUnit::Week: return 7;
    case AprUnit::TwoWeeks: return 14;
    case AprUnit::FourWeeks: return 28;
    default: return 0;
    }
}

long double PeriodsPerYear(AprUnit unit) {
    switch (unit) {
    case AprUnit::Day: return 365;
    case AprUnit::Week: return 52;
    case AprUnit::TwoWeeks: return 26;
    case AprUnit::FourWeeks: return 13;
    case AprUnit::Semimonth: return 24;
    default: return 12.0L / MonthsPerUnit(unit);
    }
}

// A payment due on `date` in unit-periods of `unit` from `start`.
TimedPayment Place(long double amount, const CivilDate& start, const CivilDate& date, int seriesDay,
                   AprUnit unit) {
    TimedPayment p;
    p.amount = amount;
    if (const int days = DaysPerUnit(unit); days > 0) {
        const std::int64_t d = DayNumber(date) - DayNumber(start);
        p.t = static_cast<long double>(d / days);
        p.f = static_cast<long double>(d % days) / days;
        return p;
    }
    int months = 0;
    std::int64_t rest = 0;
    MonthsBack(start, date, seriesDay, months, rest);
    if (unit == AprUnit::Semimonth) {
        p.t = 2.0L * months + (rest >= 15 ? 1 : 0);
        p.f = static_cast<long double>(rest >= 15 ? rest - 15 : rest) / 15;
        return p;
    }
    const int k = MonthsPerUnit(unit);
    p.t = static_cast<long double>(months / k);
    p.f = (static_cast<long double>(months % k) + static_cast<long double>(rest) / 30) / k;
    return p;
}

struct Laid {
    CivilDate date;
    int seriesDay = 0;
    long double amount = 0;
};

[[noreturn]] void Bad(const std::string& what) { throw AprError(AprError::Kind::BadSchedule, what); }

std::vector<Laid> LayOut(const CivilDate& on, std::span<const PaymentStream> streams) {
    std::vector<Laid> out;
    const std::int64_t start = DayNumber(on);
    for (const PaymentStream& s : streams) {
        if (s.count < 1 || s.count > 100000)
            Bad("a stream needs between 1 and 100000 payments");
        if (!(s.amount > 0) || !std::isfinite(s.amount))
            Bad("a payment must be above 0");
        if (!IsValidDate(s.first))
            Bad("a payment date is not a calendar day");
        if (DayNumber(s.first) < start)
            Bad("a payment falls before the advance");
        const int seriesDay = SeriesDay(s.first);
        if (s.unit == AprUnit::Semimonth && s.first.day > 15)
            Bad("a semimonthly stream must start on one of the first 15 days of a month");
        if (out.size() + static_cast<std::size_t>(s.count) > 100000)
            Bad("more than 100000 payments");
        for (int j = 0; j < s.count; ++j) {
            CivilDate date = s.first;
            int day = seriesDay;
            if (!s.unit) {
                // one payment
            } else if (const int days = DaysPerUnit(*s.unit); days > 0) {
                date = FromDayNumber(DayNumber(s.first) + static_cast<std::int64_t>(j) * days);
                day = SeriesDay(date);
            } else if (*s.unit == AprUnit::Semimonth) {
                // The first date's day and 15 days later, every month.
                const CivilDate month = AddMonths(s.first, j / 2, s.first.day);
                day = j % 2 == 0 ? s.first.day : s.first.day + 15;
                date = {month.year, month.month, std::min(day, DaysInMonth(month.year, month.month))};
            } else {
                date = AddMonths(s.first, j * MonthsPerUnit(*s.unit), seriesDay);
            }
            if (!IsValidDate(date))
                Bad("a stream runs past the calendar");
            out.push_back({date, day, static_cast<long double>(s.amount)});
        }
    }
    if (out.empty())
        Bad("there are no payments");
    return out;
}

// (1 + i)^-n for a whole n >= 0 by squaring.
long double DiscountPower(long double v, std::int64_t n) {
    long double result = 1;
    while (n > 0) {
        if (n & 1)
            result *= v;
        v *= v;
        n >>= 1;
    }
    return result;
}

// g(i) = sum P v^t / (1 + f i) - A and its derivative. Consecutive payments one unit-period
// apart (the usual schedule) cost one multiplication for v^t.
void Evaluate(long double advance, std::span<const TimedPayment> payments, long double i, long double& g,
              long double& dg) {
    const long double v = 1 / (1 + i);
    long double sum = 0;
    long double timed = 0;  // sum t P v^t / (1 + f i)
    long double simples = 0; // sum f P v^t / (1 + f i)^2
    // t compared as it is stored: converting it to an integer costs more than the rest.
    long double lastT = -1;
    long double power = 1;
    for (const TimedPayment& p : payments) {
        if (p.t == lastT + 1 && lastT >= 0)
            power *= v;
        else if (p.t != lastT)
            power = DiscountPower(v, static_cast<std::int64_t>(p.t));
        lastT = p.t;
        if (p.f == 0) { // most payments: no division
            const long double term = p.amount * power;
            sum += term;
            timed += term * p.t;
        } else {
            const long double simple = 1 + p.f * i;
            const long double term = p.amount * power / simple;
            sum += term;
            timed += term * p.t;
            simples += term * p.f / simple;
        }
    }
    g = sum - advance;
    dg = -(timed * v + simples);
}

} // namespace

bool IsValidDate(const CivilDate& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

const char* AprUnitName(AprUnit unit) { return kUnitNames[static_cast<std::size_t>(unit)].data(); }

std::optional<AprUnit> AprUnitFromName(std::string_view name) {
    for (std::size_t k = 0; k < kUnitNames.size(); ++k)
        if (kUnitNames[k] == name)
            return static_cast<AprUnit>(k);
    return std::nullopt;
}

long double SolveUnitRate(long double advance, std::span<const TimedPayment> payments) {
    long double total = 0;
    for (const TimedPayment& p : payments)
        total += p.amount;
    if (!(advance > 0) || !std::isfinite(advance))
        throw AprError(AprError::Kind::NoSolution, "the advance must be above 0");
    if (total < advance)
        throw AprError(AprError::Kind::NoSolution, "the payments total less than the advance");
    if (total == advance)
        return 0;

    // g falls from total - advance > 0 at i = 0 and is convex, so Newton's method converges from
    // either side; it is kept inside the bracket [lo, hi] found so far, doubling or bisecting
    // where a step would leave it. First guess: the total interest spread over the mean time.
    long double weightedTime = 0;
    for (const TimedPayment& p : payments)
        weightedTime += p.amount * (p.t + p.f);
    const long double meanTime = weightedTime / total;
    long double i = meanTime > 0 ? (total / advance - 1) / meanTime : 0.01L;
    long double lo = 0;
    long double hi = HUGE_VALL;
    long double g = 0, dg = 0;
    for (int iteration = 0; iteration < 400; ++iteration) {
        Evaluate(advance, payments, i, g, dg);
        if (g == 0)
            return i;
        if (g > 0)
            lo = i;
        else
            hi = i;
        if (lo > 1e9L) // the payments due at once already repay the advance
            throw AprError(AprError::Kind::NoSolution, "no rate solves the equation");
        long double next = dg < 0 ? i - g / dg : HUGE_VALL;
        if (!(next > lo && next < hi))
            next = std::isinf(hi) ? 2 * i + 1e-6L : (lo + hi) / 2;
        if (std::fabs(next - i) <= 1e-16L * next || (!std::isinf(hi) && hi - lo <= 1e-17L * hi))
            return next;
        i = next;
    }
    return i;
}

AprResult SolveApr(double advance, const CivilDate& on, std::span<const PaymentStream> streams) {
    if (!(advance > 0) || !std::isfinite(advance))
        Bad("the advance must be above 0");
    if (!IsValidDate(on))
        Bad("the advance date is not a calendar day");
    const std::vector<Laid> laid = LayOut(on, streams);

    AprResult result;
    std::vector<TimedPayment> timed;
    timed.reserve(laid.size());
    if (laid.size() == 1) {
        // One payment: the term itself, in whole months, days or years.
        const Laid& p = laid.front();
        int months = 0;
        std::int64_t rest = 0;
        MonthsBack(on, p.date, p.seriesDay, months, rest);
        const std::int64_t days = DayNumber(p.date) - DayNumber(on);
        if (days == 0)
            throw AprError(AprError::Kind::NoSolution, "the payment falls due on the day of the advance");
        if (months < 12) {
            if (rest == 0) {
                result.periodsPerYear = 12.0L / months;
                result.unit = std::to_string(months) + (months == 1 ? "month" : "months");
            } else {
                result.periodsPerYear = 365.0L / static_cast<long double>(days);
                result.unit = std::to_string(days) + (days == 1 ? "day" : "days");
            }
            timed.push_back({p.amount, 1, 0});
        } else {
            const int years = months / 12;
            long double f = 0;
            if (rest == 0)
                f = static_cast<long double>(months % 12) / 12;
            else
                f = static_cast<long double>(DayNumber(p.date) - DayNumber(AddMonths(on, years * 12, SeriesDay(on)))) /
                    365;
            result.periodsPerYear = 1;
            result.unit = "year";
            timed.push_back({p.amount, static_cast<long double>(years), f});
        }
    } else {
        // The interval that occurs most often; on a tie the shorter unit.
        std::map<AprUnit, long long> intervals;
        for (const PaymentStream& s : streams)
            if (s.unit && s.count > 1)
                intervals[*s.unit] += s.count - 1;
        if (intervals.empty())
            Bad("no unit-period: give the regular payments as one stream with a unit");
        auto shorter = [](AprUnit a, AprUnit b) {
            const long double ya = PeriodsPerYear(a), yb = PeriodsPerYear(b);
            return ya > yb;
        };
        AprUnit unit = intervals.begin()->first;
        long long most = 0;
        for (const auto& [u, n] : intervals)
            if (n > most || (n == most && shorter(u, unit))) {
                unit = u;
                most = n;
            }
        result.periodsPerYear = PeriodsPerYear(unit);
        result.unit = AprUnitName(unit);
        for (const Laid& p : laid)
            timed.push_back(Place(p.amount, on, p.date, p.seriesDay, unit));
        std::stable_sort(timed.begin(), timed.end(),
                         [](const TimedPayment& a, const TimedPayment& b) { return a.t < b.t; });
    }
    for (const TimedPayment& p : timed)
        result.totalOfPayments += p.amount;
    result.unitRate = SolveUnitRate(advance, timed);
    result.apr = 100 * result.periodsPerYear * result.unitRate;
    return result;
}

} // namespace kelvarin::loanmath

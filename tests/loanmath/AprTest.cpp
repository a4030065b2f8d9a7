#include "loanmath/Apr.h"
#include "loanmath/LoanFormulas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvarin::loanmath {
namespace {

using test::CaseName;

CivilDate D(int y, int m, int d) { return {y, m, d}; }

PaymentStream Every(int count, double amount, AprUnit unit, CivilDate first) {
    return {count, amount, unit, first};
}
PaymentStream Once(double amount, CivilDate on) { return {1, amount, std::nullopt, on}; }

struct AprCase {
    const char* name;
    double advance;
    CivilDate on;
    std::vector<PaymentStream> streams;
    const char* unit;
    const char* apr; // as the disclosure prints it, two decimals
};

class PublishedExampleTest : public testing::TestWithParam<AprCase> {};

// The worked examples of the actuarial method in Truth in Lending. Where the text gives no
// dates, the dates chosen give its unit-periods and fractions.
TEST_P(PublishedExampleTest, ReproducesThePrintedRate) {
    const AprCase& c = GetParam();
    const AprResult r = SolveApr(c.advance, c.on, c.streams);
    EXPECT_EQ(test::Fixed(static_cast<double>(r.apr), 2), c.apr);
    EXPECT_EQ(r.unit, c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Apr, PublishedExampleTest,
    testing::Values(
        AprCase{"MonthlyRegularFirstPeriod", 5000, D(1978, 1, 10),
                {Every(24, 230, AprUnit::Month, D(1978, 2, 10))}, "month", "9.69"},
        AprCase{"MonthlyLongFirstPeriod", 6000, D(1978, 2, 10),
                {Every(36, 200, AprUnit::Month, D(1978, 4, 1))}, "month", "11.82"},
        AprCase{"SemimonthlyShortFirstPeriod", 5000, D(1978, 2, 23),
                {Every(24, 219.17, AprUnit::Semimonth, D(1978, 3, 1))}, "semimonth", "10.34"},
        AprCase{"QuarterlyLongFirstPeriod", 10000, D(1978, 5, 23),
                {Every(40, 385, AprUnit::Quarter, D(1978, 10, 1))}, "quarter", "8.97"},
        AprCase{"WeeklyLongFirstPeriod", 500, D(1978, 3, 20),
                {Every(30, 17.60, AprUnit::Week, D(1978, 4, 21))}, "week", "14.96"},
        AprCase{"MonthlyOddFirstPayment", 5000, D(1978, 1, 10),
                {Once(250, D(1978, 2, 10)), Every(23, 230, AprUnit::Month, D(1978, 3, 10))}, "month", "10.08"},
        AprCase{"FourWeeklyOddFirstPaymentLongFirstPeriod", 400, D(1978, 3, 18),
                {Once(39.50, D(1978, 4, 20)), Every(11, 38.31, AprUnit::FourWeeks, D(1978, 5, 18))}, "4weeks",
                "28.50"},
        AprCase{"MonthlyOddFinalPayment", 5000, D(1978, 1, 10),
                {Every(23, 230, AprUnit::Month, D(1978, 2, 10)), Once(280, D(1980, 1, 10))}, "month", "10.50"},
        AprCase{"BiweeklyOddFinalPaymentShortFirstPeriod", 200, D(1978, 4, 3),
                {Every(19, 9.50, AprUnit::TwoWeeks, D(1978, 4, 11)), Once(30, D(1979, 1, 2))}, "2weeks", "12.22"},
        AprCase{"MonthlyOddFirstAndFinalPayments", 5000, D(1978, 1, 10),
                {Once(250, D(1978, 2, 10)), Every(22, 230, AprUnit::Month, D(1978, 3, 10)),
                 Once(280, D(1980, 1, 10))},
                "month", "10.90"},
        AprCase{"BimonthlyOddFirstAndFinalPaymentsShortFirstPeriod", 8000, D(1978, 1, 10),
                {Once(449.36, D(1978, 3, 1)), Every(18, 465, AprUnit::TwoMonths, D(1978, 5, 1)),
                 Once(200, D(1981, 5, 1))},
                "2months", "7.30"},
        AprCase{"SinglePaymentTermInDays", 1000, D(1978, 1, 3), {Once(1080, D(1978, 9, 15))}, "255days", "11.45"},
        AprCase{"SinglePaymentTermOfWholeMonths", 1000, D(1978, 7, 15), {Once(1044, D(1979, 1, 15))}, "6months",
                "8.80"},
        AprCase{"SinglePaymentYearAndMonths", 1000, D(1978, 1, 10), {Once(1135.19, D(1979, 7, 10))}, "year", "8.76"},
        AprCase{"SinglePaymentWholeYears", 1000, D(1978, 1, 10), {Once(1240, D(1980, 1, 10))}, "year", "11.36"},
        AprCase{"FourWeeklyWithSkippedPayments", 2135, D(1978, 1, 1),
                {Every(9, 100, AprUnit::FourWeeks, D(1978, 1, 27)), Every(6, 100, AprUnit::FourWeeks, D(1978, 10, 20)),
                 Every(6, 100, AprUnit::FourWeeks, D(1979, 4, 20)), Every(3, 100, AprUnit::FourWeeks, D(1979, 10, 19))},
                "4weeks", "12.00"},
        AprCase{"MonthlyWithSkippedAndSinglePayments", 7350, D(1978, 1, 20),
                {Every(3, 1000, AprUnit::Month, D(1978, 8, 1)), Once(2000, D(1979, 2, 1)),
                 Every(3, 750, AprUnit::Month, D(1979, 8, 1)), Once(1000, D(1979, 12, 18))},
                "month", "10.22"}),
    CaseName{});

// Payments on the last day of each month count whole months, February's 28th included: the same
// loan from the end of December gives the same rate as from the 10th.
TEST(Apr, MonthEndPaymentsCountWholeMonths) {
    const PaymentStream monthEnd[] = {Every(24, 230, AprUnit::Month, D(1977, 12, 31))};
    const AprResult r = SolveApr(5000, D(1977, 11, 30), monthEnd);
    EXPECT_EQ(test::Fixed(static_cast<double>(r.apr), 2), "9.69");
    const PaymentStream mid[] = {Every(24, 230, AprUnit::Month, D(1978, 2, 10))};
    EXPECT_EQ(test::Fixed(static_cast<double>(r.apr), 8),
              test::Fixed(static_cast<double>(SolveApr(5000, D(1978, 1, 10), mid).apr), 8));
}

// A level payment computed at a note rate, unrounded, gives back exactly that rate.
TEST(Apr, LevelPaymentGivesBackTheNoteRate) {
    for (const double rate : {0.5, 7.0, 18.25}) {
        const double payment = static_cast<double>(LoanPayment(360, rate / 1200, 100000));
        const PaymentStream s[] = {Every(360, payment, AprUnit::Month, D(2026, 2, 1))};
        EXPECT_NEAR(static_cast<double>(SolveApr(100000, D(2026, 1, 1), s).apr), rate, 1e-9) << rate;
    }
}

TEST(Apr, PaymentsEqualToTheAdvanceCostNothing) {
    const PaymentStream s[] = {Every(10, 100, AprUnit::Week, D(2026, 1, 8))};
    const AprResult r = SolveApr(1000, D(2026, 1, 1), s);
    EXPECT_EQ(r.apr, 0);
    EXPECT_EQ(r.totalOfPayments, 1000);
}

struct ErrorCase {
    const char* name;
    double advance;
    std::vector<PaymentStream> streams;
    AprError::Kind kind;
};

class AprErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(AprErrorTest, Fails) {
    const ErrorCase& c = GetParam();
    try {
        SolveApr(c.advance, D(2026, 1, 15), c.streams);
        FAIL() << "no error";
    } catch (const AprError& e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Apr, AprErrorTest,
    testing::Values(
        ErrorCase{"PaymentsBelowTheAdvance", 1000, {Every(9, 100, AprUnit::Month, D(2026, 2, 15))},
                  AprError::Kind::NoSolution},
        ErrorCase{"RepaidOnTheDayOfTheAdvance", 1000,
                  {Once(1100, D(2026, 1, 15)), Every(3, 5, AprUnit::Month, D(2026, 2, 15))},
                  AprError::Kind::NoSolution},
        ErrorCase{"SinglePaymentOnTheSameDay", 1000, {Once(1100, D(2026, 1, 15))}, AprError::Kind::NoSolution},
        ErrorCase{"PaymentBeforeTheAdvance", 1000, {Every(12, 100, AprUnit::Month, D(2026, 1, 1))},
                  AprError::Kind::BadSchedule},
        ErrorCase{"SemimonthlyFromTheTwentieth", 1000, {Every(12, 100, AprUnit::Semimonth, D(2026, 1, 20))},
                  AprError::Kind::BadSchedule},
        ErrorCase{"NotACalendarDay", 1000, {Every(12, 100, AprUnit::Month, D(2026, 2, 30))},
                  AprError::Kind::BadSchedule},
        ErrorCase{"ZeroPayment", 1000, {Every(12, 0, AprUnit::Month, D(2026, 2, 15))}, AprError::Kind::BadSchedule},
        ErrorCase{"NoUnitPeriod", 1000, {Once(600, D(2026, 2, 15)), Once(600, D(2026, 3, 15))},
                  AprError::Kind::BadSchedule},
        ErrorCase{"NoAdvance", 0, {Every(12, 100, AprUnit::Month, D(2026, 2, 15))}, AprError::Kind::BadSchedule},
        ErrorCase{"TooManyPayments", 1000,
                  {Every(60000, 1, AprUnit::Day, D(2026, 2, 15)), Every(60000, 1, AprUnit::Day, D(2026, 2, 15))},
                  AprError::Kind::BadSchedule}),
    CaseName{});

} // namespace
} // namespace kelvarin::loanmath

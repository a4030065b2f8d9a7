#include "loanmath/Savings.h"

#include "TestSupport.h"
#include "loanmath/Numeric.h"

#include <functional>
#include <gtest/gtest.h>

namespace kelvarin::loanmath {
namespace {

using test::Fixed;

struct SumCase {
    const char* name;
    std::function<double()> compute;
    const char* shown; // two decimals
};

class SavingsTest : public testing::TestWithParam<SumCase> {};

TEST_P(SavingsTest, ShowsTheExpectedSum) {
    EXPECT_EQ(Fixed(GetParam().compute(), 2), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsTest,
    testing::Values(
        SumCase{"FirstYearsPrincipalOf30YearLoan", [] { return PrincipalRepaid(12, 100000, 8.75, 786.70); },
                "718.77"},
        SumCase{"NoMonthsRepayNothing", [] { return PrincipalRepaid(0, 100000, 8.75, 786.70); }, "0.00"},
        SumCase{"NegativeMonthsRepayNothing", [] { return PrincipalRepaid(-5, 100000, 8.75, 786.70); },
                "0.00"},
        // Months beyond the payoff keep going: the balance runs negative and principal keeps counting.
        SumCase{"MonthsBeyondPayoffKeepCounting", [] { return PrincipalRepaid(3, 1000, 0, 500); }, "1500.00"},
        SumCase{"RentOverThreeYears", [] { return TotalRentPaid(1000, 5, 3); }, "37830.00"},
        SumCase{"RentOverOneYear", [] { return TotalRentPaid(1000, 5, 1); }, "12000.00"},
        SumCase{"RentOverNoYearsIsOneYear", [] { return TotalRentPaid(1000, 5, 0); }, "12000.00"},
        SumCase{"RentOverNegativeYearsIsOneYear", [] { return TotalRentPaid(1000, 5, -3); }, "12000.00"},
        SumCase{"GainOverTwoYears", [] { return CompoundGain(100000, 4, 2); }, "8160.00"},
        SumCase{"GainOverNoYears", [] { return CompoundGain(100000, 4, 0); }, "0.00"},
        SumCase{"FutureValueMonthly", [] { return FutureValue("Monthly", 20000, 6, 120, 0); }, "36387.93"},
        SumCase{"FutureValueMonthlyDeposits", [] { return FutureValue("Monthly", 0, 6, 12, 100); },
                "1233.56"},
        SumCase{"FutureValueAnnuallyTakesDepositsAsOneYearlySum",
                [] { return FutureValue("Annually", 0, 10, 24, 100); }, "2520.00"},
        SumCase{"LoanFromPaymentOf30Years", [] { return LoanFromPayment(786.70, 8.75, 30); }, "99999.95"},
        SumCase{"LoanFromZeroPayment", [] { return LoanFromPayment(0, 8.75, 30); }, "0.00"},
        SumCase{"LoanFromZeroYears", [] { return LoanFromPayment(786.70, 8.75, 0); }, "0.00"},
        SumCase{"LoanFromZeroYearsAtZeroRate", [] { return LoanFromPayment(786.70, 0, 0); }, "0.00"}),
    test::CaseName());

struct ErrorCase {
    const char* name;
    std::function<double()> compute;
    CalcErrorKind kind;
};

class SavingsErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SavingsErrorTest, RaisesTheCalculationError) {
    try {
        const double result = GetParam().compute();
        FAIL() << "gave " << result;
    } catch (const CalcError& error) {
        EXPECT_EQ(error.Kind(), GetParam().kind) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsErrorTest,
    testing::Values(
        ErrorCase{"FutureValueAtZeroRate", [] { return FutureValue("Monthly", 20000, 0, 120, 100); },
                  CalcErrorKind::InvalidOperation},
        ErrorCase{"FutureValueAtZeroRateWithoutDeposits",
                  [] { return FutureValue("Monthly", 20000, 0, 120, 0); }, CalcErrorKind::InvalidOperation},
        ErrorCase{"FutureValueWithUnknownCompounding",
                  [] { return FutureValue("monthly", 20000, 6, 120, 0); }, CalcErrorKind::DivisionByZero},
        ErrorCase{"LoanFromPaymentAtZeroRate", [] { return LoanFromPayment(786.70, 0, 30); },
                  CalcErrorKind::InvalidOperation},
        ErrorCase{"RentOverPartOfAYear", [] { return TotalRentPaid(1000, 5, 2.5); },
                  CalcErrorKind::InvalidOperation},
        ErrorCase{"GainOverPartOfAYear", [] { return CompoundGain(100000, 4, 0.5); },
                  CalcErrorKind::InvalidOperation},
        ErrorCase{"GainOverflows", [] { return CompoundGain(1e300, 1e6, 100); }, CalcErrorKind::Overflow}),
    test::CaseName());

// The series is the running sum itself, so month k must be PrincipalRepaid(k) to the last bit; the
// refinancing chart relies on it to agree with the page.
TEST(PrincipalRepaidSeriesTest, EachMonthIsPrincipalRepaidBitForBit) {
    struct Loan {
        double balance, rate, payment;
    };
    for (const Loan loan : {Loan{100000, 8.75, 786.7004056133717}, Loan{152500, 6.125, 926.6}, Loan{1000, 0, 500},
                            Loan{50000, -12.5, 300}}) {
        const std::vector<double> series = PrincipalRepaidSeries(400, loan.balance, loan.rate, loan.payment);
        ASSERT_EQ(series.size(), 400u);
        for (int k = 1; k <= 400; ++k)
            ASSERT_EQ(series[static_cast<std::size_t>(k - 1)], PrincipalRepaid(k, loan.balance, loan.rate, loan.payment))
                << "balance " << loan.balance << " month " << k;
    }
    EXPECT_TRUE(PrincipalRepaidSeries(0, 100000, 8.75, 786.70).empty());
    EXPECT_TRUE(PrincipalRepaidSeries(-3, 100000, 8.75, 786.70).empty());
}

} // namespace
} // namespace kelvarin::loanmath

#include "RunCalc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

using kelvarin::testing::Outcome;
using kelvarin::testing::RunCalc;

struct ExampleCase {
    const char* name;
    std::vector<std::string> args; // after "apr"
    const char* apr;               // two decimals, as the disclosure prints it
    const char* unit;
};

std::string Line(const std::string& out, const std::string& key) {
    const std::size_t at = out.find(key + "=");
    if (at == std::string::npos)
        return "<missing " + key + ">";
    const std::size_t start = at + key.size() + 1;
    return out.substr(start, out.find('\n', start) - start);
}

std::string TwoDecimals(const std::string& fourDecimals) {
    double value = 0;
    std::from_chars(fourDecimals.data(), fourDecimals.data() + fourDecimals.size(), value);
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr);
}

class AprExampleTest : public testing::TestWithParam<ExampleCase> {};

// The worked examples of the actuarial method in Truth in Lending, typed as a user would.
TEST_P(AprExampleTest, PrintsThePublishedRate) {
    std::vector<std::string> args{"apr"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Outcome outcome = RunCalc(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(TwoDecimals(Line(outcome.out, "apr")), GetParam().apr) << outcome.out;
    EXPECT_EQ(Line(outcome.out, "unit"), GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AprExampleTest,
    testing::Values(
        ExampleCase{"MonthlyRegularFirstPeriod",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "24x230/month@1978-02-10"}, "9.69", "month"},
        ExampleCase{"MonthlyLongFirstPeriod",
                    {"--advance", "6000", "--on", "1978-02-10", "--pay", "36x200/month@1978-04-01"}, "11.82", "month"},
        ExampleCase{"SemimonthlyShortFirstPeriod",
                    {"--advance", "5000", "--on", "1978-02-23", "--pay", "24x219.17/semimonth@1978-03-01"}, "10.34",
                    "semimonth"},
        ExampleCase{"QuarterlyLongFirstPeriod",
                    {"--advance", "10000", "--on", "1978-05-23", "--pay", "40x385/quarter@1978-10-01"}, "8.97",
                    "quarter"},
        ExampleCase{"WeeklyLongFirstPeriod",
                    {"--advance", "500", "--on", "1978-03-20", "--pay", "30x17.60/week@1978-04-21"}, "14.96", "week"},
        ExampleCase{"MonthlyOddFirstPayment",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "1x250@1978-02-10", "--pay",
                     "23x230/month@1978-03-10"},
                    "10.08", "month"},
        ExampleCase{"FourWeeklyOddFirstPaymentLongFirstPeriod",
                    {"--advance", "400", "--on", "1978-03-18", "--pay", "1x39.50@1978-04-20", "--pay",
                     "11x38.31/4weeks@1978-05-18"},
                    "28.50", "4weeks"},
        ExampleCase{"MonthlyOddFinalPayment",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "23x230/month@1978-02-10", "--pay",
                     "1x280@1980-01-10"},
                    "10.50", "month"},
        ExampleCase{"BiweeklyOddFinalPaymentShortFirstPeriod",
                    {"--advance", "200", "--on", "1978-04-03", "--pay", "19x9.50/2weeks@1978-04-11", "--pay",
                     "1x30@1979-01-02"},
                    "12.22", "2weeks"},
        ExampleCase{"MonthlyOddFirstAndFinalPayments",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "1x250@1978-02-10", "--pay",
                     "22x230/month@1978-03-10", "--pay", "1x280@1980-01-10"},
                    "10.90", "month"},
        ExampleCase{"BimonthlyOddFirstAndFinalPaymentsShortFirstPeriod",
                    {"--advance", "8000", "--on", "1978-01-10", "--pay", "1x449.36@1978-03-01", "--pay",
                     "18x465/2months@1978-05-01", "--pay", "1x200@1981-05-01"},
                    "7.30", "2months"},
        ExampleCase{"SinglePaymentTermInDays",
                    {"--advance", "1000", "--on", "1978-01-03", "--pay", "1x1080@1978-09-15"}, "11.45", "255days"},
        ExampleCase{"SinglePaymentTermOfWholeMonths",
                    {"--advance", "1000", "--on", "1978-07-15", "--pay", "1x1044@1979-01-15"}, "8.80", "6months"},
        ExampleCase{"SinglePaymentYearAndMonths",
                    {"--advance", "1000", "--on", "1978-01-10", "--pay", "1x1135.19@1979-07-10"}, "8.76", "year"},
        ExampleCase{"SinglePaymentWholeYears",
                    {"--advance", "1000", "--on", "1978-01-10", "--pay", "1x1240@1980-01-10"}, "11.36", "year"},
        ExampleCase{"FourWeeklyWithSkippedPayments",
                    {"--advance", "2135", "--on", "1978-01-01", "--pay", "9x100/4weeks@1978-01-27", "--pay",
                     "6x100/4weeks@1978-10-20", "--pay", "6x100/4weeks@1979-04-20", "--pay",
                     "3x100/4weeks@1979-10-19"},
                    "12.00", "4weeks"},
        ExampleCase{"MonthlyWithSkippedAndSinglePayments",
                    {"--advance", "7350", "--on", "1978-01-20", "--pay", "3x1000/month@1978-08-01", "--pay",
                     "1x2000@1979-02-01", "--pay", "3x750/month@1979-08-01", "--pay", "1x1000@1979-12-18"},
                    "10.22", "month"}),
    [](const testing::TestParamInfo<ExampleCase>& param) { return std::string(param.param.name); });

TEST(AprCommand, PrintsTheDisclosureFigures) {
    const Outcome outcome =
        RunCalc({"apr", "--pay", "24x230/month@1978-02-10", "--on", "1978-01-10", "--advance", "5000"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "apr=9.6857\n"
                           "unit=month\n"
                           "amount-financed=5000.00\n"
                           "finance-charge=520.00\n"
                           "total-of-payments=5520.00\n");
    EXPECT_EQ(outcome.err, "");
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int status;
};

class AprFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(AprFailureTest, ExitsWithStatusAndMessage) {
    std::vector<std::string> args{"apr"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Outcome outcome = RunCalc(args);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(outcome.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AprFailureTest,
    testing::Values(
        FailureCase{"PaymentsBelowTheAdvance",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "20x230/month@1978-02-10"}, 3},
        FailureCase{"MissingAdvance", {"--on", "1978-01-10", "--pay", "24x230/month@1978-02-10"}, 2},
        FailureCase{"UnknownUnit",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "24x230/fortnight@1978-02-10"}, 2},
        FailureCase{"ManyPaymentsWithoutUnit",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "24x230@1978-02-10"}, 2},
        FailureCase{"NotADay", {"--advance", "5000", "--on", "1978-02-29", "--pay", "24x230/month@1978-03-10"}, 2},
        FailureCase{"DateWithoutDashes",
                    {"--advance", "5000", "--on", "19780110", "--pay", "24x230/month@1978-02-10"}, 2},
        FailureCase{"NegativeAmount",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "24x-230/month@1978-02-10"}, 2},
        FailureCase{"PaymentBeforeTheAdvance",
                    {"--advance", "5000", "--on", "1978-01-10", "--pay", "24x230/month@1977-12-10"}, 2},
        FailureCase{"AdvanceTwice",
                    {"--advance", "5000", "--advance", "6000", "--on", "1978-01-10", "--pay",
                     "24x230/month@1978-02-10"},
                    2},
        FailureCase{"OptionWithoutValue", {"--advance", "5000", "--on", "1978-01-10", "--pay"}, 2}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

} // namespace

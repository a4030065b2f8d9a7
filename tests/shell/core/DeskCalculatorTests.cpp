#include "shell/core/DeskCalculator.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stdexcept>

using kelvarin::shell::DeskCalculator;
using Key = DeskCalculator::Key;

namespace {

// Keys as a desk calculator user types them: "12.5 + 3 =". Named keys stand alone between
// blanks; every other word is typed character by character.
void type(DeskCalculator& calc, const std::string& keys) {
    static const std::map<std::string, Key> named = {
        {"C", Key::Clear},        {"CE", Key::ClearEntry},     {"BS", Key::Back},
        {"+/-", Key::ChangeSign}, {"MC", Key::MemoryClear},    {"MR", Key::MemoryRecall},
        {"M+", Key::MemoryAdd},   {"M-", Key::MemorySubtract}, {"CT", Key::ClearTape},
    };
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        if (const auto it = named.find(word); it != named.end()) {
            calc.press(it->second);
            continue;
        }
        for (char c : word) {
            const auto key = DeskCalculator::keyForChar(c);
            if (!key)
                throw std::invalid_argument("no key for " + std::string(1, c));
            calc.press(*key);
        }
    }
}

struct Case {
    const char* name;
    const char* keys;
    const char* display;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Arithmetic : public testing::TestWithParam<Case> {};

TEST_P(Arithmetic, ShowsTheDisplayADeskCalculatorShows) {
    DeskCalculator calc;
    type(calc, GetParam().keys);
    EXPECT_EQ(calc.display(), GetParam().display) << GetParam().keys;
}

const Case kCases[] = {
    {"starts at zero", "", "0.00"},
    {"typing shows the text as typed", "12.5", "12.5"},
    {"leading zeros collapse", "007", "7"},
    {"a second point is ignored", "1.2.3", "1.23"},
    {"point first gets a zero", ".5", "0.5"},
    {"entry is capped at fifteen digits", "1234567890123456789", "123456789012345"},
    {"addition", "12.5 + 3 =", "15.50"},
    {"chained left to right", "2 + 3 * 4 =", "20.00"},
    {"subtraction below zero", "3 - 5 =", "-2.00"},
    {"division keeps full precision", "10 / 3 * 3 =", "10.00"},
    {"display rounds half away from zero", "2.675 =", "2.68"},
    {"negative rounds the same way", "2.675 +/- =", "-2.68"},
    {"operator typed twice: the later counts", "6 + * 7 =", "42.00"},
    {"equals without a second number uses the first", "5 + =", "10.00"},
    {"equals again repeats the operation", "2 + 3 = =", "8.00"},
    {"a new number after equals starts over", "2 + 3 = 4 * 5 =", "20.00"},
    {"an operator after equals chains on the total", "2 + 3 = * 4 =", "20.00"},
    {"percent added", "200 + 10 %", "220.00"},
    {"percent subtracted", "200 - 10 %", "180.00"},
    {"percent of", "200 * 15 %", "30.00"},
    {"divided by a percent", "50 / 25 %", "200.00"},
    {"percent alone divides by 100", "8.75 %", "0.09"},
    {"percent alone then times", "8.75 % * 1000 =", "87.50"},
    {"sign change while typing", "12 +/- + 2 =", "-10.00"},
    {"sign change twice", "12 +/- +/-", "12"},
    {"sign change of a total", "2 + 3 = +/- - 1 =", "-6.00"},
    {"clear entry keeps the operation", "100 + 7 CE 5 =", "105.00"},
    {"clear forgets the operation", "100 + 7 C 5 =", "5.00"},
    {"backspace drops the last digit", "1234 BS BS", "12"},
    {"backspace to nothing leaves zero", "7 BS", "0"},
    {"backspace does not touch a total", "2 + 3 = BS", "5.00"},
    {"division by zero is an error", "5 / 0 =", "Error"},
    {"division by zero percent is an error", "5 / 0 %", "Error"},
    {"the error ignores further keys", "5 / 0 = 7 + 1 =", "Error"},
    {"clear leaves the error", "5 / 0 = C 7 + 1 =", "8.00"},
    {"clear entry leaves the error", "5 / 0 = CE 2 * 2 =", "4.00"},
    {"overflow is an error", "999999999999999 * 10 =", "Error"},
    {"memory add and recall", "25 M+ 5 M+ C MR", "30.00"},
    {"memory subtract", "25 M+ 5 M- C MR", "20.00"},
    {"memory recall is an operand", "4 M+ C 10 + MR =", "14.00"},
    {"memory clear", "25 M+ MC C MR", "0.00"},
    {"a digit after M+ starts a new number", "25 M+ 7", "7"},
    {"clear keeps the memory", "9 M+ C C MR", "9.00"},
};

INSTANTIATE_TEST_SUITE_P(DeskCalculator, Arithmetic, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                             std::string name;
                             for (const char* p = row.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(DeskCalculator, MemoryFlagFollowsTheStoredValue) {
    DeskCalculator calc;
    EXPECT_FALSE(calc.hasMemory());
    type(calc, "5 M+");
    EXPECT_TRUE(calc.hasMemory());
    type(calc, "5 M-");
    EXPECT_FALSE(calc.hasMemory());
}

TEST(DeskCalculator, ErrorStateSurvivesUntilCleared) {
    DeskCalculator calc;
    type(calc, "1 / 0 =");
    EXPECT_TRUE(calc.hasError());
    type(calc, "+/- M+ BS .");
    EXPECT_TRUE(calc.hasError());
    EXPECT_FALSE(calc.hasMemory());
    type(calc, "C");
    EXPECT_FALSE(calc.hasError());
    EXPECT_EQ(calc.display(), "0.00");
}

TEST(DeskCalculator, TapeRecordsEachItemAndTheTotalWithItsCount) {
    DeskCalculator calc;
    type(calc, "12.5 + 3 * 2 =");
    const std::deque<std::string> expected = {
        "              12.50 +", "               3.00 x", "               2.00 =",
        "_____________________", "  3           31.00 *",
    };
    EXPECT_EQ(calc.tape(), expected);
    EXPECT_EQ(calc.itemCount(), 0);
}

TEST(DeskCalculator, TapeShowsAReplacedOperatorOnce) {
    DeskCalculator calc;
    type(calc, "6 + *");
    ASSERT_EQ(calc.tape().size(), 1u);
    EXPECT_EQ(calc.tape().back(), "               6.00 x");
}

TEST(DeskCalculator, ClearTapeEmptiesOnlyTheTape) {
    DeskCalculator calc;
    type(calc, "4 + 4 = M+ CT");
    EXPECT_TRUE(calc.tape().empty());
    EXPECT_EQ(calc.display(), "8.00");
    EXPECT_TRUE(calc.hasMemory());
}

TEST(DeskCalculator, TapeKeepsTheLast9999Lines) {
    DeskCalculator calc;
    for (int k = 0; k < 2600; ++k)
        type(calc, "1 + 1 ="); // four lines each
    EXPECT_EQ(calc.tape().size(), DeskCalculator::kMaxTapeLines);
    EXPECT_EQ(calc.tape().back(), "  2            2.00 *");
}

TEST(DeskCalculator, FormatRoundsTheDecimalForm) {
    const std::pair<double, const char*> rows[] = {
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {0.125, "0.13"},
        {1.005, "1.01"},
        {-0.004, "0.00"},
        {-0.005, "-0.01"},
        {9.995, "10.00"},
        {99.999, "100.00"},
        {1234567.891, "1234567.89"},
        {1e14, "100000000000000.00"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(DeskCalculator::format(value), text) << value;
}

TEST(DeskCalculator, KeysForTypedCharacters) {
    EXPECT_EQ(DeskCalculator::keyForChar('7'), Key::D7);
    EXPECT_EQ(DeskCalculator::keyForChar(','), Key::Point);
    EXPECT_EQ(DeskCalculator::keyForChar('x'), Key::Multiply);
    EXPECT_EQ(DeskCalculator::keyForChar('\r'), Key::Equals);
    EXPECT_EQ(DeskCalculator::keyForChar('a'), std::nullopt);
}

} // namespace

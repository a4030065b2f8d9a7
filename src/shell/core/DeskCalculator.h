#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace kelvarin::shell {

// The popup desk calculator: a four-function adding machine with memory and a paper tape.
// Operations chain left to right as on a desk calculator (2 + 3 × 4 = 20). Values are doubles;
// the display shows results with two decimals, rounded half away from zero on the shortest
// decimal form of the double (2.675 shows 2.68). Division by zero and results beyond
// ±1e15 put the calculator in an error state that only Clear (or Clear Entry) leaves.
class DeskCalculator {
public:
    enum class Key {
        D0,
        D1,
        D2,
        D3,
        D4,
        D5,
        D6,
        D7,
        D8,
        D9,
        Point,
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Percent,
        ChangeSign,
        Clear,      // C: the whole calculation (memory and tape stay)
        ClearEntry, // CE: the number being entered
        Back,       // removes the last typed character
        MemoryClear,
        MemoryRecall,
        MemoryAdd,
        MemorySubtract,
        ClearTape,
    };

    static constexpr int kDecimals = 2;
    static constexpr std::size_t kMaxTapeLines = 9999;
    static constexpr char kSeparator = '_';
    static constexpr std::size_t kTapeWidth = 21;
    static constexpr std::size_t kMaxEntryDigits = 15;
    static constexpr double kLimit = 1e15;
    static constexpr const char* kErrorText = "Error";

    void press(Key key);
    // The key a typed character stands for: digits, "." or ",", + - * / x = % (Enter is "=").
    static std::optional<Key> keyForChar(char c);

    // What the display shows: the number being typed as typed, otherwise the value with two
    // decimals; "Error" in the error state.
    std::string display() const;
    double value() const;
    bool hasError() const { return m_error; }
    // Nothing typed, pending or shown but 0: the state Clear leaves (memory and tape aside).
    bool isCleared() const;
    bool hasMemory() const { return m_memory != 0.0; }
    double memory() const { return m_memory; }
    // Numbers entered into the running calculation; the tape prints it at the total.
    int itemCount() const { return m_items; }
    const std::deque<std::string>& tape() const { return m_tape; }

    // Formats a value as the display and the tape show it: two decimals, "-" in front.
    static std::string format(double value);

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    void digit(char c);
    void point();
    void binary(Op op);
    void equals();
    void percent();
    void changeSign();
    void clear();
    void clearEntry();
    void back();
    void memory(Key key);

    double apply(Op op, double left, double right);
    void setResult(double value);
    void total(double result);
    void fail();
    void print(const std::string& number, const char* symbol, int count = 0);
    void printSeparator();

    std::string m_entry;    // the number being typed
    bool m_typing = false;  // the display shows m_entry
    bool m_operand = false; // the display holds a new operand (typed, recalled, negated)
    double m_value = 0.0;   // the displayed value when not typing
    double m_accumulator = 0.0;
    Op m_pending = Op::None;
    Op m_lastOp = Op::None; // for a repeated "="
    double m_lastOperand = 0.0;
    double m_memory = 0.0;
    bool m_error = false;
    int m_items = 0;
    std::deque<std::string> m_tape;
};

} // namespace kelvarin::shell

#include "DeskCalculator.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kelvarin::shell {

namespace {

const char* symbolOf(int op) {
    static const char* const symbols[] = {"", "+", "-", "x", "/"};
    return symbols[op];
}

std::string shortestFixed(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Adds one to the last digit of a string of digits and one optional ".", carrying leftwards.
void incrementLastDigit(std::string& digits) {
    for (auto k = digits.size(); k-- > 0;) {
        if (digits[k] == '.')
            continue;
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string DeskCalculator::format(double value) {
    std::string text = shortestFixed(std::fabs(value));
    const auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    fraction.resize(kDecimals + 1, '0');
    const bool roundUp = fraction[kDecimals] >= '5';
    fraction.resize(kDecimals);
    std::string digits = whole + "." + fraction;
    if (roundUp)
        incrementLastDigit(digits);
    if (value < 0 && digits.find_first_not_of("0.") != std::string::npos)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::optional<DeskCalculator::Key> DeskCalculator::keyForChar(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<Key>(static_cast<int>(Key::D0) + (c - '0'));
    switch (c) {
    case '.':
    case ',':
        return Key::Point;
    case '+':
        return Key::Add;
    case '-':
        return Key::Subtract;
    case '*':
    case 'x':
    case 'X':
        return Key::Multiply;
    case '/':
        return Key::Divide;
    case '=':
    case '\r':
    case '\n':
        return Key::Equals;
    case '%':
        return Key::Percent;
    default:
        return std::nullopt;
    }
}

void DeskCalculator::press(Key key) {
    if (key >= Key::D0 && key <= Key::D9) {
        digit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::D0))));
        return;
    }
    switch (key) {
    case Key::Point:
        point();
        break;
    case Key::Add:
        binary(Op::Add);
        break;
    case Key::Subtract:
        binary(Op::Subtract);
        break;
    case Key::Multiply:
        binary(Op::Multiply);
        break;
    case Key::Divide:
        binary(Op::Divide);
        break;
    case Key::Equals:
        equals();
        break;
    case Key::Percent:
        percent();
        break;
    case Key::ChangeSign:
        changeSign();
        break;
    case Key::Clear:
        clear();
        break;
    case Key::ClearEntry:
        clearEntry();
        break;
    case Key::Back:
        back();
        break;
    case Key::MemoryClear:
    case Key::MemoryRecall:
    case Key::MemoryAdd:
    case Key::MemorySubtract:
        memory(key);
        break;
    case Key::ClearTape:
        m_tape.clear();
        break;
    default:
        break;
    }
}

std::string DeskCalculator::display() const {
    if (m_error)
        return kErrorText;
    return m_typing ? m_entry : format(m_value);
}

double DeskCalculator::value() const {
    if (!m_typing)
        return m_value;
    double parsed = 0.0;
    std::from_chars(m_entry.data(), m_entry.data() + m_entry.size(), parsed);
    return parsed;
}

void DeskCalculator::digit(char c) {
    if (m_error)
        return;
    if (!m_typing) {
        m_entry = "0";
        m_typing = true;
        m_operand = true;
    }
    std::size_t digits = 0;
    for (char e : m_entry)
        digits += (e >= '0' && e <= '9') ? 1 : 0;
    if (m_entry == "0" || m_entry == "-0") {
        m_entry.back() = c;
        return;
    }
    if (digits >= kMaxEntryDigits)
        return;
    m_entry += c;
}

void DeskCalculator::point() {
    if (m_error)
        return;
    if (!m_typing) {
        m_entry = "0";
        m_typing = true;
        m_operand = true;
    }
    if (m_entry.find('.') == std::string::npos)
        m_entry += '.';
}

// A pending operation completes with the new operand; the operator then waits for the next.
void DeskCalculator::binary(Op op) {
    if (m_error)
        return;
    if (!m_operand && m_pending != Op::None) {
        // Operator after operator: the later one counts.
        m_pending = op;
        if (!m_tape.empty()) {
            std::string& line = m_tape.back();
            line.back() = symbolOf(static_cast<int>(op))[0];
        }
        return;
    }
    const double operand = value();
    print(format(operand), symbolOf(static_cast<int>(op)));
    ++m_items;
    const double result = m_pending == Op::None ? operand : apply(m_pending, m_accumulator, operand);
    if (m_error)
        return;
    setResult(result);
    if (m_error)
        return;
    m_accumulator = m_value;
    m_pending = op;
    m_lastOp = Op::None;
}

void DeskCalculator::equals() {
    if (m_error)
        return;
    double result = 0.0;
    if (m_pending != Op::None) {
        const double operand = m_operand ? value() : m_accumulator;
        print(format(operand), "=");
        ++m_items;
        result = apply(m_pending, m_accumulator, operand);
        m_lastOp = m_pending;
        m_lastOperand = operand;
        m_pending = Op::None;
    } else if (m_lastOp != Op::None) {
        // "=" again repeats the last operation on the shown value: 2 + 3 = = gives 8.
        const double base = value();
        print(format(base), symbolOf(static_cast<int>(m_lastOp)));
        print(format(m_lastOperand), "=");
        m_items += 2;
        result = apply(m_lastOp, base, m_lastOperand);
    } else {
        result = value();
        print(format(result), "=");
        ++m_items;
    }
    if (m_error)
        return;
    total(result);
}

// With an operation pending, x % turns the operand into a share of the first number:
// a + x% = a + a·x/100, a − x% = a − a·x/100, a × x% = a·x/100, a ÷ x% = a / (x/100).
// Alone, x % is x/100.
void DeskCalculator::percent() {
    if (m_error)
        return;
    const double x = value();
    if (m_pending == Op::None) {
        setResult(x / 100.0);
        m_operand = true;
        return;
    }
    const double a = m_accumulator;
    print(format(x), "%");
    ++m_items;
    double result = 0.0;
    switch (m_pending) {
    case Op::Add:
        result = a + a * x / 100.0;
        break;
    case Op::Subtract:
        result = a - a * x / 100.0;
        break;
    case Op::Multiply:
        result = a * x / 100.0;
        break;
    default:
        result = apply(Op::Divide, a, x / 100.0);
        break;
    }
    m_pending = Op::None;
    m_lastOp = Op::None;
    if (m_error)
        return;
    total(result);
}

void DeskCalculator::changeSign() {
    if (m_error)
        return;
    if (m_typing) {
        if (m_entry.front() == '-')
            m_entry.erase(0, 1);
        else
            m_entry.insert(m_entry.begin(), '-');
        return;
    }
    m_value = m_value == 0.0 ? 0.0 : -m_value;
    m_operand = true;
}

bool DeskCalculator::isCleared() const {
    return !m_error && !m_typing && !m_operand && m_value == 0.0 && m_accumulator == 0.0 &&
           m_pending == Op::None && m_lastOp == Op::None && m_items == 0;
}

void DeskCalculator::clear() {
    m_entry.clear();
    m_typing = false;
    m_operand = false;
    m_value = 0.0;
    m_accumulator = 0.0;
    m_pending = Op::None;
    m_lastOp = Op::None;
    m_lastOperand = 0.0;
    m_error = false;
    m_items = 0;
}

void DeskCalculator::clearEntry() {
    if (m_error) {
        clear();
        return;
    }
    m_entry.clear();
    m_typing = false;
    m_value = 0.0;
    m_operand = true;
}

void DeskCalculator::back() {
    if (m_error || !m_typing)
        return;
    m_entry.pop_back();
    if (m_entry.empty() || m_entry == "-")
        m_entry = "0";
}

void DeskCalculator::memory(Key key) {
    if (key == Key::MemoryClear) {
        m_memory = 0.0;
        return;
    }
    if (m_error)
        return;
    if (key == Key::MemoryRecall) {
        m_typing = false;
        m_value = m_memory;
        m_operand = true;
        return;
    }
    const double shown = value();
    const double stored = key == Key::MemoryAdd ? m_memory + shown : m_memory - shown;
    print(format(shown), key == Key::MemoryAdd ? "M+" : "M-");
    m_typing = false;
    m_value = shown;
    m_operand = true;
    if (!std::isfinite(stored) || std::fabs(stored) >= kLimit) {
        fail();
        return;
    }
    m_memory = stored == 0.0 ? 0.0 : stored;
}

double DeskCalculator::apply(Op op, double left, double right) {
    switch (op) {
    case Op::Add:
        return left + right;
    case Op::Subtract:
        return left - right;
    case Op::Multiply:
        return left * right;
    case Op::Divide:
        if (right == 0.0) {
            fail();
            return 0.0;
        }
        return left / right;
    default:
        return right;
    }
}

void DeskCalculator::setResult(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kLimit) {
        fail();
        return;
    }
    m_typing = false;
    m_operand = false;
    m_value = value == 0.0 ? 0.0 : value;
}

// The total closes the calculation on the tape: a separator line, then the total with the
// number of items that went into it.
void DeskCalculator::total(double result) {
    setResult(result);
    if (m_error)
        return;
    printSeparator();
    print(format(m_value), "*", m_items);
    m_items = 0;
}

void DeskCalculator::fail() {
    m_error = true;
    m_typing = false;
    m_operand = false;
    m_pending = Op::None;
    m_lastOp = Op::None;
    m_items = 0;
    print(kErrorText, "");
}

// One tape line: the item count (at totals), the number right-aligned, the operation's symbol.
void DeskCalculator::print(const std::string& number, const char* symbol, int count) {
    constexpr std::size_t countWidth = 4, numberWidth = 15;
    std::string line;
    if (count > 0) {
        const std::string digits = std::to_string(count);
        line = std::string(digits.size() < countWidth - 1 ? countWidth - 1 - digits.size() : 0, ' ') +
               digits + " ";
    } else {
        line = std::string(countWidth, ' ');
    }
    if (number.size() < numberWidth)
        line.append(numberWidth - number.size(), ' ');
    line += number;
    line += ' ';
    line += symbol;
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    m_tape.push_back(std::move(line));
    while (m_tape.size() > kMaxTapeLines)
        m_tape.pop_front();
}

void DeskCalculator::printSeparator() {
    m_tape.emplace_back(kTapeWidth, kSeparator);
    while (m_tape.size() > kMaxTapeLines)
        m_tape.pop_front();
}

} // namespace kelvarin::shell

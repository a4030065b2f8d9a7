#include "FieldEntry.h"

#include "Mask.h"

#include <algorithm>

namespace kelvarin::workspace {

LeaveOutcome leaveField(ValueField& field) {
    LeaveOutcome outcome = validateLeave(field);
    if (outcome.accepted() && field.visible() && field.enabled() && outcome.text != field.text())
        field.setTypedText(outcome.text);
    return outcome;
}

std::optional<TypedEdit> typeKey(const ValueField& field, std::u32string_view text, std::size_t selectionStart,
                                 std::size_t selectionLength, char32_t key) {
    const char32_t ch = typedCharacter(field, key);
    if (!acceptsTyped(field, ch))
        return std::nullopt;
    selectionStart = std::min(selectionStart, text.size());
    selectionLength = std::min(selectionLength, text.size() - selectionStart);
    std::u32string rest(text.substr(0, selectionStart));
    rest += text.substr(selectionStart + selectionLength);
    std::size_t caret = selectionStart;

    if (ch != U' ') {
        // The padding blanks are no part of the number: drop them. A caret outside the digits
        // (in the padding, before the sign or the currency sign, after the '%') moves to the
        // nearer end of the digits.
        const std::size_t first = rest.find_first_not_of(U' ');
        if (first == std::u32string::npos) {
            rest.clear();
            caret = 0;
        } else {
            const std::size_t end = rest.find_last_not_of(U' ') + 1;
            const std::u32string& sign = field.regional().currencySign;
            const std::u32string_view picture = field.mask().picture;
            std::size_t digitsBegin = first;
            while (digitsBegin < end && (rest[digitsBegin] == U'-' || rest[digitsBegin] == U' ' ||
                                         sign.find(rest[digitsBegin]) != std::u32string::npos))
                ++digitsBegin;
            std::size_t digitsEnd = end;
            while (digitsEnd > digitsBegin && isLiteralPosition(rest[digitsEnd - 1]) &&
                   picture.find(rest[digitsEnd - 1]) != std::u32string_view::npos)
                --digitsEnd;
            caret = std::clamp(caret, digitsBegin, digitsEnd) - first;
            rest = rest.substr(first, end - first);
        }
    }
    if (rest.size() + 1 > field.mask().picture.size())
        return std::nullopt;
    rest.insert(caret, 1, ch);
    return TypedEdit{std::move(rest), caret + 1};
}

}  // namespace kelvarin::workspace

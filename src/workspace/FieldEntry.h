#pragma once

#include "ValueField.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarin::workspace {

// Leaving a field: validates it and, when accepted, reformats its text from the parsed
// number. The front end then shows the error (if any) and runs the page's exit handler,
// whatever the outcome.
LeaveOutcome leaveField(ValueField& field);

// The editor's text and caret after one typed key.
struct TypedEdit {
    std::u32string text;
    std::size_t caret = 0;
};

// One key typed into `text` with [selectionStart, selectionStart + selectionLength) selected and
// the caret at its end (length 0: just the caret). The key goes into the number where the caret
// is: a caret outside the digits (in the padding blanks after a click into the blank part, Home
// or End, before the currency sign, after the '%') counts as standing at the digits' near end,
// and the padding is dropped, so "    45" with the caret at 0 and '9' gives "945". A typed blank
// is inserted as it is. nullopt when the field does not take the key or the result would be
// wider than the mask.
std::optional<TypedEdit> typeKey(const ValueField& field, std::u32string_view text, std::size_t selectionStart,
                                 std::size_t selectionLength, char32_t key);

}  // namespace kelvarin::workspace

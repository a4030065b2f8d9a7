#pragma once

#include "workspace/FieldDesign.h"

#include <string>
#include <string_view>

namespace kelvarin::workspace {

struct TextGrid;

// What a screen reader says for a control: its caption without the access-key "&" ("&&" is a
// literal "&"), line breaks and runs of spaces as one space, and no trailing colon.
std::string spokenText(std::string_view caption);

// The spoken name of a value field: its label, or, where one label serves several fields (the
// qualifier's borrower columns, the refinancing page's current and new loan), the label with the
// row or column that tells them apart. Never empty.
std::string spokenFieldName(const FieldDesign& design);

// The spoken names of the choices (drop-downs and radio groups) and grids; empty for a name that
// is neither.
std::string_view spokenChoiceName(std::string_view choiceName);
std::string_view spokenGridName(std::string_view gridName);

// A grid cell as a screen reader says it: its column heading and row heading (the texts of the
// grid's fixed rows and columns), then its text: "Principal, 12: $1,234.56".
std::string spokenCellName(const TextGrid& grid, int col, int row);

} // namespace kelvarin::workspace

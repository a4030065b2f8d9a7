#include "TextGrid.h"

#include <stdexcept>

namespace kelvarin::workspace {

void TextGrid::resize(int rows, int cols) {
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("grid " + m_name + ": negative size");
    if (rows == rowCount() && cols == colCount() && m_colWidths.size() == static_cast<std::size_t>(cols))
        return;
    m_cells.resize(static_cast<std::size_t>(rows));
    for (auto& row : m_cells)
        row.resize(static_cast<std::size_t>(cols));
    m_rowColours.resize(static_cast<std::size_t>(rows), kNoColour);
    m_colColours.resize(static_cast<std::size_t>(cols), kNoColour);
    m_colWidths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    std::erase_if(m_textColours, [rows, cols](const auto& entry) {
        return entry.first.first >= cols || entry.first.second >= rows;
    });
    changed();
}

void TextGrid::setFixed(int rows, int cols) {
    if (m_fixedRows == rows && m_fixedCols == cols)
        return;
    m_fixedRows = rows;
    m_fixedCols = cols;
    changed();
}

void TextGrid::setCell(int col, int row, std::string text) {
    std::string& cell = m_cells.at(row).at(col);
    if (cell == text)
        return;
    cell = std::move(text);
    changed();
}

void TextGrid::setRow(int row, std::span<const std::string> texts) {
    auto& cells = m_cells.at(row);
    if (texts.size() > cells.size())
        throw std::out_of_range("grid " + m_name + ": row of " + std::to_string(texts.size()) + " texts");
    bool any = false;
    for (std::size_t col = 0; col < texts.size(); ++col)
        if (cells[col] != texts[col]) {
            cells[col] = texts[col];
            any = true;
        }
    if (any)
        changed();
}

void TextGrid::clearTexts() {
    bool any = false;
    for (auto& row : m_cells)
        for (auto& text : row)
            if (!text.empty()) {
                text.clear();
                any = true;
            }
    if (any)
        changed();
}

void TextGrid::setRowColour(int row, std::int32_t colour) {
    auto& now = m_rowColours.at(static_cast<std::size_t>(row));
    if (now == colour)
        return;
    now = colour;
    changed();
}

void TextGrid::setColColour(int col, std::int32_t colour) {
    auto& now = m_colColours.at(static_cast<std::size_t>(col));
    if (now == colour)
        return;
    now = colour;
    changed();
}

void TextGrid::setColWidths(std::vector<int> widths) {
    widths.resize(static_cast<std::size_t>(colCount()), kDefaultColWidth);
    if (m_colWidths == widths)
        return;
    m_colWidths = std::move(widths);
    changed();
}

void TextGrid::setTextColour(int col, int row, std::int32_t colour) {
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        throw std::out_of_range("grid " + m_name + ": no cell " + std::to_string(col) + "," +
                                std::to_string(row));
    if (textColour(col, row) == colour)
        return;
    if (colour == kNoColour)
        m_textColours.erase({col, row});
    else
        m_textColours[{col, row}] = colour;
    changed();
}

void TextGrid::clearTextColours() {
    if (m_textColours.empty())
        return;
    m_textColours.clear();
    changed();
}

void TextGrid::select(int col, int row) {
    if (m_selectedCol == col && m_selectedRow == row)
        return;
    m_selectedCol = col;
    m_selectedRow = row;
    changed();
}

void TextGrid::setHint(std::string hint) {
    if (m_hint == hint)
        return;
    m_hint = std::move(hint);
    changed();
}

void TextGrid::setVisible(bool on) {
    if (m_visible == on)
        return;
    m_visible = on;
    changed();
}

std::int32_t TextGrid::colour(int col, int row) const {
    const std::int32_t byRow = m_rowColours.at(static_cast<std::size_t>(row));
    return byRow != kNoColour ? byRow : m_colColours.at(static_cast<std::size_t>(col));
}

std::int32_t TextGrid::textColour(int col, int row) const {
    const auto it = m_textColours.find({col, row});
    return it == m_textColours.end() ? kNoColour : it->second;
}

} // namespace kelvarin::workspace

#pragma once

#include "Observers.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin::workspace {

// A text grid: every cell is a text; computed grids write formatted texts into it.
// Colours are 0xRRGGBB; a row colour, where set, wins over a column colour. Its state changes
// only through the setters below, each of which tells the views; a writer that changes many
// cells opens a ChangeScope so that the views are told once.
class TextGrid {
public:
    static constexpr std::int32_t kNoColour = -1;
    static constexpr std::int32_t kYellow = 0xFFFF00;
    static constexpr std::int32_t kRed = 0xFF0000;
    static constexpr int kDefaultColWidth = 64;

    TextGrid() = default;
    TextGrid(std::string name, std::string page) : m_name(std::move(name)), m_page(std::move(page)) {}

    const std::string& name() const { return m_name; }
    const std::string& page() const { return m_page; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int rowCount() const { return static_cast<int>(m_cells.size()); }
    int colCount() const { return m_cells.empty() ? 0 : static_cast<int>(m_cells.front().size()); }
    // Throws std::out_of_range outside the grid.
    const std::string& cell(int col, int row) const { return m_cells.at(row).at(col); }
    const std::vector<std::vector<std::string>>& cells() const { return m_cells; } // [row][col]
    // Background of a cell: its row colour, else its column colour, else kNoColour.
    std::int32_t colour(int col, int row) const;
    std::int32_t rowColour(int row) const { return m_rowColours.at(static_cast<std::size_t>(row)); }
    std::int32_t colColour(int col) const { return m_colColours.at(static_cast<std::size_t>(col)); }
    // Text colour of a cell, kNoColour for the grid's own.
    std::int32_t textColour(int col, int row) const;
    const std::map<std::pair<int, int>, std::int32_t>& textColours() const {
        return m_textColours;
    }                                                                 // (col,row)
    const std::vector<int>& colWidths() const { return m_colWidths; } // pixels
    int selectedCol() const { return m_selectedCol; }                 // -1 with selectedRow -1: no selection
    int selectedRow() const { return m_selectedRow; }
    const std::string& hint() const { return m_hint; } // shown in the status bar under the mouse
    bool visible() const { return m_visible; }

    // Keeps the texts, colours, text colours and widths that stay inside; new cells are empty,
    // new rows and columns uncoloured, new columns kDefaultColWidth wide. Throws
    // std::invalid_argument when rows or cols is negative.
    void resize(int rows, int cols);
    void setFixed(int rows, int cols);
    // Throws std::out_of_range outside the grid.
    void setCell(int col, int row, std::string text);
    // The texts of a row from column 0 on; throws std::out_of_range for a row outside the grid or
    // more texts than columns.
    void setRow(int row, std::span<const std::string> texts);
    // Empties every cell; size, colours and widths stay.
    void clearTexts();
    void setRowColour(int row, std::int32_t colour);
    void setColColour(int col, std::int32_t colour);
    void setColWidths(std::vector<int> widths);
    void setTextColour(int col, int row, std::int32_t colour); // kNoColour: the grid's own
    void clearTextColours();
    void select(int col, int row);
    void setHint(std::string hint);
    void setVisible(bool on);

    using Observer = Observers<TextGrid>::Observer;
    Subscription subscribe(Observer observer) { return m_observers.subscribe(std::move(observer)); }

private:
    void changed() const { m_observers.notify(*this); }

    std::string m_name;
    std::string m_page;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    std::vector<std::vector<std::string>> m_cells; // [row][col]
    std::vector<std::int32_t> m_rowColours;        // -1: none
    std::vector<std::int32_t> m_colColours;        // -1: none
    std::vector<int> m_colWidths;
    std::map<std::pair<int, int>, std::int32_t> m_textColours;
    int m_selectedCol = 0;
    int m_selectedRow = 0;
    std::string m_hint;
    bool m_visible = true;
    Observers<TextGrid> m_observers;
};

} // namespace kelvarin::workspace

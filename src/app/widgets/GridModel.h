#pragma once

#include "workspace/TextGrid.h"

#include <QAbstractTableModel>

namespace kelvarin::app {

// The table model of every workspace grid. It reads the grid's texts as the view asks for the
// cells it shows, so a schedule of thousands of rows fills and scrolls at once.
// Colours: a fixed cell (a heading) has the button face colour; any other cell its row colour,
// else its column colour, else none; a cell's text colour where the grid sets one.
// Refresh: one grid notification (a whole fill is one) becomes one model reset when the size
// changed, else one dataChanged over the cells and one headerDataChanged.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Look {
        bool titlesAsHeader;          // row 0 is the horizontal header, not a row of cells
        Qt::Alignment fixedAlignment; // of the fixed columns' texts
        Qt::Alignment cellAlignment;  // of the other texts
    };

    GridModel(workspace::TextGrid& grid, Look look, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const workspace::TextGrid& grid() const { return m_grid; }
    // The grid row of a model row and back.
    int gridRow(int modelRow) const { return modelRow + m_firstRow; }
    QModelIndex indexOfCell(int col, int gridRow) const { return index(gridRow - m_firstRow, col); }

signals:
    // After the model has taken a change of the grid (views follow widths, selection, hint, visibility).
    void gridChanged();

private:
    void follow();

    const workspace::TextGrid& m_grid;
    Look m_look;
    int m_firstRow;
    int m_rows = 0;
    int m_cols = 0;
    workspace::Subscription m_subscription;
};

} // namespace kelvarin::app

#pragma once

#include "GridModel.h"

#include <QTableView>
#include <functional>

namespace kelvarin::app {

// The table view of a schedule grid: row 0 is the header, the last column takes the width the
// others leave. It follows the grid's column widths, visibility, hint and selection after every
// change the model takes. A click on a cell reports the grid's column and row (titles are row 0).
class ScheduleGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 18;

    ScheduleGridView(workspace::TextGrid& grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return m_model; }
    void setCellClick(std::function<void(int col, int row)> handler) { m_cellClick = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void fitLastColumn();

    workspace::TextGrid& m_grid;
    GridModel* m_model;
    std::function<void(int, int)> m_cellClick;
};

} // namespace kelvarin::app

#include "GridView.h"

#include "Hints.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <numeric>

namespace kelvarin::app {

GridView::GridView(workspace::TextGrid& grid, QWidget* parent)
    : QTableView(parent),
      m_model(new GridModel(grid, {false, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter}, this)) {
    setObjectName(QString::fromStdString(grid.name()));
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(NoEditTriggers);
    // The current cell shows its own colour (the yellow cross) with a focus frame, no highlight.
    setSelectionMode(NoSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    viewport()->setMouseTracking(true);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (m_onClick)
            m_onClick(index.column(), index.row());
    });
    connect(m_model, &GridModel::gridChanged, this, &GridView::takeGrid);
    takeGrid();
}

void GridView::takeGrid() {
    const workspace::TextGrid& grid = m_model->grid();
    applyWidths();
    setVisible(grid.visible());
    const QModelIndex selected = m_model->indexOfCell(grid.selectedCol(), grid.selectedRow());
    if (selected.isValid() && selected != currentIndex())
        setCurrentIndex(selected);
    const QString hint = QString::fromStdString(grid.hint());
    if (hint != hintOf(this)) {
        setHint(this, hint);
        // The status line reads hints on mouse moves, and it saw this one before the hint changed.
        if (underMouse()) {
            const QPointF global = QCursor::pos();
            QCoreApplication::postEvent(viewport(),
                                        new QMouseEvent(QEvent::MouseMove, viewport()->mapFromGlobal(global),
                                                        global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        }
    }
}

// The grid's widths, or all of them scaled down by one factor when together they are wider
// than the view (the last column takes what rounding leaves).
void GridView::applyWidths() {
    const std::vector<int>& widths = m_model->grid().colWidths();
    const int count = std::min(static_cast<int>(widths.size()), m_model->columnCount());
    const int total = std::accumulate(widths.begin(), widths.begin() + count, 0);
    const int room = viewport()->width();
    int used = 0;
    for (int col = 0; col < count; ++col) {
        int width = widths[static_cast<std::size_t>(col)];
        if (total > room && room > 0)
            width = col == count - 1 ? room - used : width * room / total;
        setColumnWidth(col, width);
        used += width;
    }
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyWidths();
}

// A key that moves the current cell clicks the cell it reaches, as the mouse would.
void GridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before && m_onClick)
        m_onClick(after.column(), after.row());
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    if (m_onMouseMove)
        m_onMouseMove();
}

} // namespace kelvarin::app

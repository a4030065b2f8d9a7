#include "ScheduleGridView.h"

#include "Hints.h"

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

namespace kelvarin::app {

namespace {

// Cells drawn with 2 pixels of room a side rather than the style's wider text margins: the
// grids' column widths were made for narrow cell margins ("May 2000" in 55 pixels).
class CompactCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const QPalette::ColorRole role =
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled, role));
        painter->drawText(cell.rect.adjusted(2, 0, -2, 0), static_cast<int>(cell.displayAlignment), text);
        painter->restore();
    }
};

} // namespace

ScheduleGridView::ScheduleGridView(workspace::TextGrid& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid),
      m_model(new GridModel(grid, {true, Qt::AlignCenter, Qt::AlignRight | Qt::AlignVCenter}, this)) {
    setObjectName(QString::fromStdString(grid.name()));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    setItemDelegate(new CompactCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(12);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (m_cellClick)
            m_cellClick(index.column(), index.row() + 1);
    });
    connect(m_model, &GridModel::gridChanged, this, &ScheduleGridView::follow);
    follow();
}

void ScheduleGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitLastColumn();
}

// The last column takes what the others leave, so that no horizontal scrolling is needed.
void ScheduleGridView::fitLastColumn() {
    const int last = m_grid.colCount() - 1;
    if (last < 0)
        return;
    int used = 0;
    for (int col = 0; col < last; ++col)
        used += columnWidth(col);
    const int wanted = last < static_cast<int>(m_grid.colWidths().size())
                           ? m_grid.colWidths()[static_cast<std::size_t>(last)]
                           : workspace::TextGrid::kDefaultColWidth;
    setColumnWidth(last, std::max(std::min(wanted, viewport()->width() - used), 12));
}

void ScheduleGridView::follow() {
    for (int col = 0; col + 1 < m_grid.colCount() && col < static_cast<int>(m_grid.colWidths().size()); ++col)
        setColumnWidth(col, m_grid.colWidths()[static_cast<std::size_t>(col)]);
    fitLastColumn();
    if (m_grid.selectedRow() >= 1 && m_grid.selectedCol() >= 0)
        setCurrentIndex(m_model->indexOfCell(m_grid.selectedCol(), m_grid.selectedRow()));
    else
        clearSelection();
    const QString hint = QString::fromStdString(m_grid.hint());
    if (hint != hintOf(this))
        setHint(this, hint);
    if (isHidden() == m_grid.visible())
        setVisible(m_grid.visible());
}

} // namespace kelvarin::app

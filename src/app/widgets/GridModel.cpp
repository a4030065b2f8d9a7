#include "GridModel.h"

#include "shell/Contrast.h"
#include "workspace/SpokenNames.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <algorithm>

namespace kelvarin::app {

namespace {
QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

GridModel::GridModel(workspace::TextGrid& grid, Look look, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_look(look), m_firstRow(look.titlesAsHeader ? 1 : 0),
      m_rows(std::max(grid.rowCount() - m_firstRow, 0)), m_cols(grid.colCount()) {
    m_subscription = grid.subscribe([this](const workspace::TextGrid&) { follow(); });
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = gridRow(index.row());
    const int col = index.column();
    if (row >= m_grid.rowCount() || col >= m_grid.colCount())
        return {};
    const bool fixed = row < m_grid.fixedRows() || col < m_grid.fixedCols();
    switch (role) {
    case Qt::DisplayRole:
        return qs(m_grid.cell(col, row));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col < m_grid.fixedCols() ? m_look.fixedAlignment : m_look.cellAlignment);
    case Qt::BackgroundRole: {
        if (fixed)
            return QApplication::palette().button();
        const std::int32_t colour = m_grid.colour(col, row);
        if (colour == workspace::TextGrid::kNoColour)
            return {};
        return QColor::fromRgb(static_cast<QRgb>(colour));
    }
    case Qt::ForegroundRole: {
        // The grid's text colour where it reads on the cell, else one that does (the yellow cross
        // under a dark theme); the theme's text where the grid sets none.
        const QPalette palette = QApplication::palette();
        const std::int32_t background = m_grid.colour(col, row);
        const std::int32_t text = m_grid.textColour(col, row);
        const QColor behind = fixed ? palette.color(QPalette::Button)
                              : background == workspace::TextGrid::kNoColour
                                  ? QColor()
                                  : QColor::fromRgb(static_cast<QRgb>(background));
        return shell::gridCellText(palette, behind,
                                   text == workspace::TextGrid::kNoColour ? QColor()
                                                                          : QColor::fromRgb(static_cast<QRgb>(text)));
    }
    case Qt::AccessibleTextRole:
        return qs(workspace::spokenCellName(m_grid, col, row));
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_look.titlesAsHeader || orientation != Qt::Horizontal || role != Qt::DisplayRole ||
        m_grid.rowCount() == 0 || section >= m_grid.colCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return qs(m_grid.cell(section, 0));
}

void GridModel::follow() {
    const int rows = std::max(m_grid.rowCount() - m_firstRow, 0);
    const int cols = m_grid.colCount();
    if (rows != m_rows || cols != m_cols) {
        beginResetModel();
        m_rows = rows;
        m_cols = cols;
        endResetModel();
    } else if (m_rows > 0 && m_cols > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
        if (m_look.titlesAsHeader)
            emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
    emit gridChanged();
}

} // namespace kelvarin::app

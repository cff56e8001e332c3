/*
 * Shows the rows of a TimerRows to Qt views by reference, so the rows must outlive the model, and
 * whoever changes them must then call rowsReplaced() or rowChanged(), or the views keep old counts
 * and cells.
 */
#include "clock/ui/options/timerlistmodel.h"

namespace hv {

TimerListModel::TimerListModel(const TimerRows &rows, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
{
}

int TimerListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.rows().size());
}

int TimerListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(timerPageSpec(m_rows.kind()).columns.size());
}

QVariant TimerListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const TimerRow &row = m_rows.rows().at(size_t(index.row()));
    return row.value(index.column());
}

QVariant TimerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TimerListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= columnCount())
        return false;
    // Captions may arrive in any order: setting section 2 first pads the list to three entries,
    // two of them empty.
    while (m_captions.size() <= section)
        m_captions.append(QString());
    m_captions[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

void TimerListModel::rowsReplaced()
{
    // A reset makes views drop their selection and current cell.
    beginResetModel();
    endResetModel();
}

void TimerListModel::rowChanged(int row)
{
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

} // namespace hv

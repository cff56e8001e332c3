#pragma once

#include "clock/core/options/timerpages/timerpage.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace hv {

// A timer page's rows as the list view shows them. The rows live in TimerRows; the page tells
// the model when they changed.
class TimerListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TimerListModel(const TimerRows &rows, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column captions come from the language file.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    // After rows were added, removed or reordered.
    void rowsReplaced();
    // After cells of one row changed: an edit may reach the row's other cells.
    void rowChanged(int row);

private:
    const TimerRows &m_rows;
    QStringList m_captions;
};

} // namespace hv

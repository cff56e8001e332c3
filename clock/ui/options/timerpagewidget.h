#pragma once

#include "clock/core/options/timerpages/timerpage.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace hv {

class OptionsServices;
class TimerCellEditor;
class TimerInputPanel;
class TimerListModel;
class TimerMenus;

// One timer page of the options dialog: the list of its records as rows of texts, the input
// panel, in-place editors over the cells, sorting by a header click and files dropped on the
// list. The four pages are this one class, each with its page's table.
class TimerPageWidget : public QWidget
{
public:
    TimerPageWidget(TimerPageKind kind, OptionsServices &services, TimerMenus &menus, QWidget *parent);
    ~TimerPageWidget() override;

    void load(const QStringList &lines);
    // The records in the order shown, as the list file holds them, and the rows that cannot be
    // written.
    TimerRows::Lines lines() const;
    // Shows the row and makes it current.
    void showRow(int row);
    std::vector<int> columnWidths() const;

    const TimerRows &rows() const { return m_rows; }
    TimerInputPanel &panel() const { return *m_panel; }
    QTreeView &list() const { return *m_list; }
    // Opens the cell's editor, or its menu for the time base and action columns.
    void editCell(int row, int column, QPoint menuPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list_Click(const QModelIndex &index);
    // The highlighted row is the current row: what Delete removes and what fills the panel.
    void currentRowChanged(const QModelIndex &current);
    // Highlights the rows' current row without filling the panel from it.
    void highlightCurrent();
    void btnAddClick();
    void btnDelClick();
    void btnAllClick();
    void selectClick();
    void inputClick();
    void testClick();
    void dropFiles(const QStringList &paths);
    void dropOnParameter(const QStringList &paths);
    // A paste or a drop longer than what a record holds is cut; the user hears of it.
    void tellWhenTextCut(QLineEdit &edit);
    void commitCell(int column);
    void rowsChanged();
    // An open cell editor writes its value before the rows move under it.
    void finishEditing();
    std::optional<QString> chooseFile(QStringView action, bool replace);

    const TimerPageSpec &m_spec;
    OptionsServices &m_services;
    TimerMenus &m_menus;
    TimerRows m_rows;
    QTreeView *m_list;
    TimerListModel *m_model;
    TimerInputPanel *m_panel;
    std::vector<TimerCellEditor *> m_editors; // by column; null where a menu edits the cell
    // The row each column's editor was opened on: an editor still open writes to its own row.
    std::vector<int> m_editedRows;
    bool m_highlighting = false; // the page moves the highlight itself: no panel fill
};

} // namespace hv

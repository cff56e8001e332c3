#pragma once

#include "clock/core/options/timerpages/timerpage.h"

#include <QFrame>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace hv {

class LanguageTable;
class NumberEdit;

// The small panel laid over one cell of a timer list to edit it in place: seven boxes for the
// weekdays, one box for a flag, number edits for times and counts, an edit for the texts. Enter
// or the focus leaving the panel writes the value; Escape leaves the cell as it was.
class TimerCellEditor : public QFrame
{
public:
    // The panel of one column of the page (objectName "<prefix>_sub<column + 1>_pnl"); a flag's
    // box takes its caption from the language.
    TimerCellEditor(const TimerPageSpec &spec, int column, const LanguageTable &language, QWidget *parent);

    TimerColumn column() const { return m_column; }
    // Shows the row's values over the cell and takes the focus.
    void open(const TimerPanel &row, QRect cell);
    // The row's values with this column's edited; the cell text follows from them.
    TimerPanel edited() const;
    // The weekday cell as edited: "O" or "X" per day, even with none ticked.
    QString weekdayText() const;

    // Writes the value and closes, as Enter does; nothing while closed.
    void commit() { if (isVisible()) finish(true); }

    // The edit of a text column; null for the other columns.
    QLineEdit *textEdit() const { return m_text; }

    // Called once the value is to be written.
    std::function<void()> onCommit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumberEdit *addNumber(int minimum, int maximum);
    void finish(bool write);

    TimerColumn m_column;
    TimerPanel m_row;
    std::vector<QCheckBox *> m_boxes;
    std::vector<NumberEdit *> m_numbers;
    QLineEdit *m_text = nullptr;
    bool m_finishing = false;
};

} // namespace hv

/*
 * Edits one cell of a timer list in place, with controls chosen once from the column the panel is
 * built for. Opening copies the row, loads the column's values into the controls and shows the
 * panel over the cell. An event filter on the child widgets then watches for Enter, Escape and
 * lost focus, and ends the edit. The commit callback can fetch the edited row, which is the copy
 * with this column's fields replaced. Controls are found by position, so building, loading and
 * reading back have to agree on their order.
 */
#include "clock/ui/options/timercelleditor.h"

#include "clock/core/language/languagetable.h"
#include "clock/ui/options/pagewidgets.h"

#include "widgets/numberedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace hv {

namespace {

// Text cells get an editor at least this wide, however narrow the column.
constexpr int textEditorMinimumWidth = 120;

bool isTextColumn(TimerColumn column)
{
    return column == TimerColumn::Parameter || column == TimerColumn::Message;
}

} // namespace

TimerCellEditor::TimerCellEditor(const TimerPageSpec &spec, int column, const LanguageTable &language,
                                 QWidget *parent)
    : QFrame(parent)
    , m_column(spec.columns[size_t(column)])
{
    setObjectName(QStringLiteral("%1_sub%2_pnl").arg(spec.prefix).arg(column + 1));
    setFrameShape(QFrame::Box);
    // Without this a child widget paints no background of its own, and the list would show through
    // between the controls.
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    switch (m_column) {
    case TimerColumn::Weekdays:
        for (int day = 0; day < 7; ++day)
            m_boxes.push_back(new QCheckBox(this));
        break;
    case TimerColumn::Enabled:
    case TimerColumn::MessageFlag:
        m_boxes.push_back(new QCheckBox(language.text(u"langOptAllTimerUse"), this));
        break;
    case TimerColumn::Time:
        // The bound of 99 hours only holds until open(), which sets the one that belongs to the
        // row's time base.
        addNumber(0, 99);
        addNumber(0, 59);
        addNumber(0, 59);
        break;
    case TimerColumn::Start:
    case TimerColumn::End:
        addNumber(0, 23);
        addNumber(0, 59);
        break;
    case TimerColumn::Period:
        addNumber(1, 1439);
        break;
    case TimerColumn::Year:
        addNumber(1000, 9999);
        break;
    case TimerColumn::MonthDay:
        addNumber(1, 12);
        addNumber(1, 31);
        break;
    case TimerColumn::Duration:
        addNumber(0, 9999);
        addNumber(0, 59);
        break;
    case TimerColumn::Repeat:
        addNumber(1, 99);
        break;
    case TimerColumn::Parameter:
    case TimerColumn::Message:
        m_text = new QLineEdit(this);
        m_text->setMaxLength(m_column == TimerColumn::Parameter ? parameterLimit(spec.kind) : messageLimit);
        keepOnOneLine(*m_text);
        break;
    case TimerColumn::TimeBase:
    case TimerColumn::Action:
        break; // edited through the menus
    }
    for (QCheckBox *box : m_boxes)
        layout->addWidget(box);
    for (NumberEdit *number : m_numbers)
        layout->addWidget(number);
    if (m_text)
        layout->addWidget(m_text);
    // The search is recursive, so widgets nested inside the number edits are watched too. It has
    // to come after the controls are made, because children added later would go unwatched.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    if (m_column == TimerColumn::MonthDay) {
        // The day's range follows the month while it is typed. The year comes from the copied row,
        // as this column has no year edit.
        connect(m_numbers[0]->lineEdit(), &QLineEdit::textChanged, this,
                [this] { m_numbers[1]->setRange(1, daysInMonth(m_row.year, m_numbers[0]->value())); });
    }
    hide();
    setEnabled(false);
}

NumberEdit *TimerCellEditor::addNumber(int minimum, int maximum)
{
    auto *number = new NumberEdit(QString(), QString(), minimum, maximum, this);
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
    m_numbers.push_back(number);
    return number;
}

void TimerCellEditor::open(const TimerPanel &row, QRect cell)
{
    // Stored before any control is filled: setting the month can fire the handler that reads
    // m_row.year.
    m_row = row;
    switch (m_column) {
    case TimerColumn::Weekdays:
        for (int day = 0; day < 7; ++day)
            m_boxes[size_t(day)]->setChecked(row.weekdays[size_t(day)]);
        break;
    case TimerColumn::Enabled:
        m_boxes[0]->setChecked(row.enabled);
        break;
    case TimerColumn::MessageFlag:
        m_boxes[0]->setChecked(row.message);
        break;
    case TimerColumn::Time:
        // Range before value, so the hour goes in under this row's bound and not under the one
        // left by the row edited before.
        m_numbers[0]->setRange(0, hourBound(row.timeBase));
        m_numbers[0]->setValue(row.hour);
        m_numbers[1]->setValue(row.minute);
        m_numbers[2]->setValue(row.second);
        break;
    case TimerColumn::Start:
        m_numbers[0]->setValue(row.startHour);
        m_numbers[1]->setValue(row.startMinute);
        break;
    case TimerColumn::End:
        m_numbers[0]->setValue(row.endHour);
        m_numbers[1]->setValue(row.endMinute);
        break;
    case TimerColumn::Period:
        m_numbers[0]->setValue(row.period);
        break;
    case TimerColumn::Year:
        m_numbers[0]->setValue(row.year);
        break;
    case TimerColumn::MonthDay:
        m_numbers[0]->setValue(row.month);
        // Needed besides the month's signal, which stays silent when the text does not change:
        // after a row with month 2, another row with month 2 of a different year would keep the
        // first row's day range.
        m_numbers[1]->setRange(1, daysInMonth(row.year, row.month));
        m_numbers[1]->setValue(row.day);
        break;
    case TimerColumn::Duration:
        m_numbers[0]->setValue(row.minutes);
        m_numbers[1]->setValue(row.seconds);
        break;
    case TimerColumn::Repeat:
        m_numbers[0]->setValue(row.repeat);
        break;
    case TimerColumn::Parameter:
        m_text->setText(row.parameter);
        break;
    case TimerColumn::Message:
        m_text->setText(row.messageText);
        break;
    case TimerColumn::TimeBase:
    case TimerColumn::Action:
        // These columns have no controls, so the panel stays hidden and the lookup of a first
        // control below is not reached.
        return;
    }
    const QSize size = sizeHint();
    // A text cell 80 pixels wide gets an editor of 120, one 200 wide gets 200; other columns take
    // the width their controls ask for.
    const int width = isTextColumn(m_column) ? std::max(cell.width(), textEditorMinimumWidth) : size.width();
    // Over the cell, its top 4 pixels above the row.
    setGeometry(cell.left(), cell.top() - 4, width, size.height());
    m_finishing = false;
    // Enabling has to come before setFocus(), since a disabled widget cannot take the focus.
    setEnabled(true);
    show();
    raise();
    // The focus goes to a child, not to the panel, because the event filter sits on the children
    // and the keys are caught there.
    QWidget *first = m_text ? static_cast<QWidget *>(m_text)
        : !m_numbers.empty() ? static_cast<QWidget *>(m_numbers[0]->lineEdit())
                             : static_cast<QWidget *>(m_boxes[0]);
    first->setFocus();
}

TimerPanel TimerCellEditor::edited() const
{
    TimerPanel row = m_row;
    auto number = [this](size_t i) { return m_numbers[i]->value(); };
    switch (m_column) {
    case TimerColumn::Weekdays:
        for (int day = 0; day < 7; ++day)
            row.weekdays[size_t(day)] = m_boxes[size_t(day)]->isChecked();
        break;
    case TimerColumn::Enabled: row.enabled = m_boxes[0]->isChecked(); break;
    case TimerColumn::MessageFlag: row.message = m_boxes[0]->isChecked(); break;
    case TimerColumn::Time:
        row.hour = number(0);
        row.minute = number(1);
        row.second = number(2);
        break;
    case TimerColumn::Start:
        row.startHour = number(0);
        row.startMinute = number(1);
        break;
    case TimerColumn::End:
        row.endHour = number(0);
        row.endMinute = number(1);
        break;
    case TimerColumn::Period: row.period = number(0); break;
    case TimerColumn::Year: row.year = number(0); break;
    case TimerColumn::MonthDay:
        row.month = number(0);
        row.day = number(1);
        break;
    case TimerColumn::Duration:
        row.minutes = number(0);
        row.seconds = number(1);
        break;
    case TimerColumn::Repeat: row.repeat = number(0); break;
    case TimerColumn::Parameter: row.parameter = m_text->text(); break;
    case TimerColumn::Message: row.messageText = m_text->text(); break;
    case TimerColumn::TimeBase:
    case TimerColumn::Action: break;
    }
    return row;
}

// One letter per box in box order: with only the first and third days ticked the text is
// "OXOXXXX".
QString TimerCellEditor::weekdayText() const
{
    QString text;
    for (const QCheckBox *box : m_boxes)
        text += box->isChecked() ? u'O' : u'X';
    return text;
}

bool TimerCellEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (isVisible() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            finish(key != Qt::Key_Escape);
            // Swallowing the key keeps it from travelling on to a surrounding dialog, which would
            // take Enter for its default button and Escape for Cancel.
            return true;
        }
    }
    if (isVisible() && event->type() == QEvent::FocusOut) {
        // Focus moving between the panel's own controls keeps it open.
        QWidget *next = QApplication::focusWidget();
        // No focus widget at all, as when the application loses the focus, counts as leaving too,
        // so the value is written.
        if (!next || !isAncestorOf(next))
            finish(true);
    }
    return QFrame::eventFilter(watched, event);
}

void TimerCellEditor::finish(bool write)
{
    // Hiding the panel, or something the callback does, can move the focus and bring eventFilter()
    // back here. The flag stops that second pass, which would commit twice, or write a value that
    // Escape had just dropped. It stays set until the next open().
    if (m_finishing)
        return;
    m_finishing = true;
    if (write && onCommit)
        onCommit();
    hide();
    setEnabled(false);
}

} // namespace hv

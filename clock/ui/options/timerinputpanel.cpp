/*
 * Builds a timer page's input controls from the columns the page has, and converts between them
 * and a TimerPanel record. Optional controls the page lacks stay null, or are missing from the
 * table of number edits keyed by name, and reading and writing pass over them, so one pair of
 * methods serves different kinds of page. The time base and the action have no control that holds
 * them: they are members, from which labels and the test picture are refreshed. Values have to be
 * set in a fixed order, because choosing a time base zeroes the time and the day's range depends
 * on year and month.
 */
#include "clock/ui/options/timerinputpanel.h"

#include "clock/core/language/languagetable.h"
#include "widgets/numberedit.h"
#include "clock/ui/options/pagewidgets.h"
#include "clock/ui/launchericons.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace hv {

namespace {

bool has(const TimerPageSpec &spec, TimerColumn column)
{
    return std::find(spec.columns.begin(), spec.columns.end(), column) != spec.columns.end();
}

// The two small pictures of the test button: whether the action can be tried.
QIcon testPicture(bool testable)
{
    return QIcon(QPixmap::fromImage(chipPicture(testable ? u"chip_test_on" : u"chip_test_of", 16)));
}

// Index 0 is Sunday, the same index the weekday boxes and the record's weekday flags use.
const QString dayNames[] = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                            QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};

} // namespace

TimerInputPanel::TimerInputPanel(const TimerPageSpec &spec, const LanguageTable &language, QDate today,
                                 QWidget *parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_language(language)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *first = new QHBoxLayout;
    if (has(spec, TimerColumn::Weekdays)) {
        first->addWidget(named<QLabel>(this, name(u"lblWeek")));
        for (int day = 0; day < 7; ++day) {
            // Object names count from 1 while the array counts from 0, so m_chkWeek[0] is
            // "<prefix>_chkWeek1".
            m_chkWeek[size_t(day)] = named<QCheckBox>(this, name(u"chkWeek") + QString::number(day + 1));
            m_chkWeek[size_t(day)]->setText(dayNames[day]);
            first->addWidget(m_chkWeek[size_t(day)]);
        }
    }
    if (has(spec, TimerColumn::Enabled)) {
        m_chkUse = named<QCheckBox>(this, name(u"chkUse"));
        m_chkUse->setText(language.text(u"langOptAllTimerUse"));
        first->addWidget(m_chkUse);
    }
    if (has(spec, TimerColumn::TimeBase)) {
        // Its text comes from setTimeBase(), which also takes a null label to mean that the page
        // has no time base.
        m_lblSelect = named<QLabel>(this, name(u"lblSelect"));
        m_select = named<QToolButton>(this, name(u"select"));
        m_select->setText(QStringLiteral("..."));
        first->addSpacing(12);
        first->addWidget(m_lblSelect);
        first->addWidget(m_select);
    }
    first->addStretch(1);
    layout->addLayout(first);

    // The time fields, by the page's columns.
    if (has(spec, TimerColumn::Year))
        layout->addWidget(numberRow({{u"edtYear", 1000, 9999}, {u"edtMonth", 1, 12}, {u"edtDay", 1, 31}}));
    // The hour starts with the range of a day; on pages with a time base setTimeBase() replaces
    // it.
    if (has(spec, TimerColumn::Time))
        layout->addWidget(numberRow({{u"edtHour", 0, 23}, {u"edtMinute", 0, 59}, {u"edtSecond", 0, 59}}));
    if (has(spec, TimerColumn::Start))
        layout->addWidget(numberRow({{u"edtHour1", 0, 23}, {u"edtMinute1", 0, 59}, {u"edtHour2", 0, 23},
                                     {u"edtMinute2", 0, 59}, {u"edtMinPer", 1, 1439}}));
    // The minute and second edits have the same names as those of the clock time above. m_numbers
    // holds one edit per name, so a page can have only one of the two rows.
    if (has(spec, TimerColumn::Duration))
        layout->addWidget(numberRow({{u"edtMinute", 0, 9999}, {u"edtSecond", 0, 59}}));
    if (has(spec, TimerColumn::Repeat))
        layout->addWidget(numberRow({{u"edtRepeat", 1, 99}}));

    auto *action = new QHBoxLayout;
    m_chkMsg = named<QCheckBox>(this, name(u"chkMsg"));
    m_chkMsg->setText(QStringLiteral("Message"));
    m_lblFile = named<QLabel>(this, name(u"lblFile"));
    m_input = named<QToolButton>(this, name(u"input"));
    m_input->setText(QStringLiteral("..."));
    m_clear = named<QToolButton>(this, name(u"clear"));
    m_clear->setText(QStringLiteral("x"));
    m_test = named<QToolButton>(this, name(u"test"));
    m_test->setIconSize(QSize(16, 16));
    action->addWidget(m_chkMsg);
    action->addSpacing(12);
    action->addWidget(m_lblFile);
    action->addStretch(1);
    action->addWidget(m_input);
    action->addWidget(m_clear);
    action->addWidget(m_test);
    layout->addLayout(action);
    m_edtFile = named<QLineEdit>(this, name(u"edtFile"));
    // The limit applies to text set by setAction() as well as to typing: QLineEdit cuts what is
    // longer.
    m_edtFile->setMaxLength(parameterLimit(spec.kind));
    keepOnOneLine(*m_edtFile);
    layout->addWidget(m_edtFile);
    auto *message = new QHBoxLayout;
    message->addWidget(named<QLabel>(this, name(u"lblMsg")));
    m_edtMsg = named<QLineEdit>(this, name(u"edtMsg"));
    m_edtMsg->setMaxLength(messageLimit);
    keepOnOneLine(*m_edtMsg);
    message->addWidget(m_edtMsg, 1);
    layout->addLayout(message);

    // Year, month and day edits are made together in one row, so finding the month means the other
    // two exist.
    if (m_numbers.contains(name(u"edtMonth"))) {
        for (QStringView edit : {QStringView(u"edtYear"), QStringView(u"edtMonth")})
            connect(m_numbers.value(name(edit))->lineEdit(), &QLineEdit::textChanged, this, [this] { followDay(); });
    }
    // Typing a parameter can change whether the action can be tried, so the test picture is
    // refreshed with each change.
    connect(m_edtFile, &QLineEdit::textChanged, this, [this] { showAction(); });
    // Comes last because it writes to the message box and both text edits without checking that
    // they exist.
    setValues(resetPanel(spec.kind, today));
}

// Gives both the objectName and the key into m_numbers, so a lookup must use the same part as the
// creation: "edtHour" becomes "<prefix>_edtHour".
QString TimerInputPanel::name(QStringView part) const
{
    return m_spec.prefix.toString() + u'_' + part.toString();
}

QWidget *TimerInputPanel::numberRow(const QList<std::tuple<QStringView, int, int>> &edits)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[edit, minimum, maximum] : edits) {
        const QString editName = name(edit);
        const QString stem = edit.mid(3).toString(); // "edtHour1" -> "Hour1"
        auto *numbers = new NumberEdit(editName, name(QStringLiteral("updw") + stem), minimum, maximum, row);
        m_numbers.insert(editName, numbers);
        // Each edit is followed by its unit label where the page has one ("lblHour", "lblMinPer2").
        if (edit == u"edtMinPer")
            layout->addWidget(named<QLabel>(row, name(u"lblMinPer1")));
        layout->addWidget(numbers);
        // On a countdown page the duration row comes out as minute edit, "lblMinute", second edit,
        // "lblSecond1", "lblSecond2". The period edit of a start and end row instead stands
        // between its two labels.
        if (edit == u"edtMinPer")
            layout->addWidget(named<QLabel>(row, name(u"lblMinPer2")));
        else if (m_spec.kind == TimerPageKind::Countdown && edit == u"edtSecond")
            layout->addWidget(named<QLabel>(row, name(u"lblSecond1")));
        else
            layout->addWidget(named<QLabel>(row, name(QStringLiteral("lbl") + stem)));
    }
    // Two edits mark the duration row; the repeat row has one and gets no closing label.
    if (m_spec.kind == TimerPageKind::Countdown && edits.size() == 2)
        layout->addWidget(named<QLabel>(row, name(u"lblSecond2")));
    layout->addStretch(1);
    return row;
}

int TimerInputPanel::numberValue(QStringView edit) const
{
    const NumberEdit *numbers = m_numbers.value(name(edit));
    // A field the page does not have reads as 0, which lets values() ask for every field on any
    // page.
    return numbers ? numbers->value() : 0;
}

void TimerInputPanel::setNumber(QStringView edit, int value)
{
    if (NumberEdit *numbers = m_numbers.value(name(edit)))
        numbers->setValue(value);
}

TimerPanel TimerInputPanel::values() const
{
    TimerPanel panel;
    // Pages without weekday boxes give seven unset days.
    for (int day = 0; day < 7; ++day)
        panel.weekdays[size_t(day)] = m_chkWeek[size_t(day)] && m_chkWeek[size_t(day)]->isChecked();
    // A page without the enabled box yields records that are enabled.
    panel.enabled = !m_chkUse || m_chkUse->isChecked();
    panel.timeBase = m_timeBase;
    panel.hour = numberValue(u"edtHour");
    panel.minute = numberValue(u"edtMinute");
    panel.second = numberValue(u"edtSecond");
    panel.startHour = numberValue(u"edtHour1");
    panel.startMinute = numberValue(u"edtMinute1");
    panel.endHour = numberValue(u"edtHour2");
    panel.endMinute = numberValue(u"edtMinute2");
    panel.period = numberValue(u"edtMinPer");
    panel.year = numberValue(u"edtYear");
    panel.month = numberValue(u"edtMonth");
    panel.day = numberValue(u"edtDay");
    // On a countdown page the edits named for minute and second hold the duration, so the same two
    // numbers also go into minutes and seconds. On other pages those two fields keep the defaults
    // of TimerPanel.
    if (m_spec.kind == TimerPageKind::Countdown) {
        panel.minutes = numberValue(u"edtMinute");
        panel.seconds = numberValue(u"edtSecond");
    }
    panel.message = m_chkMsg->isChecked();
    panel.action = m_action;
    panel.repeat = numberValue(u"edtRepeat");
    panel.parameter = m_edtFile->text();
    panel.messageText = m_edtMsg->text();
    return panel;
}

void TimerInputPanel::setValues(const TimerPanel &panel)
{
    for (int day = 0; day < 7; ++day) {
        if (m_chkWeek[size_t(day)])
            m_chkWeek[size_t(day)]->setChecked(panel.weekdays[size_t(day)]);
    }
    if (m_chkUse)
        m_chkUse->setChecked(panel.enabled);
    // Must run before the time is filled in: it sets the hour's range and puts hour, minute and
    // second to 0, so a later call would wipe the values.
    setTimeBase(panel.timeBase);
    // Both branches write the same minute and second edits, so only one may run, or the clock time
    // would overwrite the duration.
    if (m_spec.kind == TimerPageKind::Countdown) {
        setNumber(u"edtMinute", panel.minutes);
        setNumber(u"edtSecond", panel.seconds);
    } else {
        setNumber(u"edtHour", panel.hour);
        setNumber(u"edtMinute", panel.minute);
        setNumber(u"edtSecond", panel.second);
    }
    setNumber(u"edtHour1", panel.startHour);
    setNumber(u"edtMinute1", panel.startMinute);
    setNumber(u"edtHour2", panel.endHour);
    setNumber(u"edtMinute2", panel.endMinute);
    setNumber(u"edtMinPer", panel.period);
    setNumber(u"edtYear", panel.year);
    setNumber(u"edtMonth", panel.month);
    // The day's range has to fit the new year and month before the day goes in: with an upper
    // bound of 28 left from the values before, a day of 31 would be out of range.
    followDay();
    setNumber(u"edtDay", panel.day);
    setNumber(u"edtRepeat", panel.repeat);
    m_chkMsg->setChecked(panel.message);
    setAction(panel.action, panel.parameter);
    m_edtMsg->setText(panel.messageText);
}

void TimerInputPanel::setTimeBase(QChar timeBase)
{
    // On a page without a time base m_timeBase keeps its initial '0' and the time is left alone.
    if (!m_lblSelect)
        return;
    m_timeBase = timeBase;
    m_lblSelect->setText(timeBaseName(timeBase, m_language) + QStringLiteral(" :"));
    if (NumberEdit *hours = m_numbers.value(name(u"edtHour")))
        hours->setRange(0, hourBound(timeBase));
    setNumber(u"edtHour", 0);
    setNumber(u"edtMinute", 0);
    setNumber(u"edtSecond", 0);
}

void TimerInputPanel::setAction(const QString &action, const QString &parameter)
{
    // Stored before the text is set, because the text's change signal already runs showAction(),
    // which reads m_action.
    m_action = action;
    m_edtFile->setText(parameter);
    // Called directly as well, since the signal does not come when the new parameter equals the
    // old text and the action alone has changed.
    showAction();
}

void TimerInputPanel::showAction()
{
    m_lblFile->setText(actionName(m_action, m_language) + QStringLiteral(" :"));
    // Judged by the text now in the edit, so a parameter typed by hand counts like one passed to
    // setAction().
    m_test->setIcon(testPicture(isTestable(m_action, m_edtFile->text())));
}

// Does nothing on pages without a date; setValues() calls it whatever the page.
void TimerInputPanel::followDay()
{
    NumberEdit *day = m_numbers.value(name(u"edtDay"));
    if (day)
        day->setRange(1, daysInMonth(numberValue(u"edtYear"), numberValue(u"edtMonth")));
}

} // namespace hv

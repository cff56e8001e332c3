/*
 * Checks how TimerPageWidget turns record lines into rows, lets them be edited and writes them
 * back. Lines enter through load(), show as display text in rows() and the list, and leave through
 * lines(); in between, the tests change them with the input panel, the in-place cell editors, the
 * menus, the header and the keyboard. Before each test, init() makes new fake services, a dialog
 * and the shared menus, which the pages use by reference. Tests that need a shown window give the
 * page no parent, since the dialog itself is never shown; the others make it the dialog's child.
 */
#include "clock/core/language/languagetable.h"
#include "widgets/numberedit.h"
#include "clock/ui/options/timercelleditor.h"
#include "clock/ui/options/timerinputpanel.h"
#include "clock/ui/options/timerlistmodel.h"
#include "clock/ui/options/timermenus.h"
#include "clock/ui/options/timerpagewidget.h"
#include "fakeoptionsservices.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace hv;

// Lets the kind be a column type in the test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(hv::TimerPageKind)

namespace {

// Tests patch this line by offset: the hour is at 10 and the digits shown in column 5 are at 24.
// The two texts at the end have no separator, so they are split by length: 0004 for "true" and
// 0005 for "hello". Counting from 1, "true" fills characters 43 to 46 and "hello" starts at 47,
// which matches 0047.
const QString standardLine = u"1111100_1_07_30_00_0_41_02_0004_0047_0005_truehello"_s;

// The standard line set for another hour.
QString standardAt(int hour)
{
    // The hour is padded to two digits, 7 becoming "07", so that every later field keeps its
    // offset.
    QString line = standardLine;
    line.replace(10, 2, QString::number(hour).rightJustified(2, u'0'));
    return line;
}

// A schedule line for 7:00 on the date, given as its record holds it ("2000_02_29").
QString scheduleOn(const QString &date)
{
    // The date must be zero-padded to ten characters. The line is then 45 characters long, which
    // agrees with the 0046 in it, and both texts are empty.
    return u"1_1_%1_07_00_00_00_01_0000_0046_0000_"_s.arg(date);
}

// Column 2 pads a one-digit hour with a blank, as in " 7:30.00", so the first two characters are
// trimmed before conversion.
QList<int> hours(const TimerPageWidget &page)
{
    QList<int> shown;
    for (const TimerRow &row : page.rows().rows())
        shown.append(row.at(2).left(2).trimmed().toInt());
    return shown;
}

// Picks the named item of the next menu to open, as the keyboard would, then closes any popup.
void pickWhenShown(const QString &item)
{
    // Call this before the step that opens the menu: the timer fires once an event loop runs,
    // which may be the menu's own while the caller is still blocked. The name is captured by value
    // because the lambda outlives this call.
    QTimer::singleShot(0, qApp, [item] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                if (action->objectName() == item) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            }
        }
        // Closes whatever is still open, so a name that matches no item cannot leave the test
        // stuck behind a popup.
        while (QWidget *still = QApplication::activePopupWidget())
            still->close();
    });
}

// Text dragged from another program and dropped on the edit.
void dropText(QLineEdit &edit, const QString &text)
{
    // Enter, move and drop follow the order of a real drag. sendEvent delivers at once, so the
    // events may point to this local data. Nothing is returned; callers look at the edit's text.
    QMimeData data;
    data.setText(text);
    const QPoint at = edit.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
}

} // namespace

class TestOptionsTimerPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function, and again for each data row, so notices and
    // dates set by one case do not reach the next.
    void init()
    {
        m_services = std::make_unique<FakeOptionsServices>();
        // Expected texts such as "41-Command" and "Text too long" come from the English table, so
        // it must be loaded before a page is built.
        m_services->useLanguage(LanguageTable::load(QDir(QStringLiteral(HV_LANG_DIR)).filePath(u"lang_hv_english.str"_s)));
        m_dialog = std::make_unique<QWidget>();
        m_menus = std::make_unique<TimerMenus>(m_dialog.get());
    }

    void menusCarryTheirTags()
    {
        // Each action carries its value in data() and is found by object name elsewhere, as in
        // pickWhenShown(), so both are pinned together here.
        QStringList timeBases;
        for (const QAction *action : m_menus->timeBaseMenu()->actions())
            timeBases.append(action->objectName() + u'=' + action->data().toString());
        QCOMPARE(timeBases, (QStringList{u"opt_popSort1=1"_s, u"opt_popSort2=2"_s, u"opt_popSort3=3"_s, u"opt_popSort4=4"_s}));
        QStringList actions;
        for (const QAction *action : m_menus->actionMenu()->actions()) {
            if (!action->isSeparator())
                actions.append(action->objectName() + u'=' + action->data().toString());
        }
        QCOMPARE(actions.size(), 15);
        QCOMPARE(actions.front(), u"opt_popFor00=0"_s);
        QCOMPARE(actions.back(), u"opt_popFor42=42"_s);
        QVERIFY(actions.contains(u"opt_popFor22=22"_s));
        // This index is into the unfiltered action list, so separators count towards it, unlike in
        // the 15 above.
        QCOMPARE(m_menus->actionMenu()->actions().at(1)->objectName(), u"opt_popForL0"_s);
    }

    void addFromTheInputPanel()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, m_dialog.get());
        page.load({standardLine});
        // A fixed date keeps the starting values the same on whatever day the test runs.
        TimerPanel panel = resetPanel(TimerPageKind::Standard, QDate(2026, 12, 15));
        panel.weekdays = {false, true, false, true, false, false, false};
        panel.hour = 6;
        panel.minute = 45;
        panel.action = u"41"_s;
        panel.parameter = u"date"_s;
        panel.repeat = 3;
        page.panel().setValues(panel);
        page.findChild<QPushButton *>(u"tmr_btnAdd"_s)->click();

        QCOMPARE(page.list().model()->rowCount(), 2);
        // The new row goes to the end. A set weekday shows as O and a cleared one as X, so days 1
        // and 3 of the array give XOXOXXX.
        QCOMPARE(page.rows().rows().back().at(0), u"XOXOXXX"_s);
        QCOMPARE(page.rows().rows().back().at(2), u" 6:45.00"_s);
        QCOMPARE(page.rows().rows().back().at(4), u"41-Command"_s);
        QCOMPARE(page.rows().rows().back().at(6), u"date"_s);
        QVERIFY(m_services->notices.isEmpty());
        // Adding a row must not disturb the others: the loaded line comes back character for
        // character.
        QCOMPARE(page.lines().lines.front(), standardLine);
    }

    // A pasted line break or tab becomes a blank in every edit of a record's texts, so OK never
    // meets a record it must refuse.
    void pastedLineBreaksBecomeBlanks_data()
    {
        QTest::addColumn<QString>("edit"); // the panel's edit, or the in-place editor's column
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("panel message, LF") << u"tmr_edtMsg"_s << -1 << u"line1\nline2"_s << u"line1 line2"_s;
        // Each character is replaced on its own, so CR LF leaves two blanks and the text keeps its
        // length.
        QTest::newRow("panel parameter, CR LF and tab") << u"tmr_edtFile"_s << -1 << u"a\r\nb\tc"_s << u"a  b c"_s;
        QTest::newRow("in-place message, line separator") << QString() << 7 << u"x\u2028y"_s << u"x y"_s;
        QTest::newRow("in-place parameter, LF") << QString() << 6 << u"p\nq"_s << u"p q"_s;
    }

    void pastedLineBreaksBecomeBlanks()
    {
        QFETCH(QString, edit);
        QFETCH(int, column);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr);
        page.load({standardLine});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QLineEdit *line = nullptr;
        if (column < 0) {
            line = page.findChild<QLineEdit *>(edit);
        } else {
            page.editCell(0, column, {});
            // Editor names count columns from 1, so column 7 is edited in tmr_sub8_pnl.
            line = page.findChild<TimerCellEditor *>(u"tmr_sub%1_pnl"_s.arg(column + 1))->findChild<QLineEdit *>();
        }
        QVERIFY(line);
        line->clear();
        line->insert(pasted); // as a paste or a drop inserts
        QCOMPARE(line->text(), kept);
    }

    void clickFillsThePanel()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, m_dialog.get());
        page.load({standardLine});
        // The click alone must copy the row into the panel, with "07" read as the number 7 and the
        // joined texts split into "true" and "hello".
        QTest::mouseClick(page.list().viewport(), Qt::LeftButton, {},
                          page.list().visualRect(page.list().model()->index(0, 0)).center());
        const TimerPanel panel = page.panel().values();
        QCOMPARE(panel.hour, 7);
        QCOMPARE(panel.minute, 30);
        QCOMPARE(panel.action, u"41"_s);
        QCOMPARE(panel.parameter, u"true"_s);
        QCOMPARE(panel.messageText, u"hello"_s);
    }

    void editATimeCellInPlace()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        page.load({standardLine});
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.editCell(0, 2, {});
        auto *editor = page.findChild<TimerCellEditor *>(u"tmr_sub3_pnl"_s);
        QVERIFY(editor && editor->isVisible());
        const QList<QLineEdit *> edits = editor->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 3);
        QCOMPARE(edits[0]->text(), u"7"_s);
        // The bound applies as the text is set, before Return: 30 turns into 23 at once.
        edits[0]->setText(u"30"_s); // past the 24-hour bound
        QCOMPARE(edits[0]->text(), u"23"_s);
        edits[1]->setText(u"5"_s);
        // Return in any of the three fields would end the edit of the whole cell; here it is
        // pressed in the minutes, and the hour set before is saved with them.
        QTest::keyClick(edits[1], Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(page.list().model()->index(0, 2).data().toString(), u"23:05.00"_s);
        // The first 19 characters run from the weekdays through the seconds and their underscore.
        // The minute typed as 5 is stored as 05.
        QCOMPARE(page.lines().lines.front().left(19), u"1111100_1_23_05_00_"_s);
    }

    void weekdaysClearedInPlaceShowSevenX()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        page.load({standardLine});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.editCell(0, 0, {});
        auto *editor = page.findChild<TimerCellEditor *>(u"tmr_sub1_pnl"_s);
        for (QCheckBox *box : editor->findChildren<QCheckBox *>())
            box->setChecked(false);
        // Return on a check box writes the cell. With no day set it shows seven X, not an empty
        // cell, and the record starts with seven zeros.
        QTest::keyClick(editor->findChildren<QCheckBox *>().front(), Qt::Key_Return);
        QCOMPARE(page.rows().rows().front().at(0), u"XXXXXXX"_s);
        QVERIFY(page.lines().lines.front().startsWith(u"0000000_"_s));
    }

    void escapeLeavesTheCell()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        page.load({standardLine});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.editCell(0, 7, {});
        auto *edit = page.findChild<TimerCellEditor *>(u"tmr_sub8_pnl"_s)->findChild<QLineEdit *>();
        edit->setText(u"changed"_s);
        // Escape drops the typed text, so the row still has the message it was loaded with.
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(page.rows().rows().front().at(7), u"hello"_s);
    }

    void openEditorWritesBeforeASort()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        QString second = standardLine;
        second.replace(10, 2, u"05"_s);
        page.load({standardLine, second}); // 7:30 first, 5:30 second
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The editor is left open on row 0 with unsaved text when the header is clicked. If it
        // were written after the sort, row 0 would already be the 5:30 record and "first" would
        // land there; it must stay with the 7:30 record, now in row 1.
        page.editCell(0, 7, {});
        page.findChild<TimerCellEditor *>(u"tmr_sub8_pnl"_s)->findChild<QLineEdit *>()->setText(u"first"_s);
        Q_EMIT page.list().header()->sectionClicked(2); // 5:30 moves up
        QCOMPARE(page.rows().rows().at(0).at(7), u"hello"_s);
        QCOMPARE(page.rows().rows().at(1).at(2), u" 7:30.00"_s);
        QCOMPARE(page.rows().rows().at(1).at(7), u"first"_s);
    }

    void headerClickSortsAsText()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, m_dialog.get());
        QString nine = standardLine;
        nine.replace(24, 2, u"09"_s);
        QString ten = standardLine;
        ten.replace(24, 2, u"10"_s);
        page.load({nine, ten});
        // Cells are compared as text, so "10" comes before "9" because 1 sorts before 9. Sorting
        // by number would leave the loaded order, 9 then 10.
        Q_EMIT page.list().header()->sectionClicked(5);
        QCOMPARE(page.list().model()->index(0, 5).data().toString(), u"10"_s);
        QCOMPARE(page.list().model()->index(1, 5).data().toString(), u"9"_s);
    }

    void deleteKeyRemovesTheCurrentRow()
    {
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, m_dialog.get());
        QString other = standardLine;
        other.replace(10, 2, u"08"_s);
        page.load({standardLine, other});
        // Makes the second row current without a mouse click, so the key has to act on the list's
        // current index.
        page.list().setCurrentIndex(page.list().model()->index(1, 0));
        QTest::keyClick(&page.list(), Qt::Key_Delete);
        QCOMPARE(page.lines().lines, QStringList{standardLine});
    }

    void scheduleDayFollowsTheMonth()
    {
        TimerPageWidget page(TimerPageKind::Schedule, *m_services, *m_menus, m_dialog.get());
        auto *year = page.findChild<QLineEdit *>(u"tms_edtYear"_s);
        auto *month = page.findChild<QLineEdit *>(u"tms_edtMonth"_s);
        auto *day = page.findChild<QLineEdit *>(u"tms_edtDay"_s);
        // The day is cut back as soon as it is set. 2100 divides by 100 but not by 400, so its
        // February has 28 days; 2000 divides by 400 and keeps the 29th. April then cuts 31 to 30.
        year->setText(u"2100"_s);
        month->setText(u"2"_s);
        day->setText(u"29"_s);
        QCOMPARE(day->text(), u"28"_s);
        year->setText(u"2000"_s);
        day->setText(u"29"_s);
        QCOMPARE(day->text(), u"29"_s);
        month->setText(u"4"_s);
        day->setText(u"31"_s);
        QCOMPARE(day->text(), u"30"_s);
    }

    // The highlighted row is the row: the keys move it, the panel shows it, and the Delete button
    // and the Delete key both remove it.
    void highlightedRowIsTheRow_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<int>("shownHour"); // in the panel after the key
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<int>("highlighted"); // after Delete: the row that took the place, or none
        // The rows are 7, 8 and 9 o'clock. Down from row 0 reaches 8, and once that is deleted the
        // 9 o'clock row takes row 1 and the highlight. End reaches the last row, which leaves
        // nothing to take its place, hence -1.
        QTest::newRow("Down, Delete button") << 0 << int(Qt::Key_Down) << true << 8 << QList<int>{7, 9} << 1;
        QTest::newRow("Down, Delete key") << 0 << int(Qt::Key_Down) << false << 8 << QList<int>{7, 9} << 1;
        QTest::newRow("Up, Delete button") << 2 << int(Qt::Key_Up) << true << 8 << QList<int>{7, 9} << 1;
        QTest::newRow("End, Delete button") << 0 << int(Qt::Key_End) << true << 9 << QList<int>{7, 8} << -1;
    }

    void highlightedRowIsTheRow()
    {
        QFETCH(int, clicked);
        QFETCH(int, key);
        QFETCH(bool, byButton);
        QFETCH(int, shownHour);
        QFETCH(QList<int>, left);
        QFETCH(int, highlighted);
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        page.load({standardAt(7), standardAt(8), standardAt(9)});
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTest::mouseClick(page.list().viewport(), Qt::LeftButton, {},
                          page.list().visualRect(page.list().model()->index(clicked, 0)).center());
        QTest::keyClick(&page.list(), Qt::Key(key));
        // The panel has to follow the key press without another click. Checking it before the
        // delete shows which row is about to go.
        QCOMPARE(page.panel().values().hour, shownHour);
        if (byButton)
            page.findChild<QPushButton *>(u"tmr_btnDel"_s)->click();
        else
            QTest::keyClick(&page.list(), Qt::Key_Delete);
        QCOMPARE(hours(page), left);
        QCOMPARE(page.list().currentIndex().row(), highlighted);
    }

    // A time base chosen from the menu, even the one already there, starts the time at 0:00:00.
    void choosingATimeBaseResetsTheTime_data()
    {
        QTest::addColumn<bool>("inCell");
        QTest::addColumn<QString>("item");
        QTest::newRow("panel, the same base") << false << u"opt_popSort1"_s;
        QTest::newRow("panel, another base") << false << u"opt_popSort3"_s;
        QTest::newRow("cell, the same base") << true << u"opt_popSort1"_s;
    }

    void choosingATimeBaseResetsTheTime()
    {
        QFETCH(bool, inCell);
        QFETCH(QString, item);
        TimerPageWidget page(TimerPageKind::Standard, *m_services, *m_menus, nullptr); // a window of its own
        page.load({standardLine}); // 7:30:00 on the 24-hour clock
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Scheduled before either branch opens the menu, since the pick has to happen while the
        // menu is up.
        pickWhenShown(item);
        if (inCell) {
            // Column 1 holds the time base, and editing it opens the menu at the given global
            // position. Picking the same base still turns 7:30 into 0:00.
            page.editCell(0, 1, page.mapToGlobal(QPoint(10, 10)));
            QCOMPARE(page.rows().rows().front().at(2), u" 0:00.00"_s);
            return;
        }
        TimerPanel panel = page.panel().values();
        // All three parts are set to something other than zero so that the reset of each one can
        // be seen.
        panel.hour = 7;
        panel.minute = 30;
        panel.second = 15;
        page.panel().setValues(panel);
        page.panel().selectButton()->click();
        const TimerPanel after = page.panel().values();
        // The item names count from 1 but the panel's base counts from the character 0, so
        // opt_popSort3 must give the character 2.
        QCOMPARE(after.timeBase, QChar(u'0' + item.right(1).toInt() - 1));
        QCOMPARE(QList<int>({after.hour, after.minute, after.second}), QList<int>({0, 0, 0}));
    }

    // A schedule keeps no day its month lacks, however the year or the month changes.
    void scheduleDayStaysInItsMonth_data()
    {
        QTest::addColumn<QString>("date");  // of the row, as its record holds it
        QTest::addColumn<int>("column");    // the in-place editor's column; -1: the input panel
        QTest::addColumn<QString>("edit");  // the panel's edit
        QTest::addColumn<QString>("typed"); // into the year, or the month
        QTest::addColumn<QString>("saved");
        // A day past the month's end moves back to its last day: 29 becomes 28 in 2001 and in
        // 2100, while 2004 is a leap year and keeps it.
        QTest::newRow("year in place, 2001") << u"2000_02_29"_s << 1 << QString() << u"2001"_s << u"2001_02_28"_s;
        QTest::newRow("year in place, 2100") << u"2000_02_29"_s << 1 << QString() << u"2100"_s << u"2100_02_28"_s;
        QTest::newRow("year in place, 2004") << u"2000_02_29"_s << 1 << QString() << u"2004"_s << u"2004_02_29"_s;
        QTest::newRow("month in place") << u"2001_01_31"_s << 2 << QString() << u"4"_s << u"2001_04_30"_s;
        QTest::newRow("panel year") << u"2000_02_29"_s << -1 << u"tms_edtYear"_s << u"2001"_s << u"2001_02_28"_s;
        QTest::newRow("panel month") << u"2001_01_31"_s << -1 << u"tms_edtMonth"_s << u"2"_s << u"2001_02_28"_s;
    }

    void scheduleDayStaysInItsMonth()
    {
        QFETCH(QString, date);
        QFETCH(int, column);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        TimerPageWidget page(TimerPageKind::Schedule, *m_services, *m_menus, nullptr); // a window of its own
        page.load({scheduleOn(date)});
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (column < 0) {
            // The click fills the panel from the row, so changing one field and pressing Add
            // writes a second record with the same remaining fields. The loaded one stays first.
            QTest::mouseClick(page.list().viewport(), Qt::LeftButton, {},
                              page.list().visualRect(page.list().model()->index(0, 0)).center());
            page.findChild<QLineEdit *>(edit)->setText(typed);
            page.findChild<QPushButton *>(u"tms_btnAdd"_s)->click();
            QCOMPARE(page.lines().lines.size(), 2);
        } else {
            page.editCell(0, column, {});
            auto *editor = page.findChild<TimerCellEditor *>(u"tms_sub%1_pnl"_s.arg(column + 1));
            // The first edit of the cell is the year in column 1 and the month in column 2.
            QLineEdit *first = editor->findChildren<QLineEdit *>().front();
            first->setText(typed);
            QTest::keyClick(first, Qt::Key_Return);
        }
        // The last line is the added one in the panel case and the sole, edited one in the
        // in-place case, so one check serves both.
        QCOMPARE(page.lines().lines.back(), scheduleOn(saved));
        // Column 2 shows month and day, each padded with a blank to two places: 2001_02_28 reads "
        // 2/28".
        QCOMPARE(page.list().model()->index(int(page.rows().rows().size()) - 1, 2).data().toString(),
                 u"%1/%2"_s.arg(saved.mid(5, 2).toInt(), 2).arg(saved.mid(8, 2).toInt(), 2));
    }

    // A new schedule starts on the clock's date, when the page opens and again at Reset, with the
    // day's range of that month; Add writes that date.
    void scheduleStartsOnTheClocksDate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("reset"); // the day edited and the clock's date moved on, then Reset
        // Both leap day and 31st lie past the 28 days of February 2023, the month from which the
        // reset cases start.
        QTest::newRow("opened on a leap day") << QDate(2024, 2, 29) << false;
        QTest::newRow("reset to a leap day") << QDate(2024, 2, 29) << true;
        QTest::newRow("reset to the 31st") << QDate(1999, 12, 31) << true;
    }

    void scheduleStartsOnTheClocksDate()
    {
        QFETCH(QDate, today);
        QFETCH(bool, reset);
        // Set before the page is built, because the page takes the clock's date as it opens.
        m_services->date = reset ? QDate(2023, 2, 1) : today;
        TimerPageWidget page(TimerPageKind::Schedule, *m_services, *m_menus, m_dialog.get());
        if (reset) {
            // The typed 5 shows that Reset replaces an edited day. The day's range must also grow
            // with the new month, or 29 and 31 would be cut to 28.
            page.findChild<QLineEdit *>(u"tms_edtDay"_s)->setText(u"5"_s);
            m_services->date = today;
            page.findChild<QPushButton *>(u"tms_btnFor"_s)->click();
        }
        QStringList shown;
        for (const QString &edit : {u"tms_edtYear"_s, u"tms_edtMonth"_s, u"tms_edtDay"_s})
            shown.append(page.findChild<QLineEdit *>(edit)->text());
        QCOMPARE(shown, (QStringList{QString::number(today.year()), QString::number(today.month()),
                                     QString::number(today.day())}));
        page.findChild<QPushButton *>(u"tms_btnAdd"_s)->click();
        QCOMPARE(page.lines().lines.size(), 1);
        // Sections 2 to 4 between the underscores are the year, month and day of the record.
        QCOMPARE(page.lines().lines.front().section(u'_', 2, 4), today.toString(u"yyyy_MM_dd"_s));
    }

    // A text longer than its record holds keeps what fits, and a paste or a drop that was cut
    // tells the user how much was kept; a key typed into a full edit is refused quietly.
    void overLongTextIsCutWithANotice_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<int>("column");   // the in-place editor's column; -1: the panel's edit
        QTest::addColumn<QString>("edit"); // the panel's edit
        QTest::addColumn<QString>("how");  // "paste", "drop" or "type"
        QTest::addColumn<int>("length");   // of the text that arrives
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("told");
        using enum TimerPageKind;
        // A standard record's texts start at character 43, and 43 + 9956 is 9999, the largest
        // position that four digits can hold for the start of the message.
        QTest::newRow("panel parameter, pasted")
            << Standard << -1 << u"tmr_edtFile"_s << u"paste"_s << 20000 << 9956 << true;
        QTest::newRow("panel message, dropped")
            << Schedule << -1 << u"tms_edtMsg"_s << u"drop"_s << 12000 << 9999 << true;
        // The parameter's limit differs by kind: 9968 here against 9956 on the standard page.
        QTest::newRow("in-place parameter, pasted")
            << Countdown << 4 << QString() << u"paste"_s << 20000 << 9968 << true;
        QTest::newRow("in-place message, dropped")
            << Periodical << 8 << QString() << u"drop"_s << 10000 << 9999 << true;
        // Exactly at the limit nothing is cut, so no notice may appear.
        QTest::newRow("a paste that fits")
            << Standard << -1 << u"tmr_edtFile"_s << u"paste"_s << 9956 << 9956 << false;
        QTest::newRow("typed into a full edit")
            << Standard << -1 << u"tmr_edtMsg"_s << u"type"_s << 9999 << 9999 << false;
    }

    void overLongTextIsCutWithANotice()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(int, column);
        QFETCH(QString, edit);
        QFETCH(QString, how);
        QFETCH(int, length);
        QFETCH(int, kept);
        QFETCH(bool, told);
        TimerPageWidget page(kind, *m_services, *m_menus, nullptr); // a window of its own
        // Object names begin with a prefix that depends on the kind, so it is looked up and one
        // test can serve all the rows.
        const QString prefix = timerPageSpec(kind).prefix.toString();
        // Adding the panel's starting values gives one row without needing a sample line for each
        // kind.
        page.findChild<QPushButton *>(prefix + u"_btnAdd"_s)->click(); // a row to edit in place
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.rows().rows().size(), size_t(1));
        QLineEdit *line = nullptr;
        if (column < 0) {
            line = page.findChild<QLineEdit *>(edit);
        } else {
            page.editCell(0, column, {});
            const QString editor = u"%1_sub%2_pnl"_s.arg(prefix).arg(column + 1);
            line = page.findChild<TimerCellEditor *>(editor)->findChild<QLineEdit *>();
        }
        QVERIFY(line);
        line->setFocus();
        const QString text(length, u'a');
        if (how == u"paste") {
            // The edit is emptied before a paste or a drop, since text already there would use up
            // some of the room and change the count kept.
            line->clear();
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        } else if (how == u"drop") {
            line->clear();
            dropText(*line, text);
        } else {
            line->setText(text);
            // The edit is already full of the letter a, so a b that got in would show in the
            // comparison below.
            QTest::keyClick(line, Qt::Key_B);
        }
        QCOMPARE(line->text(), QString(kept, u'a'));
        QCOMPARE(m_services->notices.size(), told ? 1 : 0);
        if (told) {
            const MessageTexts &texts = m_services->notices.front().texts;
            QCOMPARE(texts.caption, u"Text too long"_s);
            // The notice gives the number of characters kept, not the number lost.
            QCOMPARE(texts.line2, u"Characters kept: %1"_s.arg(kept));
        }
    }

    void testButtonPlaysThePanelsAction()
    {
        TimerPageWidget page(TimerPageKind::Countdown, *m_services, *m_menus, m_dialog.get());
        // The action and its file are set straight on the panel. No row is added, so the Test
        // button has to work from the panel's values alone.
        page.panel().setAction(u"01"_s, u"/music/bell.wav"_s);
        page.panel().testButton()->click();
        QCOMPARE(m_services->tests, QStringList{u"01 /music/bell.wav message"_s});
    }

private:
    // Members are destroyed in reverse order, so at the end the menus go first, then the dialog,
    // then the services.
    std::unique_ptr<FakeOptionsServices> m_services;
    std::unique_ptr<QWidget> m_dialog;
    std::unique_ptr<TimerMenus> m_menus;
};

// Creates the QApplication that the widgets, popups and clipboard need. The .moc include has to
// follow the class, which declares Q_OBJECT in this .cpp file.
QTEST_MAIN(TestOptionsTimerPages)
#include "tst_options_timerpages.moc"

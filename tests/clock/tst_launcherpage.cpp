/*
 * Drives the model behind the page that edits the launcher's entries, with no widget involved:
 * add, delete, move, click, drop and drag. An operation changes the model's entries and index and
 * answers with a LauncherPageChange, which says what the page should show: a notice, a count
 * label, an edit text or a cleared preview. In the table tests page() brings a model to the
 * starting state, operationNamed() turns a row's text into a call, and change() builds the
 * expected answer. Entries, index and answer are then compared, so an update too many fails like
 * one that is missing.
 */
#include "clock/core/options/launcherpagemodel.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using hv::LauncherPageChange;
using hv::LauncherPageModel;
using Notice = LauncherPageChange::Notice;

// The alias names the nested enum itself, so this registers LauncherPageChange::Notice for use as
// a table column.
Q_DECLARE_METATYPE(Notice)

namespace {

// A different start keeps two groups of entries apart: numbered(2, 500) gives e500 and e501, which
// the drop tests use as the dropped files.
QStringList numbered(int count, int from = 0)
{
    QStringList entries;
    for (int i = from; i < from + count; ++i)
        entries.append(u"e%1"_s.arg(i));
    return entries;
}

// A page holding e0 … e(count − 1) with the selection index at `index`; an index equal to the
// count is where deleting the last entry leaves it.
LauncherPageModel page(int count, int index)
{
    // A click past the entries is ignored, so that index has to be reached by a delete. For
    // page(3, 3) the model loads e0 to e3, clicks row 3 and removes it, which leaves e0 to e2 with
    // the index at 3. page(0, 0) takes the same way and ends up empty with index 0.
    LauncherPageModel model;
    if (index < count) {
        model.load(numbered(count));
        model.click(index);
    } else {
        model.load(numbered(count + 1));
        model.click(count);
        model.remove();
    }
    return model;
}

using Operation = std::function<LauncherPageChange(LauncherPageModel &)>;

// Operations without an argument are given as member pointers, which std::function calls on the
// model it is passed. add and click need a lambda to supply their argument.
Operation operationNamed(const QString &name)
{
    if (name == u"add")
        return [](LauncherPageModel &m) { return m.add(u"new"_s); };
    if (name == u"add empty")
        return [](LauncherPageModel &m) { return m.add(QString()); };
    if (name == u"delete")
        return &LauncherPageModel::remove;
    if (name == u"delete all")
        return &LauncherPageModel::removeAll;
    if (name == u"up")
        return &LauncherPageModel::moveUp;
    if (name == u"down")
        return &LauncherPageModel::moveDown;
    // The prefix "click " is six characters long, so mid(6) of "click 2" leaves "2", the 0-based
    // row.
    if (name.startsWith(u"click "))
        return [row = name.mid(6).toInt()](LauncherPageModel &m) { return m.click(row); };
    // qFatal does not return, so the function needs no value here, and a misspelt name in a table
    // stops the run instead of passing as an operation that does nothing.
    qFatal("no operation %s", qPrintable(name));
}

// A null text: the control is left as it is.
LauncherPageChange change(Notice notice, const QString &count = {}, const QString &edit = {}, bool clearPreview = false)
{
    // The test below is for null, not for empty: a text that is empty but not null is still
    // assigned.
    LauncherPageChange c;
    c.notice = notice;
    if (!count.isNull())
        c.count = count;
    if (!edit.isNull())
        c.edit = edit;
    c.clearPreview = clearPreview;
    return c;
}

// The list is taken by value, so the caller's stays as it is: swapped(numbered(3), 1, 2) gives e0,
// e2, e1.
QStringList swapped(QStringList entries, int a, int b)
{
    entries.swapItemsAt(a, b);
    return entries;
}

} // namespace

class TestLauncherPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // count and index describe the page before the operation; the columns after "operation" are
    // what is expected from it.
    void operations_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("clearPreview");

        // A null string, which change() takes as a control that is left alone.
        const QString none;
        // The parentheses build the list first. Without them "new" would be streamed into the row
        // as the value of the next column.
        QTest::newRow("add appends and selects it") << 2 << 0 << u"add"_s << (numbered(2) << u"new"_s) << 2
                                                    << Notice::None << u"3"_s << none << false;
        QTest::newRow("add to an empty list") << 0 << 0 << u"add"_s << QStringList{u"new"_s} << 0 << Notice::None
                                              << u"1"_s << none << false;
        // A refused add changes neither the entries nor the index, and the count label is not
        // touched.
        QTest::newRow("add to a full list") << 100 << 4 << u"add"_s << numbered(100) << 4 << Notice::Full << none
                                            << none << false;
        QTest::newRow("add empty text") << 3 << 1 << u"add empty"_s << numbered(3) << 1 << Notice::EmptyEntry << none
                                        << none << false;
        QTest::newRow("add empty text to a full list: full wins")
            << 100 << 0 << u"add empty"_s << numbered(100) << 0 << Notice::Full << none << none << false;

        // The count label shows the index after a delete, 0-based.
        QTest::newRow("delete in the middle") << 3 << 1 << u"delete"_s << QStringList{u"e0"_s, u"e2"_s} << 1
                                              << Notice::None << u"1"_s << none << true;
        QTest::newRow("delete the first") << 3 << 0 << u"delete"_s << QStringList{u"e1"_s, u"e2"_s} << 0
                                          << Notice::None << u"0"_s << none << true;
        // The index stays at 2 although the two entries left are rows 0 and 1.
        QTest::newRow("delete the last leaves the index past the end")
            << 3 << 2 << u"delete"_s << numbered(2) << 2 << Notice::None << u"2"_s << none << true;
        // e2 goes and the index follows to 2, which is again one past the end, so the next delete
        // takes the last entry once more.
        QTest::newRow("delete with the index past the end takes the last")
            << 3 << 3 << u"delete"_s << numbered(2) << 2 << Notice::None << u"2"_s << none << true;
        // With nothing to delete the answer is empty: even the preview is left alone.
        QTest::newRow("delete on an empty list") << 0 << 0 << u"delete"_s << QStringList() << 0 << Notice::None << none
                                                 << none << false;
        QTest::newRow("delete all") << 5 << 3 << u"delete all"_s << QStringList() << 0 << Notice::None << u"0"_s
                                    << none << true;

        // The index follows the moved entry from 2 to 1, and the label shows it 1-based as "2",
        // unlike the label after a delete.
        QTest::newRow("up") << 3 << 2 << u"up"_s << swapped(numbered(3), 1, 2) << 1 << Notice::None << u"2"_s << none
                            << false;
        QTest::newRow("up from the first") << 3 << 0 << u"up"_s << numbered(3) << 0 << Notice::None << none << none
                                           << false;
        // The index points at no entry here, so there is nothing to move and no label to refresh.
        QTest::newRow("up with the index past the end") << 3 << 3 << u"up"_s << numbered(3) << 3 << Notice::None
                                                        << none << none << false;
        QTest::newRow("down") << 3 << 0 << u"down"_s << swapped(numbered(3), 0, 1) << 1 << Notice::None << u"2"_s
                              << none << false;
        QTest::newRow("down from the last") << 3 << 2 << u"down"_s << numbered(3) << 2 << Notice::None << none << none
                                            << false;
        QTest::newRow("down with the index past the end") << 3 << 3 << u"down"_s << numbered(3) << 3 << Notice::None
                                                          << none << none << false;
        QTest::newRow("down on an empty list") << 0 << 0 << u"down"_s << QStringList() << 0 << Notice::None << none
                                               << none << false;

        // Of the operations in this table, only a click on an entry fills the edit text.
        QTest::newRow("click shows the entry, 1-based count") << 3 << 0 << u"click 2"_s << numbered(3) << 2
                                                               << Notice::None << u"3"_s << u"e2"_s << false;
        // Row 3 does not exist among three entries; the click is ignored and the index stays at 1.
        QTest::newRow("click past the entries") << 3 << 1 << u"click 3"_s << numbered(3) << 1 << Notice::None << none
                                                << none << false;
    }

    void operations()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, operation);
        QFETCH(QStringList, entries);
        QFETCH(int, newIndex);
        QFETCH(Notice, notice);
        QFETCH(QString, countLabel);
        QFETCH(QString, edit);
        QFETCH(bool, clearPreview);

        LauncherPageModel model = page(count, index);
        // page() gets to its state through the model's own operations, so that state is checked
        // before the tested one runs.
        QCOMPARE(model.index(), index);
        const LauncherPageChange shown = operationNamed(operation)(model);
        QCOMPARE(model.entries(), entries);
        QCOMPARE(model.index(), newIndex);
        QCOMPARE(shown, change(notice, countLabel, edit, clearPreview));
    }

    // Up and Down walk one entry through the list and back.
    void upAndDownCarryTheSelectedEntry()
    {
        // Five moves on four entries: the first three take e0 to the end, the last two find it
        // there and change nothing. Two moves up then bring it from row 3 to row 1.
        LauncherPageModel model = page(4, 0);
        for (int i = 0; i < 5; ++i)
            model.moveDown();
        QCOMPARE(model.entries(), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s, u"e0"_s}));
        QCOMPARE(model.index(), 3);
        model.moveUp();
        model.moveUp();
        QCOMPARE(model.entries(), (QStringList{u"e1"_s, u"e0"_s, u"e2"_s, u"e3"_s}));
        QCOMPARE(model.click(1).edit, u"e0"_s);
    }

    void drop_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("countLabel");

        // A drop is taken whole or not at all: 99 + 2 is 101, above the limit of 100, so not even
        // the first file is added.
        QTest::newRow("two on 99: neither") << 99 << 2 << numbered(99) << 0 << Notice::Full << QString();
        QTest::newRow("one on 99") << 99 << 1 << (numbered(99) << u"e500"_s) << 99 << Notice::None << u"100"_s;
        // The last file dropped becomes the selected one: index 2, shown 1-based as "3".
        QTest::newRow("three on none, in drop order") << 0 << 3 << numbered(3, 500) << 2 << Notice::None << u"3"_s;
        QTest::newRow("one on a full list") << 100 << 1 << numbered(100) << 0 << Notice::Full << QString();
        QTest::newRow("nothing dropped") << 4 << 0 << numbered(4) << 0 << Notice::None << QString();
    }

    void drop()
    {
        QFETCH(int, count);
        QFETCH(int, dropped);
        QFETCH(QStringList, entries);
        QFETCH(int, newIndex);
        QFETCH(Notice, notice);
        QFETCH(QString, countLabel);

        LauncherPageModel model = page(count, 0);
        const LauncherPageChange shown = model.dropFiles(numbered(dropped, 500));
        QCOMPARE(model.entries(), entries);
        QCOMPARE(model.index(), newIndex);
        // The edit text and the preview are left out here, so a drop must not touch them even when
        // it succeeds.
        QCOMPARE(shown, change(notice, countLabel));
    }

    void drag_data()
    {
        // Mouse down on the first row, then the rows the mouse passes over; -1 is off the entries.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("entries");

        const auto list = [](std::initializer_list<int> order) {
            QStringList entries;
            for (const int i : order)
                entries.append(u"e%1"_s.arg(i));
            return entries;
        };
        // The row pressed on is 1. Passing row 2 gives e0, e2, e1, e3, e4 and passing row 3 gives
        // e0, e2, e3, e1, e4.
        QTest::newRow("down, step by step") << QList<int>{1, 2, 3} << list({0, 2, 3, 1, 4});
        // Jumping from 1 to 3 must move the entry and shift those between. Swapping the two rows
        // would give e0, e3, e2, e1, e4 instead.
        QTest::newRow("down, skipping rows") << QList<int>{1, 3} << list({0, 2, 3, 1, 4});
        QTest::newRow("up to the top") << QList<int>{3, 2, 1, 0} << list({3, 0, 1, 2, 4});
        // The entry is followed from where it last landed: e0 goes to row 4, then back from there
        // to row 2.
        QTest::newRow("there and back") << QList<int>{0, 4, 2} << list({1, 2, 0, 3, 4});
        QTest::newRow("staying on the row") << QList<int>{2, 2, 2} << list({0, 1, 2, 3, 4});
        // Rows -1 and 7 are passed over without ending the drag, so row 3 still counts.
        QTest::newRow("off the entries on the way") << QList<int>{1, -1, 3, 7} << list({0, 2, 3, 1, 4});
        // Without an entry under the press no drag begins, and the rows after it move nothing.
        QTest::newRow("pressed off the entries") << QList<int>{-1, 0, 3} << list({0, 1, 2, 3, 4});
    }

    void drag()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, entries);

        LauncherPageModel model = page(5, 0);
        // takeFirst also removes the pressed row from the fetched copy, so the loop sees just the
        // rows passed over later.
        model.dragBegin(rows.takeFirst());
        for (const int row : rows)
            model.dragOver(row);
        QCOMPARE(model.entries(), entries);

        model.dragEnd();
        QVERIFY(!model.dragging());
        // Once the drag has ended, dragOver returns false and moves nothing.
        QVERIFY(!model.dragOver(0));
        QCOMPARE(model.entries(), entries);
    }

    // The dialog opens on a fresh copy: a longer list is cut at the limit, a drag in progress and
    // the old index are gone.
    void loadStartsAfresh()
    {
        LauncherPageModel model = page(5, 4);
        // Leaves a drag open on purpose, together with index 4, so that load has both to reset.
        model.dragBegin(4);
        model.load(numbered(103));
        QCOMPARE(model.entries(), numbered(100));
        QCOMPARE(model.index(), 0);
        QVERIFY(!model.dragging());
        QVERIFY(!model.dragOver(3));
        // The 100 entries that survive the cut fill the list, so the add is refused.
        QCOMPARE(model.add(u"x"_s).notice, Notice::Full);
    }
};

// The model works without widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestLauncherPage)
#include "tst_launcherpage.moc"

/*
 * Drives the clipboard page of the options through its child widgets, found by object name, and
 * through the calls that its owner makes. Settings go in with load, which sets the check boxes and
 * the working copies; pageShown fills the number edits from those copies, pageHidden stores the
 * edits back, and takeOver writes the result into a Settings object. The tests follow values along
 * this path and check the clamping, the enabling of the group, the layout and the two buttons. A
 * fake service counts how often the history was cleared.
 */
#include "clock/core/settings/settings.h"
#include "clock/ui/options/clippage.h"
#include "widgets/numberedit.h"
#include "widgets/updown.h"
#include "fakeoptionsservices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::ClipboardPage;

namespace {

// Fills only the six clipboard fields and leaves the other settings at their defaults. The
// arguments have the same order as the list from clipValues, so the two can be compared directly.
hv::Settings stored(int use, int count, int size, int text, int bitmap, int length)
{
    hv::Settings settings;
    settings.clipRecUse = use;
    settings.clipRecCount = count;
    settings.clipRecSize = size;
    settings.clipRecText = text;
    settings.clipRecBitmap = bitmap;
    settings.clipRecLength = length;
    return settings;
}

QList<int> clipValues(const hv::Settings &s)
{
    return {s.clipRecUse, s.clipRecCount, s.clipRecSize, s.clipRecText, s.clipRecBitmap, s.clipRecLength};
}

struct ClipFixture
{
    template<typename Widget>
    Widget *control(const QString &name) const
    {
        auto *widget = page.findChild<Widget *>(name);
        // Callers use the result at once, so a wrong name or widget type ends the run with the
        // name printed instead of returning null.
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QCheckBox *check(const QString &name) const { return control<QCheckBox>(name); }
    QGroupBox *group() const { return control<QGroupBox>(u"clip_grpRec"_s); }

    // Declared before the page because the page is constructed with it; members are built in this
    // order and destroyed in reverse, so the page goes first.
    FakeOptionsServices services;
    ClipboardPage page{services};
};

// The controls that must sit inside the group and be enabled with it. The check box that switches
// the group and the two buttons are left out, as Delete has to work while the group is disabled.
const QStringList groupControls{u"clip_lblRecCount1"_s, u"clip_edtRecCount"_s, u"clip_updwRecCount"_s,
                                u"clip_lblRecCount2"_s, u"clip_lblRecSize1"_s, u"clip_edtRecSize"_s,
                                u"clip_updwRecSize"_s,  u"clip_lblRecSize2"_s, u"clip_chkRecText"_s,
                                u"clip_chkRecBitmap"_s, u"clip_chkRecLength"_s};

} // namespace

// Each test builds its own ClipFixture, so no state passes from one to the next.
class TestOptionsClipPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsByName()
    {
        ClipFixture f;
        QCOMPARE(f.page.objectName(), u"tab_clip"_s);
        QVERIFY(f.control<QLabel>(u"clip_lblTitle"_s));
        QVERIFY(f.check(u"clip_chkUse"_s));
        QVERIFY(f.control<QPushButton>(u"clip_btnFor"_s));
        QVERIFY(f.control<QPushButton>(u"clip_btnDel"_s));
        for (const QString &name : groupControls) {
            // Searching from the group instead of the page makes a control fail if it was placed
            // outside the group.
            auto *widget = f.group()->findChild<QWidget *>(name);
            QVERIFY2(widget, qPrintable(name));
        }
        QCOMPARE(f.control<hv::UpDown>(u"clip_updwRecCount"_s)->minimum(), 1);
        QCOMPARE(f.control<hv::UpDown>(u"clip_updwRecCount"_s)->maximum(), 100);
        QCOMPARE(f.control<hv::UpDown>(u"clip_updwRecSize"_s)->minimum(), 16);
        QCOMPARE(f.control<hv::UpDown>(u"clip_updwRecSize"_s)->maximum(), 200);
    }

    // The group and everything in it follow the check box the moment it changes, and as loaded.
    void useEnablesTheGroupAtOnce()
    {
        ClipFixture f;
        f.page.load(stored(0, 10, 48, 1, 1, 1));
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // Qt disables children together with their parent, but enabling the parent does not free a
        // child that was disabled by itself. For that reason every listed control is checked along
        // with the group.
        const auto groupEnabled = [&f] {
            bool all = f.group()->isEnabled();
            for (const QString &name : groupControls)
                all = all && f.group()->findChild<QWidget *>(name)->isEnabled();
            return all;
        };
        QVERIFY(!f.group()->isEnabled());
        QVERIFY(!f.control<QWidget>(u"clip_edtRecCount"_s)->isEnabled());

        // On the box itself: a check box stretched by the layout takes clicks only there.
        QCheckBox *use = f.check(u"clip_chkUse"_s);
        const QPoint box(6, use->height() / 2);
        QTest::mouseClick(use, Qt::LeftButton, {}, box);
        QVERIFY(use->isChecked());
        QVERIFY(groupEnabled());
        QTest::mouseClick(use, Qt::LeftButton, {}, box);
        QVERIFY(!use->isChecked());
        QVERIFY(!f.group()->isEnabled());
        QVERIFY(!f.control<QWidget>(u"clip_updwRecSize"_s)->isEnabled());
        // Delete stays usable without the history.
        QVERIFY(f.control<QPushButton>(u"clip_btnDel"_s)->isEnabled());

        // The last click left the box unchecked, so the group can only become enabled through load
        // itself, without a click.
        f.page.load(stored(1, 10, 48, 1, 1, 1));
        QVERIFY(groupEnabled());
    }

    void editsClampOnEachChange_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("count: letters") << u"clip_edtRecCount"_s << u"abc"_s << u"1"_s;
        QTest::newRow("count: above the range") << u"clip_edtRecCount"_s << u"500"_s << u"100"_s;
        QTest::newRow("count: zero") << u"clip_edtRecCount"_s << u"0"_s << u"1"_s;
        QTest::newRow("count: emptied") << u"clip_edtRecCount"_s << QString() << u"1"_s;
        // The value is inside the range, yet the text is rewritten from the number, so the leading
        // zero goes.
        QTest::newRow("count: inside") << u"clip_edtRecCount"_s << u"042"_s << u"42"_s;
        QTest::newRow("size: below the range") << u"clip_edtRecSize"_s << u"15"_s << u"16"_s;
        QTest::newRow("size: above the range") << u"clip_edtRecSize"_s << u"201"_s << u"200"_s;
        // Without its minus sign this would be 64, which is inside the range; the result 16 shows
        // that the sign counts.
        QTest::newRow("size: negative") << u"clip_edtRecSize"_s << u"-64"_s << u"16"_s;
        QTest::newRow("size: letters") << u"clip_edtRecSize"_s << u"big"_s << u"16"_s;
    }

    void editsClampOnEachChange()
    {
        QFETCH(QString, edit);
        QFETCH(QString, entered);
        QFETCH(QString, shown);

        ClipFixture f;
        f.page.load(stored(1, 10, 48, 1, 1, 1));
        f.page.pageShown();
        // The corrected text is read straight after setText, so clamping may not wait for Enter or
        // a change of focus.
        f.edit(edit)->setText(entered);
        QCOMPARE(f.edit(edit)->text(), shown);
    }

    // Typing goes through the same rule: a digit too many is taken back at once.
    void typingClamps()
    {
        ClipFixture f;
        f.page.load(stored(1, 10, 48, 1, 1, 1));
        f.page.pageShown();
        QLineEdit *count = f.edit(u"clip_edtRecCount"_s);
        // With the old 10 selected, the first key replaces it. A lone 9 is valid in this edit,
        // whereas the size edit would turn it into 16 before the second digit.
        count->selectAll();
        QTest::keyClicks(count, u"99"_s);
        QCOMPARE(count->text(), u"99"_s);
        // The text becomes 999, which is clamped to the maximum of 100 and does not go back to 99.
        QTest::keyClicks(count, u"9"_s);
        QCOMPARE(count->text(), u"100"_s);
    }

    // The up-down sits inside the right end of its edit, also after the edit changed size.
    void upDownSitsInsideTheEdit()
    {
        ClipFixture f;
        f.page.resize(400, 300);
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        for (const QString &name : {u"clip_edtRecCount"_s, u"clip_edtRecSize"_s}) {
            auto *number = qobject_cast<hv::NumberEdit *>(f.edit(name)->parentWidget());
            QVERIFY(number);
            // A width of 0 keeps the size given by the layout; the other two widen and narrow the
            // control by hand.
            for (const int width : {0, 120, 57}) {
                if (width)
                    number->resize(width, 30);
                const QRect edit = f.edit(name)->geometry();
                const QRect upDown = number->upDown()->geometry();
                // For an edit at (0, 0) measuring 120 × 30 this gives x = 102, y = 2 and 16 × 26,
                // which leaves a margin of 2 pixels at the top, right and bottom.
                QCOMPARE(upDown, QRect(edit.x() + edit.width() - 18, edit.y() + 2, 16, edit.height() - 4));
            }
        }
    }

    void defaultsResetThePageOnly()
    {
        ClipFixture f;
        // All six values differ from the defaults, so a field that the button failed to reset
        // would show.
        const hv::Settings before = stored(0, 30, 120, 0, 0, 0);
        f.page.load(before);
        f.page.pageShown();
        QTest::mouseClick(f.control<QPushButton>(u"clip_btnFor"_s), Qt::LeftButton);

        QVERIFY(f.check(u"clip_chkUse"_s)->isChecked());
        QVERIFY(f.group()->isEnabled());
        QCOMPARE(f.edit(u"clip_edtRecCount"_s)->text(), u"10"_s);
        QCOMPARE(f.edit(u"clip_edtRecSize"_s)->text(), u"48"_s);
        for (const QString &name : {u"clip_chkRecText"_s, u"clip_chkRecBitmap"_s, u"clip_chkRecLength"_s})
            QVERIFY2(f.check(name)->isChecked(), qPrintable(name));
        QCOMPARE(f.services.historyCleared, 0);

        hv::Settings settings = before;
        // No pageHidden comes first, so takeOver must deliver the reset values while the page is
        // still the visible one.
        f.page.takeOver(settings);
        QCOMPARE(clipValues(settings), (QList<int>{1, 10, 48, 1, 1, 1}));
    }

    // Delete clears the clock's history when pressed, even with recording off.
    void deleteClearsTheHistoryAtOnce()
    {
        ClipFixture f;
        f.page.load(stored(0, 10, 48, 1, 1, 1));
        QTest::mouseClick(f.control<QPushButton>(u"clip_btnDel"_s), Qt::LeftButton);
        QCOMPARE(f.services.historyCleared, 1);
        // The second press counts again, so the button works more than once, and neither press
        // waits for takeOver.
        QTest::mouseClick(f.control<QPushButton>(u"clip_btnDel"_s), Qt::LeftButton);
        QCOMPARE(f.services.historyCleared, 2);
        QVERIFY(!f.check(u"clip_chkUse"_s)->isChecked());
    }

    void takeOver_data()
    {
        QTest::addColumn<QList<int>>("loaded"); // use, count, size, text, bitmap, length
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("as loaded") << QList<int>{1, 25, 64, 1, 0, 1} << true << QList<int>{1, 25, 64, 1, 0, 1};
        QTest::newRow("group disabled keeps its values")
            << QList<int>{0, 7, 200, 0, 1, 0} << true << QList<int>{0, 7, 200, 0, 1, 0};
        // The working copies hold 150 and 8 after load; filling the edits clamps them to 100 and
        // 16, and takeOver returns those.
        QTest::newRow("out of range, clamped by the edits")
            << QList<int>{1, 150, 8, 1, 1, 1} << true << QList<int>{1, 100, 16, 1, 1, 1};
        // Without pageShown the edits are still empty, so count and size come out as 10 and 48
        // instead of the loaded 25 and 64. The check boxes are set by load and keep their loaded
        // values.
        QTest::newRow("edits never filled: 10 and 48")
            << QList<int>{1, 25, 64, 0, 0, 0} << false << QList<int>{1, 10, 48, 0, 0, 0};
    }

    void takeOver()
    {
        QFETCH(QList<int>, loaded);
        QFETCH(bool, shown);
        QFETCH(QList<int>, expected);

        ClipFixture f;
        f.page.load(stored(loaded[0], loaded[1], loaded[2], loaded[3], loaded[4], loaded[5]));
        if (shown)
            f.page.pageShown();
        // No row expects a 9, so a field that takeOver left unwritten would stand out.
        hv::Settings settings = stored(9, 9, 9, 9, 9, 9);
        f.page.takeOver(settings);
        QCOMPARE(clipValues(settings), expected);
    }

    // The working copies carry the edits across a page switch; the edits are refilled from them.
    void workingCopiesRoundTrip()
    {
        ClipFixture f;
        f.page.load(stored(1, 25, 64, 1, 1, 1));
        // After load alone the numbers exist only in the working copies.
        QVERIFY(f.edit(u"clip_edtRecCount"_s)->text().isEmpty());
        f.page.pageShown();
        QCOMPARE(f.edit(u"clip_edtRecCount"_s)->text(), u"25"_s);
        QCOMPARE(f.edit(u"clip_edtRecSize"_s)->text(), u"64"_s);

        f.edit(u"clip_edtRecCount"_s)->setText(u"30"_s);
        f.edit(u"clip_edtRecSize"_s)->setText(u"100"_s);
        f.page.pageHidden();
        // This text arrives after pageHidden has stored 30 and 100, so the next pageShown must
        // overwrite it. As 77 is valid in both edits, clamping cannot be what removes it.
        f.edit(u"clip_edtRecCount"_s)->setText(u"77"_s);
        f.edit(u"clip_edtRecSize"_s)->setText(u"77"_s);
        f.page.pageShown();
        QCOMPARE(f.edit(u"clip_edtRecCount"_s)->text(), u"30"_s);
        QCOMPARE(f.edit(u"clip_edtRecSize"_s)->text(), u"100"_s);

        // A new opening starts from the settings again.
        f.page.load(stored(1, 5, 20, 1, 1, 1));
        // The new load replaced the stored 30 and 100, so nothing from the earlier round may come
        // back.
        f.page.pageShown();
        QCOMPARE(f.edit(u"clip_edtRecCount"_s)->text(), u"5"_s);
        QCOMPARE(f.edit(u"clip_edtRecSize"_s)->text(), u"20"_s);
    }
};

// Creates the QApplication that the widgets need before the test slots run.
QTEST_MAIN(TestOptionsClipPage)
#include "tst_options_clippage.moc"

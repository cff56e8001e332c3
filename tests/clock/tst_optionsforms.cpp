/*
 * Checks how option pages turn Settings into form values and back, and the text lines and timer
 * rows shown beside them. Most page tests follow one path: formValues() fills a FormValues from a
 * page table and Settings, the test edits its maps as a user would edit the controls, and
 * takeOverCustomPage() or takeOverForm() writes the result into Settings. disabledControls() works
 * on the form values, so it can be asked before anything is taken over. The remaining tests cover
 * edit ranges, clock time with an offset, timer records and lines composed with a language table.
 */
#include "clock/core/face/clocktick.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/optionsforms.h"
#include "clock/core/options/optionslines.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "clock/core/settings/settings.h"
#include "common/inidocument.h"

#include <QTest>

using namespace hv;

class TestOptionsForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Settings shown on the custom page and taken back unchanged come back as they were.
    void customPageRoundTrip()
    {
        // The result is taken over into a default Settings and compared as a whole. A field set
        // here must therefore be one the custom page carries; any other would stay at its default
        // in back and fail the comparison.
        Settings settings;
        settings.popMoveCount = 4;
        settings.popMoveLeft = 300;
        settings.timeDiffeHr = -5;
        settings.tmrLimitCheck2 = 1;
        settings.tmrLimitEndMn2 = 45;
        // The check has to be on for the 128 below to survive, since a slider whose check is off
        // goes back to its start value at OK.
        settings.transOptCheck = 1;
        settings.transOptCount = 128;
        settings.countDrawPos = 3;
        settings.handsSmooth = 1;
        Settings back;
        takeOverCustomPage(formValues(customPageTable(), settings), back);
        QCOMPARE(back, settings);
    }

    // An edit that holds no number at OK gives the key's own fallback.
    void editFallbacks_data()
    {
        QTest::addColumn<QString>("edit");
        // A pointer to member lets one test body set and read a different Settings field for each
        // row.
        QTest::addColumn<int Settings::*>("field");
        QTest::addColumn<int>("fallback");
        QTest::newRow("sound") << "cus_edtSound" << &Settings::soundTillSecond << 30;
        QTest::newRow("other") << "cus_edtOther" << &Settings::otherTillSecond << 5;
        QTest::newRow("end 1") << "cus_edtEndHr1" << &Settings::tmrLimitEndHr1 << 6;
        QTest::newRow("open 2") << "cus_edtOpenHr2" << &Settings::tmrLimitOpenHr2 << 12;
        QTest::newRow("end 2") << "cus_edtEndHr2" << &Settings::tmrLimitEndHr2 << 18;
        QTest::newRow("sleep") << "cus_edtSleep" << &Settings::sleepMinute << 60;
        QTest::newRow("snooze") << "cus_edtSnooze" << &Settings::snoozeMinutes << 5;
        QTest::newRow("left") << "cus_edtLeft" << &Settings::popMoveLeft << 0;
        QTest::newRow("minutes") << "cus_edtTimeMn" << &Settings::timeDiffeMn << 0;
    }
    void editFallbacks()
    {
        QFETCH(QString, edit);
        QFETCH(int Settings::*, field);
        QFETCH(int, fallback);
        Settings settings;
        // 7 is none of the fallbacks in the rows, so a field that was merely left alone can't pass
        // for one that got its fallback.
        settings.*field = 7;
        FormValues values = formValues(customPageTable(), settings);
        // Without this check a misspelt name would go unnoticed at first, because operator[] below
        // inserts a missing key.
        QVERIFY(values.texts.contains(edit));
        values.texts[edit] = QStringLiteral("x");
        takeOverCustomPage(values, settings);
        QCOMPARE(settings.*field, fallback);
    }

    void radioButtons()
    {
        Settings settings;
        settings.popMoveCount = 9; // out of range: the first button
        FormValues values = formValues(customPageTable(), settings);
        QVERIFY(values.checks.value(QStringLiteral("cus_rdoMove1")));
        QVERIFY(!values.checks.value(QStringLiteral("cus_rdoMove5")));
        // The edit for the left position is usable just with the fifth button, the one for
        // popMoveCount 4.
        QVERIFY(disabledControls(customPageTable(), values).contains(QStringLiteral("cus_edtLeft")));

        // FormValues is plain data and has no exclusive button group, so the old button must be
        // cleared by hand when another is set.
        values.checks[QStringLiteral("cus_rdoMove1")] = false;
        values.checks[QStringLiteral("cus_rdoMove5")] = true;
        // The settings still hold 9 at this point; the answer comes from the changed form values
        // alone.
        QVERIFY(!disabledControls(customPageTable(), values).contains(QStringLiteral("cus_edtLeft")));
        takeOverCustomPage(values, settings);
        // Buttons are numbered from 1 and stored codes from 0, so cus_rdoMove5 gives 4.
        QCOMPARE(settings.popMoveCount, 4);

        values.checks[QStringLiteral("cus_rdoMove5")] = false; // none checked
        takeOverCustomPage(values, settings);
        QCOMPARE(settings.popMoveCount, 0);
    }

    void moveWindowRule_data()
    {
        QTest::addColumn<int>("moveCheck");
        QTest::addColumn<bool>("byBody");
        QTest::addColumn<int>("expected");
        // The check switches between 1 and 2 when the window is movable. A locked window, 0, stays
        // locked whatever the check says.
        QTest::newRow("movable, body on") << 1 << true << 2;
        QTest::newRow("body, off") << 2 << false << 1;
        QTest::newRow("locked, on") << 0 << true << 0;
        QTest::newRow("locked, off") << 0 << false << 0;
        QTest::newRow("body, stays on") << 2 << true << 2;
    }
    void moveWindowRule()
    {
        QFETCH(int, moveCheck);
        QFETCH(bool, byBody);
        QFETCH(int, expected);
        Settings settings;
        settings.frmMoveCheck = moveCheck;
        FormValues values = formValues(customPageTable(), settings);
        values.checks[QStringLiteral("cus_chkMove")] = byBody;
        takeOverCustomPage(values, settings);
        // This field follows the check in every row, also for a locked window, where frmMoveCheck
        // stays 0.
        QCOMPARE(settings.frmMoveWindow, byBody ? 1 : 0);
        QCOMPARE(settings.frmMoveCheck, expected);
    }

    // Sliders show the stored value only while their check is on; off, OK stores the start.
    void sliders()
    {
        Settings settings;
        // Both checks start off while the stored values, 200, -40 and 100, differ from the slider
        // starts, so the values written at OK show that the stored ones were dropped.
        settings.baseColorCheck = 0;
        settings.baseColorHLS_H = 200;
        settings.baseColorHLS_S = -40;
        settings.transMainCheck = 0;
        settings.transMainCount = 100;
        // Arguments are evaluated before the call, so the form is filled from the old settings
        // before the same object is written to.
        takeOverForm(skinColourTable(), formValues(skinColourTable(), settings), settings);
        QCOMPARE(settings.baseColorHLS_H, 0);
        QCOMPARE(settings.baseColorHLS_S, 0);
        takeOverCustomPage(formValues(customPageTable(), settings), settings);
        QCOMPARE(settings.transMainCount, 255);

        // With the check on, the stored hue reaches the slider and the gray check can be used. The
        // hue is set again because the take-over above reset it to 0.
        settings.baseColorCheck = 1;
        settings.baseColorHLS_H = 200;
        const FormValues shown = formValues(skinColourTable(), settings);
        QCOMPARE(shown.positions.value(QStringLiteral("skin_scrMainH")), 200);
        QVERIFY(!disabledControls(skinColourTable(), shown).contains(QStringLiteral("skin_chkGray")));
    }

    void placeRanges()
    {
        // Rows are picked by index, so this test depends on the order of the table: 0 is the left
        // position and 4 the hours. The largest left is the screen minus the window, 1920 - 170 =
        // 1750.
        const EditRow &left = customPageTable().edits[0];
        const EditRange range = editRange(left, QSize(1920, 1080), QSize(170, 85));
        QCOMPARE(range.minimum, 0);
        QCOMPARE(range.maximum, 1750);
        const EditRange hours = editRange(customPageTable().edits[4], {}, {});
        QCOMPARE(hours.minimum, -23);
        QCOMPARE(hours.maximum, 23);
    }

    void differenceTime_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("seconds carry") << QTime(10, 59, 45) << 0 << 0 << 30 << QTime(11, 0, 15);
        // 5 - 23 = -18 hours, and one day added gives 6:00. The result is a time of day without a
        // date, so the day before is lost.
        QTest::newRow("no day change") << QTime(5, 0, 0) << -23 << 0 << 0 << QTime(6, 0, 0);
        QTest::newRow("borrow down") << QTime(0, 0, 0) << 0 << -59 << -59 << QTime(23, 0, 1);
        // 23:59:59 twice is 47:59:58; less one day that is 23:59:58.
        QTest::newRow("past midnight") << QTime(23, 59, 59) << 23 << 59 << 59 << QTime(23, 59, 58);
    }
    void differenceTime()
    {
        QFETCH(QTime, now);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QTime, expected);
        // The hv:: is needed in spite of the using directive: inside this class the plain name
        // finds the test slot itself.
        QCOMPARE(hv::differenceTime(now, hours, minutes, seconds), expected);
    }

    // A language file without the names of time bases and actions, or with names that do not
    // begin as they must, still gives every record back unchanged at OK.
    void timerNamesFromAnyLanguageReadBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no names") << QByteArray();
        QTest::newRow("names without their codes")
            << QByteArray("[opt]\r\nlangOptStandardTimerSort2=Laufzeit\r\nlangOptAllTimerFormat41=Befehl\r\n");
    }
    void timerNamesFromAnyLanguageReadBack()
    {
        QFETCH(QByteArray, file);
        const LanguageTable language = LanguageTable::read(IniDocument::parse(file));
        // The sixth field, 2, is the time base and the seventh, 41, the action. The second row's
        // language file names exactly these two codes, with texts that don't contain them.
        const QString line = u"1111100_0_09_05_05_2_41_01_0004_0047_0000_true"_qs;
        const TimerRow row = rowFromLine(TimerPageKind::Standard, line, language);
        // std::get throws if the result holds something other than a line, so a refused row ends
        // the test as well.
        QCOMPARE(std::get<QString>(lineFromRow(TimerPageKind::Standard, row)), line);
        // The codes must be readable from the displayed cells, row.at(1) and row.at(4), since the
        // row is what gets turned back into a record.
        QCOMPARE(timeBaseFromName(row.at(1)), QChar(u'2'));
        QCOMPARE(actionFromName(row.at(4)), u"41"_qs);
    }

    void composedLines()
    {
        IniDocument ini;
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptStartingHvTitle"), QStringLiteral("Clock:"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptStartingHvHour"), QStringLiteral("h"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptStartingHvMinute"), QStringLiteral("m"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptStartingHvSecond"), QStringLiteral("s"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptDifferenceHour"), QStringLiteral("時"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptDifferenceMinute"), QStringLiteral("分"));
        ini.writeString(QStringLiteral("opt"), QStringLiteral("langOptDifferenceSecond"), QStringLiteral("秒"));
        const LanguageTable language = LanguageTable::read(ini);
        // Hours are not carried into days and may take three digits, while minutes and seconds are
        // padded to two.
        QCOMPARE(clockRunTimeLine(language, ElapsedTime::fromSeconds(100 * 3600 + 5 * 60 + 7)),
                 QStringLiteral("Clock: 100h 05m 07s"));
        // The hour is not padded here either, and two spaces follow the label.
        QCOMPARE(differenceLine(language, QStringLiteral("Now"), QTime(9, 5, 3)), QStringLiteral("Now  9時 05分 03秒"));
    }
};

QTEST_APPLESS_MAIN(TestOptionsForms)
#include "tst_optionsforms.moc"

/*
 * Feeds the timer engine moments from a scripted clock instead of waiting for real time, and
 * checks what it queues, starts and holds back. A fixture bundles the lists, settings, actions and
 * engine; a test fills a list with fixed-position record lines and then ticks at moments of its
 * own choosing. The tick's outcome names the entries queued, the entry started and whether the
 * active windows blocked it. The engine keeps state between ticks, such as the second last
 * scanned, the waiting queue and the alarm in progress, so the order of ticks matters and a test
 * that ticks builds a fixture of its own.
 */
#include "timerfixture.h"

#include "clock/core/timers/queueentry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::AlarmState;

// Lets an alarm kind travel as a test data column, which addColumn() and QFETCH hand over by
// metatype.
Q_DECLARE_METATYPE(hv::AlarmKind)

namespace {

// The test tables carry the list as a plain int, so rows write int(Standard) and setList() takes
// an int.
enum List { Standard, Periodical, Schedule };

QDateTime at(const QString &text)
{
    // fromString() wants the whole text to fit its format, so the form with milliseconds is tried
    // first and the plain one is the fallback: "12:00:00.200" takes the first, "12:00:00" the
    // second. A text that fits neither gives an invalid time.
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss.zzz"_s).isValid()
        ? QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss.zzz"_s)
        : QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss"_s);
}

QString text(const QDateTime &time)
{
    // Milliseconds are dropped. The rows of firesAt_data() start on whole seconds and step by
    // whole seconds, so nothing is lost in their comparison.
    return time.toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

void setList(hv::TimerLists &lists, int list, const QStringList &lines)
{
    // The position of a line in the list given here is the number in its queue entry: the second
    // standard line queues as "tr0001".
    switch (list) {
    case Standard: lists.setStandard(lines); break;
    case Periodical: lists.setPeriodical(lines); break;
    default: lists.setSchedule(lines); break;
    }
}

// The times at which entries are queued, one per entry, ticking every `step` seconds.
QStringList queuedTimes(TimerFixture &f, const QDateTime &from, const QDateTime &to, int step)
{
    QStringList times;
    for (QDateTime t = from; t <= to; t = t.addSecs(step)) {
        // The tick stands in the loop's initialiser so that it runs once per moment; the engine
        // changes with every tick, and asking again in the condition would find the second already
        // scanned. The size then counts down, giving one time per queued entry: a repeat count of
        // 3 appends the same time three times.
        for (qsizetype i = f.engine.timer2_Timer(f.inputAt(t), f.lists).queued.size(); i > 0; --i)
            times.append(text(t));
    }
    return times;
}

// One record per list that is due at 12:00:00 on 14 December 2026: a 24-hour time for any weekday,
// a period of 60 minutes from 12:00 to 13:00, and a full date. Tests put them beside other records
// to see which ones fire at noon.
const QString noonStandard = u"1111111_0_12_00_00_0_00_01_0000_0043_0000_"_s;
const QString noonPeriodical = u"1111111_0_12_00_13_00_0060_00_01_0000_0049_0000_"_s;
const QString noonSchedule = u"1_0_2026_12_14_12_00_00_00_01_0000_0046_0000_"_s;

} // namespace

class TestTimerEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firesAt_data();
    void firesAt();
    void oneMomentInListOrder();
    void firesOncePerSecondAndAgainWhenTheClockIsSetBack();
    void firstTickScansEvenAtSecondZero();
    void alarmsStartOneAfterAnother_data();
    void alarmsStartOneAfterAnother();
    void okStartsTheNextAlarmAtTheNextTick();
    void activeWindows_data();
    void activeWindows();
    void outsideTheActiveWindowsNothingRuns();
    void quarterTicks();
    void damagedRecords_data();
    void damagedRecords();
};

// 14 December 2026 is a Monday and the weekday mask begins with Sunday, so "0100001" means Monday
// and Saturday: it fires on the 14th and stays silent on Tuesday the 15th.
void TestTimerEngine::firesAt_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("from"); // the program starts here
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("step"); // seconds between ticks
    QTest::addColumn<QStringList>("expected");

    // Time base 1 compares the hour within half a day, so 3:15 is met at 03:15 and again at 15:15.
    QTest::newRow("12-hour base fires twice a day")
        << int(Standard) << u"1111111_0_03_15_00_1_00_01_0000_0043_0000_"_s << u"2026-12-14 00:00:00"_s
        << u"2026-12-14 23:59:59"_s << 1 << QStringList{u"2026-12-14 03:15:00"_s, u"2026-12-14 15:15:00"_s};
    QTest::newRow("weekday mask, a chosen day")
        << int(Standard) << u"0100001_0_12_00_00_0_00_01_0000_0043_0000_"_s << u"2026-12-14 11:59:58"_s
        << u"2026-12-14 12:00:02"_s << 1 << QStringList{u"2026-12-14 12:00:00"_s};
    QTest::newRow("weekday mask, another day") << int(Standard) << u"0100001_0_12_00_00_0_00_01_0000_0043_0000_"_s
                                               << u"2026-12-15 11:59:58"_s << u"2026-12-15 12:00:02"_s << 1
                                               << QStringList();
    // Time base 2 counts from the start of the program, here 09:00, so ten minutes fall at 09:10.
    // The span runs past 09:10 of the next day to show that the run time does not wrap after 24
    // hours.
    QTest::newRow("elapsed base fires once in a run")
        << int(Standard) << u"1111111_0_00_10_00_2_00_01_0000_0043_0000_"_s << u"2026-12-14 09:00:00"_s
        << u"2026-12-15 09:15:00"_s << 1 << QStringList{u"2026-12-14 09:10:00"_s};
    // Time base 3 goes by the machine's uptime. The expected 09:00:30 for a record of 1:00:30
    // rests on the fixture's uptime being one hour when its clock starts.
    QTest::newRow("uptime base") << int(Standard) << u"1111111_0_01_00_30_3_00_01_0000_0043_0000_"_s
                                 << u"2026-12-14 09:00:00"_s << u"2026-12-14 09:10:00"_s << 1
                                 << QStringList{u"2026-12-14 09:00:30"_s};
    QTest::newRow("repeat count 3 queues three entries")
        << int(Standard) << u"1111111_1_12_00_00_0_00_03_0000_0043_0000_"_s << u"2026-12-14 11:59:58"_s
        << u"2026-12-14 12:00:02"_s << 1
        << QStringList{u"2026-12-14 12:00:00"_s, u"2026-12-14 12:00:00"_s, u"2026-12-14 12:00:00"_s};
    // The window runs from 22:00 to 02:00 and the mask names Monday alone. The weekday is taken
    // from the moment itself, not from the evening the window opened: Sunday 22:00 to 23:30 is
    // silent, Monday 00:00 to 02:00 fires, and so does Monday from 22:00, while Tuesday after
    // midnight is silent again.
    QTest::newRow("periodical across midnight, weekday of the present moment")
        << int(Periodical) << u"0100000_0_22_00_02_00_0030_00_01_0000_0049_0000_"_s << u"2026-12-13 20:00:00"_s
        << u"2026-12-15 04:00:00"_s << 60
        << QStringList{u"2026-12-14 00:00:00"_s, u"2026-12-14 00:30:00"_s, u"2026-12-14 01:00:00"_s,
                       u"2026-12-14 01:30:00"_s, u"2026-12-14 02:00:00"_s, u"2026-12-14 22:00:00"_s,
                       u"2026-12-14 22:30:00"_s, u"2026-12-14 23:00:00"_s, u"2026-12-14 23:30:00"_s};
    QTest::newRow("periodical hourly, end included")
        << int(Periodical) << u"1111111_0_09_00_17_00_0060_00_01_0000_0049_0000_"_s << u"2026-12-14 00:00:00"_s
        << u"2026-12-14 23:59:00"_s << 60
        << QStringList{u"2026-12-14 09:00:00"_s, u"2026-12-14 10:00:00"_s, u"2026-12-14 11:00:00"_s,
                       u"2026-12-14 12:00:00"_s, u"2026-12-14 13:00:00"_s, u"2026-12-14 14:00:00"_s,
                       u"2026-12-14 15:00:00"_s, u"2026-12-14 16:00:00"_s, u"2026-12-14 17:00:00"_s};
    // With start and end both 06:00 the window covers the day, and the period of 360 minutes also
    // reaches the moments before 06:00, so 00:00 is expected as well.
    QTest::newRow("periodical, start equal to end is the whole day")
        << int(Periodical) << u"1111111_0_06_00_06_00_0360_00_01_0000_0049_0000_"_s << u"2026-12-14 00:00:00"_s
        << u"2026-12-14 23:59:00"_s << 60
        << QStringList{u"2026-12-14 00:00:00"_s, u"2026-12-14 06:00:00"_s, u"2026-12-14 12:00:00"_s,
                       u"2026-12-14 18:00:00"_s};
    // Ticks come every second here, so the minute 12:00 is seen sixty times and must still queue
    // one entry.
    QTest::newRow("periodical, a minute seen by several ticks fires once")
        << int(Periodical) << noonPeriodical << u"2026-12-14 11:59:00"_s << u"2026-12-14 12:01:00"_s << 1
        << QStringList{u"2026-12-14 12:00:00"_s};
    QTest::newRow("schedule") << int(Schedule) << noonSchedule << u"2026-12-14 11:59:50"_s << u"2026-12-14 12:00:10"_s
                              << 1 << QStringList{u"2026-12-14 12:00:00"_s};
    QTest::newRow("schedule, another day") << int(Schedule) << noonSchedule << u"2026-12-15 11:59:50"_s
                                           << u"2026-12-15 12:00:10"_s << 1 << QStringList();
    QTest::newRow("schedule, not enabled")
        << int(Schedule) << u"0_0_2026_12_14_12_00_00_00_01_0000_0046_0000_"_s << u"2026-12-14 11:59:50"_s
        << u"2026-12-14 12:00:10"_s << 1 << QStringList();

    // Neither a mask of all zeros nor one of all twos may match a weekday. The periodical record
    // is due every minute of the day and is ticked from Sunday to Saturday, so a match on a single
    // weekday would show.
    const QString week = u"2026-12-13 00:00:00"_s;
    const QString weekEnd = u"2026-12-19 23:59:00"_s;
    for (const QString &mask : {u"0000000"_s, u"2222222"_s}) {
        QTest::addRow("standard, mask %s", qPrintable(mask))
            << int(Standard) << mask + u"_0_12_00_00_0_00_01_0000_0043_0000_"_s << u"2026-12-14 11:59:58"_s
            << u"2026-12-14 12:00:02"_s << 1 << QStringList();
        QTest::addRow("periodical, mask %s", qPrintable(mask))
            << int(Periodical) << mask + u"_0_00_00_00_00_0001_00_01_0000_0049_0000_"_s << week << weekEnd << 60
            << QStringList();
    }
    // The character between the separators is itself "_", the code the timer page writes for a
    // time base without a name. The rest of the record is due at noon, so the time base alone
    // keeps it silent.
    QTest::newRow("time base '_' never fires") << int(Standard) << u"1111111_0_12_00_00___00_01_0000_0043_0000_"_s
                                               << u"2026-12-14 11:59:50"_s << u"2026-12-14 12:00:10"_s << 1
                                               << QStringList();
}

void TestTimerEngine::firesAt()
{
    QFETCH(int, list);
    QFETCH(QString, record);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, step);
    QFETCH(QStringList, expected);
    // The fixture's clock starts at the first tick of the span, which fixes the zero point of the
    // elapsed time base.
    TimerFixture f(at(from));
    setList(f.lists, list, {record});
    QCOMPARE(queuedTimes(f, at(from), at(to), step), expected);
}

void TestTimerEngine::oneMomentInListOrder()
{
    TimerFixture f(at(u"2026-12-14 11:59:59"_s));
    const QString early = u"1111111_0_11_00_00_0_00_01_0000_0043_0000_"_s;
    f.lists.setStandard({early, noonStandard, noonStandard});
    f.lists.setSchedule({noonSchedule});
    // The first periodical record opens at 11:30 with a period of 60 minutes, so it is due at
    // 11:30 and 12:30 but not at noon. Together with the standard record for 11:00 it pushes the
    // noon records to index 1, which shows that an entry carries its place in the list and not its
    // place among those that fired.
    f.lists.setPeriodical({u"1111111_0_11_30_13_00_0060_00_01_0000_0049_0000_"_s, noonPeriodical});
    f.tick(at(u"2026-12-14 11:59:59.750"_s));
    const QStringList queued = f.tick(at(u"2026-12-14 12:00:00.000"_s)).queued;
    QStringList heads;
    for (const QString &entry : queued)
        heads.append(entry.left(6));
    // Standard before schedule before periodical; list order inside each list.
    QCOMPARE(heads, (QStringList{u"tr0001"_s, u"tr0002"_s, u"ts0000"_s, u"tp0001"_s}));
}

void TestTimerEngine::firesOncePerSecondAndAgainWhenTheClockIsSetBack()
{
    TimerFixture f(at(u"2026-12-14 06:00:00"_s));
    f.lists.setStandard({u"1111111_0_07_00_00_0_00_01_0000_0043_0000_"_s});
    QStringList times;
    // Ticks a quarter second apart from the given moment and notes the time of each tick that
    // queued something. Both calls share one fixture, so the second begins with what the engine
    // remembers from the first.
    const auto run = [&](const QString &from, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            const QDateTime t = at(from).addMSecs(250 * i);
            if (!f.tick(t).queued.isEmpty())
                times.append(t.toString(u"HH:mm:ss.zzz"_s));
        }
    };
    // Twenty ticks reach 07:00:02.850. Four of them fall within 07:00:00, at .100, .350, .600 and
    // .850, and the first of the four is the one that queues.
    run(u"2026-12-14 06:59:58.100"_s, 20);
    run(u"2026-12-14 06:59:59.100"_s, 8); // set back by four seconds
    QCOMPARE(times, (QStringList{u"07:00:00.100"_s, u"07:00:00.100"_s}));
}

// A clock started within the second a record is due still fires it: no second counts as
// scanned before the first tick.
void TestTimerEngine::firstTickScansEvenAtSecondZero()
{
    TimerFixture f(at(u"2026-12-14 11:59:30"_s));
    f.lists.setStandard({noonStandard});
    QCOMPARE(f.tick(at(u"2026-12-14 12:00:00.200"_s)).queued.size(), 1);
}

void TestTimerEngine::alarmsStartOneAfterAnother_data()
{
    using enum hv::AlarmKind;
    QTest::addColumn<hv::AlarmKind>("kind");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("mediaChecks");
    QTest::addColumn<QList<int>>("startTicks"); // the quarter ticks at which the three entries start

    // A message holds later alarms for its limit: otherTillSecond 10 gives 39 ticks, so the next
    // one starts ten seconds later.
    QTest::newRow("message") << Message << 39 << 0 << QList<int>{0, 40, 80};
    // The number of media checks, not the limit, ends these: three checks keep the next entry back
    // until tick 4, two until tick 3.
    QTest::newRow("media until it has played") << Media << 180'000 << 3 << QList<int>{0, 4, 8};
    QTest::newRow("media with message") << MediaWithMessage << 180'000 << 2 << QList<int>{0, 3, 6};
    // Even when nothing holds the engine, a tick starts one entry at most, so three entries need
    // ticks 0, 1 and 2.
    QTest::newRow("nothing held") << None << 0 << 0 << QList<int>{0, 1, 2};
    QTest::newRow("test playback holds nothing") << TestPlayback << 0 << 0 << QList<int>{0, 1, 2};
}

void TestTimerEngine::alarmsStartOneAfterAnother()
{
    QFETCH(hv::AlarmKind, kind);
    QFETCH(int, limit);
    QFETCH(int, mediaChecks);
    QFETCH(QList<int>, startTicks);
    TimerFixture f(at(u"2026-12-14 11:00:00"_s));
    // One record with a repeat count of 3 supplies the three entries, so they are equal texts and
    // wait in the queue from tick 0 on.
    f.lists.setStandard({u"1111111_1_12_00_00_0_00_03_0000_0043_0000_"_s});
    f.actions.onPerform = AlarmState{kind, limit, 0};
    f.actions.mediaChecksToEnd = mediaChecks;
    QList<int> started;
    // 120 ticks are thirty seconds, enough for the latest start expected, at tick 80, and for a
    // further start to show if there were one.
    for (int i = 0; i < 120; ++i) {
        if (!f.tick(at(u"2026-12-14 12:00:00"_s).addMSecs(250 * i)).started.isEmpty())
            started.append(i);
    }
    QCOMPARE(started, startTicks);
    QCOMPARE(f.actions.performed,
             QStringList(3, u"tr0000100000000037000012000000000000"_s));
    // Each entry was prepared just before it was performed.
    QCOMPARE(f.actions.calls.filter(u"prepare"_s).size(), 3);
    QVERIFY(f.actions.calls.first().startsWith(u"prepare tr0000"_s));
}

void TestTimerEngine::okStartsTheNextAlarmAtTheNextTick()
{
    TimerFixture f(at(u"2026-12-14 11:00:00"_s));
    f.lists.setStandard({u"1111111_1_12_00_00_0_00_02_0000_0043_0000_"_s});
    // The limit of 239 ticks is far beyond the few ticks of this test, so the second entry can
    // start at tick 6 because of the release and not because the time ran out.
    f.actions.onPerform = AlarmState{hv::AlarmKind::Message, 239, 0};
    const QDateTime noon = at(u"2026-12-14 12:00:00"_s);
    QVERIFY(!f.tick(noon).started.isEmpty());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(f.tick(noon.addMSecs(250 * i)).started.isEmpty());
    // The third number counts the ticks since the alarm started: five quarter ticks have passed,
    // so it stands at 5.
    QCOMPARE(f.engine.alarmState(), (AlarmState{hv::AlarmKind::Message, 239, 5}));
    f.engine.alarmState().release(); // the message window's OK
    QVERIFY(!f.tick(noon.addMSecs(1500)).started.isEmpty());
    // With nothing left waiting, the message releases the engine at the next tick.
    QVERIFY(f.engine.needsQuarterTicks());
    f.tick(noon.addMSecs(1750));
    QCOMPARE(f.engine.alarmState(), AlarmState());
    QVERIFY(!f.engine.needsQuarterTicks());
}

void TestTimerEngine::activeWindows_data()
{
    QTest::addColumn<QList<int>>("limits"); // check1, open1 h, m, end1 h, m, check2, open2 h, m, end2 h, m
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("allowed");

    // An end before the start means a window across midnight, here open from 08:00 to 06:00 and
    // closed between. The end minute still belongs to it: 06:00 is allowed and 06:01 is not.
    const QList<int> acrossMidnight{1, 8, 0, 6, 0, 0, 12, 0, 18, 0};
    QTest::newRow("no window") << QList<int>{0, 8, 0, 6, 0, 0, 12, 0, 18, 0} << u"07:00"_s << true;
    QTest::newRow("08:00-06:00 at 07:00") << acrossMidnight << u"07:00"_s << false;
    QTest::newRow("08:00-06:00 at 08:00") << acrossMidnight << u"08:00"_s << true;
    QTest::newRow("08:00-06:00 at 23:59") << acrossMidnight << u"23:59"_s << true;
    QTest::newRow("08:00-06:00 at 06:00") << acrossMidnight << u"06:00"_s << true;
    QTest::newRow("08:00-06:00 at 06:01") << acrossMidnight << u"06:01"_s << false;
    QTest::newRow("09:30-17:15 at 17:15") << QList<int>{1, 9, 30, 17, 15, 0, 0, 0, 0, 0} << u"17:15"_s << true;
    QTest::newRow("09:30-17:15 at 09:29") << QList<int>{1, 9, 30, 17, 15, 0, 0, 0, 0, 0} << u"09:29"_s << false;
    // The first number is 0, so the times of window 1 count for nothing: 12:00 is allowed by
    // window 2 alone. With both check numbers 0, as in the first row, there is no restriction.
    QTest::newRow("window 2 only, inside") << QList<int>{0, 8, 0, 6, 0, 1, 12, 0, 18, 0} << u"12:00"_s << true;
    QTest::newRow("window 2 only, outside") << QList<int>{0, 8, 0, 6, 0, 1, 12, 0, 18, 0} << u"07:00"_s << false;
    // One open window is enough. 02:30 lies outside 01:00 to 02:00 but inside 22:00 to 03:00.
    QTest::newRow("both, inside the second") << QList<int>{1, 1, 0, 2, 0, 1, 22, 0, 3, 0} << u"02:30"_s << true;
    QTest::newRow("both, inside neither") << QList<int>{1, 1, 0, 2, 0, 1, 22, 0, 3, 0} << u"03:01"_s << false;
}

void TestTimerEngine::activeWindows()
{
    QFETCH(QList<int>, limits);
    QFETCH(QString, now);
    QFETCH(bool, allowed);
    hv::Settings s;
    // The order must match the ten numbers of a data row, since the loop below pairs them by
    // position. A setting moved here without its number would test other times than the row's name
    // says.
    int hv::Settings::*const fields[] = {&hv::Settings::tmrLimitCheck1,  &hv::Settings::tmrLimitOpenHr1,
                                         &hv::Settings::tmrLimitOpenMn1, &hv::Settings::tmrLimitEndHr1,
                                         &hv::Settings::tmrLimitEndMn1,  &hv::Settings::tmrLimitCheck2,
                                         &hv::Settings::tmrLimitOpenHr2, &hv::Settings::tmrLimitOpenMn2,
                                         &hv::Settings::tmrLimitEndHr2,  &hv::Settings::tmrLimitEndMn2};
    for (size_t i = 0; i < std::size(fields); ++i)
        s.*fields[i] = limits.at(qsizetype(i));
    const QTime time = QTime::fromString(now, u"HH:mm"_s);
    QCOMPARE(hv::ActiveWindows::fromSettings(s).allow(time.hour(), time.minute()), allowed);
}

void TestTimerEngine::outsideTheActiveWindowsNothingRuns()
{
    TimerFixture f(at(u"2026-12-14 06:59:00"_s));
    f.settings.tmrLimitCheck1 = 1;
    f.settings.tmrLimitOpenHr1 = 8;
    f.settings.tmrLimitEndHr1 = 6;
    f.lists.setStandard({u"1111111_0_07_00_00_0_00_01_0000_0043_0000_"_s});
    f.lists.setCountdown({u"1_0_0001_00_00_0000_0031_0000_"_s});
    f.engine.countdown().startCountdown(f.lists.firstCountdownRecord());
    const int remaining = f.engine.countdown().remainingSeconds();
    // The span crosses 07:00:00, when the standard record is due. Blocked ticks must neither queue
    // it nor take a second from the countdown, which stays in the state startCountdown() left it
    // in.
    for (QDateTime t = at(u"2026-12-14 06:59:00"_s); t < at(u"2026-12-14 07:59:59"_s); t = t.addMSecs(250))
        QVERIFY(f.tick(t).blocked);
    QCOMPARE(f.engine.countdown().remainingSeconds(), remaining);
    QCOMPARE(f.engine.countdown().countdownState(), hv::CountdownState::Started);
    QVERIFY(f.engine.alarmQueue().isEmpty());
    // The window opens: the countdown moves on.
    QVERIFY(!f.tick(at(u"2026-12-14 08:00:00"_s)).blocked);
    QCOMPARE(f.engine.countdown().countdownState(), hv::CountdownState::Running);
}

void TestTimerEngine::quarterTicks()
{
    TimerFixture f(at(u"2026-12-14 11:00:00"_s));
    f.lists.setStandard({u"1111111_1_12_00_00_0_00_02_0000_0043_0000_"_s});
    QVERIFY(!f.engine.needsQuarterTicks());
    f.actions.onPerform = AlarmState{hv::AlarmKind::Message, 3, 0};
    f.tick(at(u"2026-12-14 12:00:00"_s)); // one started, one waiting
    QVERIFY(f.engine.needsQuarterTicks());
    // With a limit of 3 the first entry gives way at the fourth tick after its start, so the
    // second one starts at the last tick of this loop and is the alarm in progress afterwards.
    for (int i = 1; i <= 4; ++i)
        f.tick(at(u"2026-12-14 12:00:00"_s).addMSecs(250 * i));
    QCOMPARE(f.actions.performed.size(), 2);
    QVERIFY(f.engine.needsQuarterTicks()); // the second still holds it
    f.engine.alarmState().release();
    QVERIFY(!f.engine.needsQuarterTicks());

    // A countdown needs quarter ticks on its own account, with no alarm held and none waiting;
    // pausing it ends the need.
    f.engine.countdown().startCountdown(u"1_0_0001_00_00_0000_0031_0000_"_s);
    QVERIFY(f.engine.needsQuarterTicks());
    f.engine.countdown().pauseClicked();
    QVERIFY(!f.engine.needsQuarterTicks());
}

// Every row aims at noon wherever its fields can still be read, so a record accepted in spite of
// its damage would show up in the count.
void TestTimerEngine::damagedRecords_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<int>("entries"); // what the damaged record queues at noon

    QTest::newRow("empty line") << int(Standard) << QString() << 0;
    QTest::newRow("short line") << int(Standard) << u"1111111_0_12"_s << 0;
    QTest::newRow("letter in the minute") << int(Standard) << u"1111111_0_12_0x_00_0_00_01_0000_0043_0000_"_s << 0;
    QTest::newRow("repeat count not a number") << int(Standard) << u"1111111_0_12_00_00_0_00_x1_0000_0043_0000_"_s << 0;
    QTest::newRow("repeat count 00") << int(Standard) << u"1111111_0_12_00_00_0_00_00_0000_0043_0000_"_s << 0;
    // The lengths and the position claim far more text than the three characters present. That
    // costs the entry part of its texts but not its firing, unlike damage in the time or the
    // repeat count.
    QTest::newRow("texts past the end still fire, cut")
        << int(Standard) << u"1111111_0_12_00_00_0_00_01_9999_9999_9999_abc"_s << 1;
    QTest::newRow("control characters") << int(Standard) << u"\x01\x02\x03\t\u00ff\uffff"_s << 0;
    QTest::newRow("very long line") << int(Standard) << QString(20'000, u'9') << 0;
    QTest::newRow("period 0") << int(Periodical) << u"1111111_0_12_00_13_00_0000_00_01_0000_0049_0000_"_s << 0;
    // The four characters "00-1" must be digits throughout; a sign among them makes the record
    // count for nothing.
    QTest::newRow("period not a number") << int(Periodical) << u"1111111_0_12_00_13_00_00-1_00_01_0000_0049_0000_"_s
                                         << 0;
    QTest::newRow("end hour cut off") << int(Periodical) << u"1111111_0_12_00_1"_s << 0;
    QTest::newRow("year not a number") << int(Schedule) << u"1_0_2O26_12_14_12_00_00_00_01_0000_0046_0000_"_s << 0;
    QTest::newRow("schedule short") << int(Schedule) << u"1_0_2026_12_14_12_00"_s << 0;
}

void TestTimerEngine::damagedRecords()
{
    QFETCH(int, list);
    QFETCH(QString, damaged);
    QFETCH(int, entries);
    const QString intact = list == Standard ? noonStandard : list == Periodical ? noonPeriodical : noonSchedule;
    const QString tag = list == Standard ? u"tr"_s : list == Periodical ? u"tp"_s : u"ts"_s;
    TimerFixture f(at(u"2026-12-14 11:59:00"_s));
    // The damaged line takes index 0 and the intact one index 1, so the numbers in the queued
    // entries tell which of the two fired.
    setList(f.lists, list, {damaged, intact});
    QStringList queued;
    for (QDateTime t = at(u"2026-12-14 11:59:58"_s); t <= at(u"2026-12-14 12:00:02"_s); t = t.addMSecs(250))
        queued += f.tick(t).queued;
    QCOMPARE(queued.filter(tag + u"0000"_s).size(), entries);
    // The record after it fires all the same.
    QCOMPARE(queued.filter(tag + u"0001"_s).size(), 1);
}

QTEST_GUILESS_MAIN(TestTimerEngine)
#include "tst_timerengine.moc"

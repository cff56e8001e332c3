/*
 * Checks how a clock counts its ticks and how long it waits for the next one, with no real timer
 * involved. A fake time source supplies both wall clock and uptime; a test moves it by hand and
 * then calls tick(), so the order of the two decides what is counted. tick() reports whether this
 * tick refreshed the reading and whether the sleep time is up, while the ClockTick keeps the
 * counters that are read afterwards. The delay tests skip the clock object and hand a millisecond
 * and its conditions straight to nextTickDelay.
 */
#include "clock/core/face/clocktick.h"
#include "clock/core/settings/settings.h"
#include "clock/core/face/tickpacing.h"
#include "skin/model/defaultskin.h"
#include "clock/platform/fake/faketimesource.h"

#include <QTest>

using hv::ClockTick;
using hv::ElapsedTime;

// Qt Test runs a slot once per row of the slot with the same name plus _data, so the columns added
// there must match the QFETCH names and types.
class TestClockTick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticksInSecond();
    void pacedTicksCountTheirPeriods();
    void nextTickDelay_data();
    void nextTickDelay();
    void pacingForFace_data();
    void pacingForFace();
    void uptimeAndRunTime();
    void sleepDecision_data();
    void sleepDecision();
    void sleepEndsTheClockAfterItsMinutes();
};

void TestClockTick::ticksInSecond()
{
    // The first tick lands 300 ms into a second; the second changes on the eighth tick.
    hv::FakeTimeSource time(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 5'000);
    ClockTick tick(time.uptimeMs());
    // 100 lies outside 0 to 59, so the first tick finds a new second whatever the time is.
    QCOMPARE(tick.lastSecond(), 100);

    QList<int> counts;
    QList<int> refreshedAt;
    for (int i = 0; i < 20; ++i) {
        if (tick.tick(time, hv::Settings()).refreshed)
            refreshedAt.append(i);
        counts.append(tick.tickInSecond());
        time.advance(100);
    }
    // Ticks 7 and 17 land on 9:05:03.000 and 9:05:04.000, where the count returns to 0. The first
    // second gets no further than 6, because counting starts at the first tick and not at the 300
    // ms already gone.
    QCOMPARE(counts, (QList<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
    // Counts 0 and 5 refresh, so a full second is refreshed twice: here at ticks 7 and 12.
    QCOMPARE(refreshedAt, (QList<int>{0, 5, 7, 12, 17}));
    QCOMPARE(tick.lastSecond(), 4);
}

void TestClockTick::pacedTicksCountTheirPeriods()
{
    // An idle clock ticks on the half seconds only; the reading still says which half it is.
    hv::FakeTimeSource time(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 0)), 5'000);
    ClockTick tick(time.uptimeMs() - 100);
    QList<int> counts;
    QList<bool> refreshed;
    for (int i = 0; i < 4; ++i) {
        refreshed.append(tick.tick(time, hv::Settings()).refreshed);
        counts.append(tick.tickInSecond());
        time.advance(500);
    }
    // 500 ms are five periods of 100 ms, so a single tick moves the count from 0 to 5.
    QCOMPARE(counts, (QList<int>{0, 5, 0, 5}));
    QCOMPARE(refreshed, (QList<bool>{true, true, true, true}));

    // A late tick that jumps over tick 5 still refreshes once for the second half.
    time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 10, 0)), 20'000);
    tick.tick(time, hv::Settings());
    for (int i = 1; i <= 3; ++i) {
        time.advance(100);
        QVERIFY(!tick.tick(time, hv::Settings()).refreshed);
    }
    // The count goes from 3 to 6 with no tick at 5; testing for exactly 5 would lose this refresh.
    time.advance(300);
    QVERIFY(tick.tick(time, hv::Settings()).refreshed);
    QCOMPARE(tick.tickInSecond(), 6);
    // Count 7 belongs to the half already refreshed, so nothing is due.
    time.advance(100);
    QVERIFY(!tick.tick(time, hv::Settings()).refreshed);
}

void TestClockTick::nextTickDelay_data()
{
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<bool>("everyTick");
    QTest::addColumn<bool>("secondHalfDiffers");
    QTest::addColumn<int>("delay");
    // Ticks fall 2 ms after each mark.
    QTest::newRow("busy, on time") << 302 << true << false << 100;
    // The wait aims at the mark, 402 - 307 = 95; a fixed 100 would carry the lateness along.
    QTest::newRow("busy, late") << 307 << true << true << 95;
    // The tick of this mark, at 302, is still to come and must not be skipped.
    QTest::newRow("busy, on the bare mark") << 300 << true << true << 2;
    QTest::newRow("idle, first half") << 120 << false << true << 382;
    QTest::newRow("idle, on time at the half") << 502 << false << true << 500;
    // The target lies in the next second: 1002 - 999 = 3.
    QTest::newRow("idle, end of second") << 999 << false << true << 3;
    QTest::newRow("idle, second begun, its tick not yet") << 1 << false << false << 1;
    // With both halves alike the stop at 502 is left out: 1002 - 120 = 882.
    QTest::newRow("idle, nothing changes at the half") << 120 << false << false << 882;
    QTest::newRow("idle, already in the second half") << 620 << false << false << 382;
}

void TestClockTick::nextTickDelay()
{
    QFETCH(int, millisecond);
    QFETCH(bool, everyTick);
    QFETCH(bool, secondHalfDiffers);
    QFETCH(int, delay);
    QCOMPARE(hv::nextTickDelay(millisecond, everyTick, secondHalfDiffers), delay);
}

void TestClockTick::pacingForFace_data()
{
    // The built-in skin on its tick 302 ms into a second; its first display shows "Hs::Mi".
    QTest::addColumn<bool>("pointerInside");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("handsSmooth");
    QTest::addColumn<int>("analogMode");
    QTest::addColumn<int>("colonFrash");
    QTest::addColumn<int>("delay");
    // Counted from 302, a delay of 200 leads to the half second at 502, 700 to the next second at
    // 1002, and 100 to the next mark at 402.
    QTest::newRow("idle, blinking colon") << false << false << 0 << 0 << 0 << 1 << 200;
    QTest::newRow("idle, steady colon") << false << false << 0 << 0 << 0 << 0 << 700;
    QTest::newRow("pointer over the clock") << true << false << 0 << 0 << 0 << 0 << 100;
    QTest::newRow("moving") << false << true << 0 << 0 << 0 << 0 << 100;
    QTest::newRow("button held") << false << false << 1 << 0 << 0 << 0 << 100;
    QTest::newRow("smooth hands shown") << false << false << 0 << 1 << 2 << 0 << 100;
    // Smooth hands alone do not ask for fast ticks; an analog mode other than 0 must show them.
    QTest::newRow("smooth hands, no clock shown") << false << false << 0 << 1 << 0 << 0 << 700;
    QTest::newRow("hands shown, not smooth") << false << false << 0 << 0 << 2 << 0 << 700;
}

void TestClockTick::pacingForFace()
{
    QFETCH(bool, pointerInside);
    QFETCH(bool, moving);
    QFETCH(int, pressed);
    QFETCH(int, handsSmooth);
    QFETCH(int, analogMode);
    QFETCH(int, colonFrash);
    QFETCH(int, delay);
    // A copy of the built-in skin, so that analogMode can be set for this row.
    hv::SkinModel skin = *hv::buildDefaultSkin();
    skin.analogMode[1] = analogMode;
    hv::FrameInput face;
    face.reading.clockSecond = 2;
    face.pressed[4] = pressed;
    face.handsSmooth = handsSmooth;
    face.colonFrash = colonFrash;
    QCOMPARE(hv::nextTickDelay(302, hv::TickActivity{pointerInside, moving}, skin, face), delay);
}

void TestClockTick::uptimeAndRunTime()
{
    // Started 2.5 s after boot; now 1 day, 2 h, 3 min, 4.9 s after boot.
    hv::FakeTimeSource time(QDateTime(QDate(2021, 3, 7), QTime(9, 0)), 2'500);
    ClockTick tick(time.uptimeMs());
    // 2500 ms are cut down to whole seconds.
    QCOMPARE(tick.startSeconds(), 2);

    const qint64 uptimeMs = ((26LL * 60 + 3) * 60 + 4) * 1000 + 900;
    time.set(time.now(), uptimeMs);
    QVERIFY(tick.tick(time, hv::Settings()).refreshed);
    // 26 h 3 min 4 s are 93,784 s; less the start second 2, the run time is 93,782 s. Hours are
    // not folded into days.
    QCOMPARE(tick.uptime(), (ElapsedTime{26 * 3600 + 3 * 60 + 4, 26, 3, 4}));
    QCOMPARE(tick.runTime(), (ElapsedTime{26 * 3600 + 3 * 60 + 2, 26, 3, 2}));

    // Past the 49.7 days where a 32-bit tick count wrapped.
    time.set(time.now().addSecs(1), 60LL * 24 * 3600 * 1000);
    // 60 days are 5,184,000,000 ms, more than the 4,294,967,296 that 32 bits can count. The wall
    // clock moves on by a second as well, so the tick meets a new one.
    tick.tick(time, hv::Settings());
    QCOMPARE(tick.uptime().hours, 60 * 24);
}

void TestClockTick::sleepDecision_data()
{
    QTest::addColumn<int>("sleepCheck");
    QTest::addColumn<int>("sleepMinute");
    QTest::addColumn<qint64>("runSeconds");
    QTest::addColumn<bool>("expired");
    QTest::newRow("not yet") << 1 << 90 << qint64(90 * 60 - 1) << false;
    QTest::newRow("on the minute") << 1 << 90 << qint64(90 * 60) << true;
    // The limit is tested as "at least", since the exact second may pass without a tick.
    QTest::newRow("woke after it") << 1 << 90 << qint64(200 * 60) << true;
    QTest::newRow("switched off") << 0 << 90 << qint64(90 * 60) << false;
    // A run time of 0 would already satisfy "at least 0 minutes", so zero needs its own exclusion.
    QTest::newRow("zero never") << 1 << 0 << qint64(0) << false;
    QTest::newRow("zero never, later") << 1 << 0 << qint64(99 * 60) << false;
}

void TestClockTick::sleepDecision()
{
    QFETCH(int, sleepCheck);
    QFETCH(int, sleepMinute);
    QFETCH(qint64, runSeconds);
    QFETCH(bool, expired);
    hv::Settings settings;
    settings.sleepCheck = sleepCheck;
    settings.sleepMinute = sleepMinute;
    QCOMPARE(hv::sleepTimeReached(settings, ElapsedTime::fromSeconds(runSeconds)), expired);
}

void TestClockTick::sleepEndsTheClockAfterItsMinutes()
{
    hv::Settings settings;
    settings.sleepCheck = 1;
    settings.sleepMinute = 90;
    hv::FakeTimeSource time(QDateTime(QDate(2021, 3, 7), QTime(9, 0)), 123'456);
    ClockTick tick(time.uptimeMs());

    int ticks = 0;
    bool expired = false;
    // The cap ends the loop if the sleep time is never reported; 90 minutes need about 54,000
    // ticks.
    while (!expired && ticks < 100'000) {
        time.advance(100);
        expired = tick.tick(time, settings).sleepExpired;
        ++ticks;
    }
    QVERIFY(expired);
    QCOMPARE(tick.runTime().totalSeconds / 60, 90);
    // The start second is cut from 123.456 to 123, so 5400 s of run time can be reached a little
    // early, at tick 53,996. Ten ticks, one second, are allowed either way.
    QVERIFY(ticks <= 90 * 600 + 10);
    QVERIFY(ticks > 90 * 600 - 10);
}

QTEST_GUILESS_MAIN(TestClockTick)
#include "tst_clocktick.moc"

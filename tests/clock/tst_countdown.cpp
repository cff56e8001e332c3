/*
 * Checks the countdown's state machine, first alone and then inside the alarm engine. The table
 * test brings a countdown into a state by user operations, applies one event and compares the new
 * state. The timing tests feed the fixture's engine with made-up moments 250 ms apart; the engine
 * passes on the changes of second, and fake alarm actions record what was expired, performed or
 * resumed. What those actions are told to return decides whether an alarm then holds the engine.
 */
#include "timerfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::AlarmState;
using hv::Countdown;
using hv::CountdownState;
using Start = hv::Countdown::StartOutcome;

// Makes the enums known to Qt's metatype system, through which addColumn and QFETCH carry them.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CountdownState)
Q_DECLARE_METATYPE(Start)

namespace {

// The first field enables the preset, the fourth holds the seconds. A 10 second preset starts with
// 9 remaining and expires on the tenth change of second, when 0 has already been shown.
const QString enabledTen = u"1_1_0000_10_00_0000_0031_0000_"_s;
const QString disabledTen = u"0_1_0000_10_00_0000_0031_0000_"_s;
const QString enabledOne = u"1_0_0000_01_00_0000_0031_0000_"_s;

// The text needs all three millisecond digits; one that does not fit the format gives an invalid
// QDateTime.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

// A countdown brought into the state by the operations a user has.
Countdown countdownIn(CountdownState state, hv::FakeAlarmActions &actions, AlarmState &alarm)
{
    // A new countdown is stopped, so that state needs no operation.
    Countdown c;
    switch (state) {
    case CountdownState::Stopped: break;
    case CountdownState::Started: c.startCountdown(enabledTen); break;
    case CountdownState::Running:
        c.startCountdown(enabledTen);
        // The first second after the start is what turns Started into Running.
        c.secondStep(actions, alarm);
        break;
    case CountdownState::Paused:
        c.startCountdown(enabledTen);
        c.pauseClicked();
        break;
    case CountdownState::Finished:
        c.startCountdown(enabledOne);
        // Set before the step, because the expiry asks the actions for its alarm. The one second
        // preset has 0 remaining and expires on its first second; the message then keeps the
        // countdown in Finished, where without an alarm it would go on to Stopped.
        actions.onExpire = AlarmState{hv::AlarmKind::Message, 39, 0};
        c.secondStep(actions, alarm);
        break;
    }
    return c;
}

} // namespace

class TestCountdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateTable_data();
    void stateTable();
    void expiresNineToTenSecondsAfterTheStart_data();
    void expiresNineToTenSecondsAfterTheStart();
    void pauseAndResumeAMinuteLater();
    void expiryInterruptsAndResumesTheAlarmInProgress();
};

// Each row gives a starting state, one event and the state expected after it. The outcome is
// compared for "start" and "startPause" only, as the other operations return nothing that is
// checked.
void TestCountdown::stateTable_data()
{
    QTest::addColumn<CountdownState>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("record"); // the preset picked, or the first of the list
    QTest::addColumn<CountdownState>("to");
    QTest::addColumn<Start>("outcome"); // for the start operations

    using S = CountdownState;
    const auto row = [](const char *name, S from, const char *event, const QString &record, S to,
                        Start outcome = Start::Unchanged) {
        QTest::newRow(name) << from << QString::fromLatin1(event) << record << to << outcome;
    };
    row("stopped, start an enabled preset", S::Stopped, "start", enabledTen, S::Started, Start::Started);
    row("stopped, start a disabled preset", S::Stopped, "start", disabledTen, S::Stopped, Start::NotEnabled);
    // An empty record, the first of an empty list, is refused just like a disabled one.
    row("stopped, start with an empty list", S::Stopped, "start", QString(), S::Stopped, Start::NotEnabled);
    row("stopped, skin Start/Pause", S::Stopped, "startPause", enabledTen, S::Started, Start::Started);
    row("stopped, skin Start/Pause, disabled first preset", S::Stopped, "startPause", disabledTen, S::Stopped,
        Start::NotEnabled);
    row("stopped, menu Pause", S::Stopped, "pause", QString(), S::Stopped);
    row("stopped, menu Stop", S::Stopped, "stop", QString(), S::Stopped);
    row("stopped, second", S::Stopped, "second", QString(), S::Stopped);
    row("started, start", S::Started, "start", enabledTen, S::Started, Start::Unchanged);
    row("started, second", S::Started, "second", QString(), S::Running);
    row("started, skin Start/Pause", S::Started, "startPause", enabledTen, S::Paused, Start::Paused);
    row("started, menu Pause", S::Started, "pause", QString(), S::Paused);
    row("started, menu Stop", S::Started, "stop", QString(), S::Stopped);
    row("started, skin Stop", S::Started, "skinStop", QString(), S::Stopped);
    row("running, start", S::Running, "start", enabledTen, S::Running, Start::Unchanged);
    row("running, skin Start/Pause", S::Running, "startPause", enabledTen, S::Paused, Start::Paused);
    row("running, menu Pause", S::Running, "pause", QString(), S::Paused);
    row("running, menu Stop", S::Running, "stop", QString(), S::Stopped);
    row("running, skin Stop", S::Running, "skinStop", QString(), S::Stopped);
    // Resuming goes on with the countdown in progress, so even a disabled record cannot stop it.
    row("paused, Restart item ignores the record", S::Paused, "start", disabledTen, S::Running, Start::Resumed);
    row("paused, skin Start/Pause", S::Paused, "startPause", enabledTen, S::Running, Start::Resumed);
    row("paused, menu Pause", S::Paused, "pause", QString(), S::Paused);
    row("paused, menu Stop", S::Paused, "stop", QString(), S::Stopped);
    row("paused, skin Stop", S::Paused, "skinStop", QString(), S::Stopped);
    row("paused, second does not count", S::Paused, "second", QString(), S::Paused);
    row("finished, start", S::Finished, "start", enabledTen, S::Finished, Start::Unchanged);
    row("finished, skin Start/Pause", S::Finished, "startPause", enabledTen, S::Finished, Start::Unchanged);
    row("finished, menu Pause", S::Finished, "pause", QString(), S::Finished);
    // The menu's Stop leaves a finished countdown alone, while the skin's Stop in the next row
    // ends it.
    row("finished, menu Stop", S::Finished, "stop", QString(), S::Finished);
    row("finished, skin Stop", S::Finished, "skinStop", QString(), S::Stopped);
}

void TestCountdown::stateTable()
{
    QFETCH(CountdownState, from);
    QFETCH(QString, event);
    QFETCH(QString, record);
    QFETCH(CountdownState, to);
    QFETCH(Start, outcome);
    hv::FakeAlarmActions actions;
    AlarmState alarm;
    Countdown c = countdownIn(from, actions, alarm);
    // Makes sure the preparation reached the state wanted; otherwise a row could pass from the
    // wrong start.
    QCOMPARE(c.countdownState(), from);
    const int remaining = c.remainingSeconds();
    if (event == u"start"_s)
        QCOMPARE(c.startCountdown(record), outcome);
    else if (event == u"startPause"_s)
        QCOMPARE(c.startPauseReleased(record.isEmpty() ? hv::builtInCountdownRecord.toString() : record), outcome);
    else if (event == u"pause"_s)
        c.pauseClicked();
    else if (event == u"stop"_s)
        c.stopClicked();
    else if (event == u"skinStop"_s)
        c.stopReleased();
    else
        c.secondStep(actions, alarm);
    QCOMPARE(c.countdownState(), to);
    // Resuming must neither reload the preset nor use up a second.
    if (from == CountdownState::Paused && to == CountdownState::Running)
        QCOMPARE(c.remainingSeconds(), remaining);
}

void TestCountdown::expiresNineToTenSecondsAfterTheStart_data()
{
    QTest::addColumn<int>("phase"); // milliseconds after an engine tick that the user starts it
    // 249 is the last whole millisecond before the next tick, so the start always comes between
    // two ticks.
    for (const int phase : {0, 1, 120, 249})
        QTest::addRow("%d ms after a tick", phase) << phase;
}

void TestCountdown::expiresNineToTenSecondsAfterTheStart()
{
    QFETCH(int, phase);
    // Ticks every 250 ms; the second changes at various points between them.
    for (const int offset : {0, 250, 500, 750}) {
        TimerFixture f(at(u"2026-12-14 12:00:00.000"_s));
        const QDateTime first = at(u"2026-12-14 12:00:00.000"_s).addMSecs(offset);
        f.tick(first);
        const QDateTime start = first.addMSecs(phase);
        // The start takes no time argument, so phase does not reach the countdown; it only shifts
        // the moment from which the wait is measured.
        QCOMPARE(f.engine.countdown().startCountdown(enabledTen), Start::Started);
        QCOMPARE(f.engine.countdown().remainingSeconds(), 9);
        QDateTime expired;
        // The limit of 15 seconds ends the loop if the countdown never expires; the check after it
        // then fails.
        for (QDateTime t = first.addMSecs(250); !expired.isValid() && t < start.addSecs(15); t = t.addMSecs(250)) {
            f.tick(t);
            if (!f.actions.expired.isEmpty())
                expired = t;
        }
        QVERIFY(expired.isValid());
        const qint64 after = start.msecsTo(expired);
        // The tenth change of second falls on 12:00:10.000. A start at 12:00:00.000 waits 10,000
        // ms, the latest one, at 12:00:00.999, waits 9001 ms.
        QVERIFY2(after >= 9000 && after <= 10'000, qPrintable(QString::number(after)));
        QCOMPARE(f.actions.expired.first(), hv::CountdownRecord::fromLine(enabledTen));
        // Nothing held the engine, so the countdown stopped within the same tick.
        QCOMPARE(f.engine.countdown().countdownState(), CountdownState::Stopped);
    }
}

void TestCountdown::pauseAndResumeAMinuteLater()
{
    TimerFixture f(at(u"2026-12-14 12:00:00.000"_s));
    f.engine.countdown().startCountdown(enabledTen);
    QDateTime t = at(u"2026-12-14 12:00:00.100"_s);
    // Runs until 5 is shown instead of for a fixed time, so the test does not depend on whether
    // the very first tick counts as a new second.
    for (; f.engine.countdown().remainingSeconds() != 5; t = t.addMSecs(250))
        f.tick(t);
    f.engine.countdown().pauseClicked();
    const QDateTime resumeAt = t.addSecs(60);
    // The engine keeps ticking through the pause: 60 changes of second go by and must not be
    // counted.
    for (; t < resumeAt; t = t.addMSecs(250))
        f.tick(t);
    QCOMPARE(f.engine.countdown().remainingSeconds(), 5);
    // "Restart" is no preset record; a paused countdown resumes without reading it.
    QCOMPARE(f.engine.countdown().startCountdown(u"Restart"_s), Start::Resumed);
    QList<int> shown;
    QDateTime expiredAt;
    for (; f.actions.expired.isEmpty(); t = t.addMSecs(250)) {
        f.tick(t);
        expiredAt = t;
        // Four ticks share a second, so a value is noted only when it changes.
        if (shown.isEmpty() || shown.last() != f.engine.countdown().remainingSeconds())
            shown.append(f.engine.countdown().remainingSeconds());
    }
    QCOMPARE(shown, (QList<int>{5, 4, 3, 2, 1, 0}));
    const qint64 after = resumeAt.msecsTo(expiredAt);
    // The pause came after the tick at .100, so the resume is at .350 and the next change of
    // second is seen 750 ms later. From 5 it takes six changes to expire: 750 + 5 * 1000 = 5750
    // ms.
    QVERIFY2(after > 5000 && after <= 6250, qPrintable(QString::number(after)));
}

void TestCountdown::expiryInterruptsAndResumesTheAlarmInProgress()
{
    // Two message alarms hold the engine in turn; the countdown runs out during the first.
    TimerFixture f(at(u"2026-12-14 11:00:00.000"_s));
    f.lists.setStandard({u"1111111_1_12_00_00_0_00_02_0000_0043_0000_"_s});
    f.actions.onPerform = AlarmState{hv::AlarmKind::Message, 39, 0};
    // The limits 39 and 19 differ, so the alarm that is resumed can be told from the countdown's
    // own.
    f.actions.onExpire = AlarmState{hv::AlarmKind::Message, 19, 0};
    const QDateTime noon = at(u"2026-12-14 12:00:00.000"_s);
    // A tick just before noon, so that the next one is seen as the change to 12:00:00.
    f.tick(noon.addMSecs(-250));
    QList<AlarmState> atResume;
    // 160 ticks cover 40 seconds, long enough for the interrupted message, the countdown's alarm
    // and the start of the second entry.
    for (int i = 0; i < 160; ++i) {
        const qsizetype before = f.actions.calls.size();
        f.tick(noon.addMSecs(250 * i));
        if (i == 0) // the first message has started
            f.engine.countdown().startCountdown(enabledOne);
        // The size taken before the tick shows whether this tick made the call; without it, a
        // resume that stays last in the list would be noted again on later ticks.
        if (f.actions.calls.size() > before && f.actions.calls.last().startsWith(u"resume"_s))
            atResume.append(f.engine.alarmState());
        // While its alarm runs, the finished countdown still depends on the engine's quarter
        // second ticks.
        if (f.engine.countdown().countdownState() == CountdownState::Finished)
            QVERIFY(f.engine.needsQuarterTicks());
    }
    QStringList kinds;
    // Keeps the first word of a call, the kind of action, and drops its details.
    for (const QString &call : f.actions.calls)
        kinds.append(call.section(u' ', 0, 0));
    // No entry starts while the countdown's own alarm runs; the first message is resumed with
    // its kind and limit, and holds the second entry back again.
    QCOMPARE(kinds, (QStringList{u"prepare"_s, u"perform"_s, u"expire"_s, u"resume"_s, u"prepare"_s, u"perform"_s}));
    QCOMPARE(f.actions.resumed.first().kind, hv::AlarmKind::Message);
    QCOMPARE(atResume, (QList<AlarmState>{AlarmState{hv::AlarmKind::Message, 39, 0}}));
    // The saved alarm has been handed back and its place emptied, so it cannot be resumed a second
    // time.
    QCOMPARE(f.engine.countdown().savedAlarm(), hv::SavedAlarm());
    QCOMPARE(f.engine.countdown().countdownState(), CountdownState::Stopped);
}

QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"

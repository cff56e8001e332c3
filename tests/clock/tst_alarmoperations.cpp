/*
 * Checks how AlarmOperations turns a queue entry into calls on the player, shell, wallpaper,
 * session, message window and clock, all replaced by fakes that record what they are told. In many
 * tests entry() builds the text, Fixture::dispatch hands it to prepareMessage and performAction,
 * and the outcome is read from the fakes and the AlarmState. That state holds the kind of the
 * running alarm, its limit and its ticks, and the other operations work on it too. Time does not
 * pass by itself: a test sets the player's position or steps the timer engine tick by tick.
 */
#include "clock/core/alarms/alarmoperations.h"
#include "clock/core/alarms/fake/fakemessagewindow.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"
#include "clock/core/timers/timerrecords.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakesessioncontrol.h"
#include "clock/platform/fake/fakeshell.h"
#include "clock/platform/fake/fakewallpaper.h"
#include "common/clockreading.h"
#include "common/inidocument.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::AlarmKind;

Q_DECLARE_METATYPE(AlarmKind)

namespace {

// A queue entry of a standard record at 07:30:00, line 0, with the given action and texts.
QString entry(const QString &action, QChar messageFlag, const QString &parameter = {}, const QString &message = {})
{
    // The operations take an entry as text. The line and timeBase are not set here and go in with
    // the defaults of QueueEntry.
    hv::QueueEntry e;
    e.listTag = u"tr"_s;
    e.messageFlag = messageFlag;
    e.action = action;
    e.stamp = u"07300000000000"_s;
    e.parameter = parameter;
    e.message = message;
    return e.toString();
}

struct Fixture
{
    // With both checks at 0 a sound runs to its end and a message holds for the default 60 s,
    // which at four ticks a second are 240 ticks. A test that wants another limit sets the check
    // it needs to 1 afterwards.
    Fixture() { settings.soundTillCheck = 0; settings.otherTillCheck = 0; }

    hv::FakeMediaPlayer player;
    hv::FakeShell shell;
    hv::FakeWallpaper wallpaper;
    hv::FakeSessionControl session;
    hv::FakeMessageWindow message;
    hv::FakeClockCommands clock;
    hv::Settings settings;
    hv::LanguageTable language;
    hv::ClockReading reading;
    // Has to stay below the fakes, settings, language and reading: members are initialised in the
    // order of their declaration, and this one is built from them. Settings changed after
    // construction still count, which mediaLimit relies on.
    hv::AlarmOperations ops{{player, shell, wallpaper, session, message, clock}, settings, language, reading};
    // The state lives outside ops and is passed to each call, so a test can set it by hand or use
    // the timer engine's own instead.
    hv::AlarmState alarm;

    // Sends an entry through both calls in this order, with the same state. prepareMessage alone
    // does not yet show the message of a sound alarm: when the sound fails,
    // soundErrorWhenTheFileDoesNotPlay counts one window after both calls, that of the error.
    void dispatch(const QString &e)
    {
        ops.prepareMessage(e, alarm);
        ops.performAction(e, alarm);
    }
};

} // namespace

class TestAlarmOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionsReachTheirDoor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("call");
        QTest::newRow("03 program in its folder") << u"03"_s << u"/opt/tools/run.exe"_s << u"program /opt/tools/run.exe in /opt/tools/"_s;
        // An extension that begins with .exe is enough for the file to run as a program in its own
        // folder; notes.txt in the next row goes to the shell's open.
        QTest::newRow("03 extension begins with .exe") << u"03"_s << u"/opt/app.exe1"_s << u"program /opt/app.exe1 in /opt/"_s;
        QTest::newRow("03 a document") << u"03"_s << u"/tmp/notes.txt"_s << u"open /tmp/notes.txt"_s;
        // Action 03 passes the name on as it stands, while action 32 puts mailto: before it.
        QTest::newRow("03 a name like a mail address") << u"03"_s << u"me@example.org"_s << u"open me@example.org"_s;
        QTest::newRow("04 associated file") << u"04"_s << u"/tmp/song.ogg"_s << u"open /tmp/song.ogg"_s;
        QTest::newRow("11 wallpaper") << u"11"_s << u"/tmp/sky.png"_s << u"wallpaper /tmp/sky.png"_s;
        QTest::newRow("12 log off") << u"12"_s << QString() << u"session log off"_s;
        QTest::newRow("13 restart") << u"13"_s << QString() << u"session restart"_s;
        QTest::newRow("14 shut down") << u"14"_s << QString() << u"session shut down"_s;
        QTest::newRow("21 minimise") << u"21"_s << QString() << u"clock minimise"_s;
        QTest::newRow("22 skin") << u"22"_s << u"/tmp/a.hm1"_s << u"clock skin /tmp/a.hm1"_s;
        QTest::newRow("31 web page") << u"31"_s << u"https://example.org/"_s << u"open https://example.org/"_s;
        QTest::newRow("32 mail") << u"32"_s << u"me@example.org"_s << u"open mailto:me@example.org"_s;
        QTest::newRow("41 command") << u"41"_s << u"touch '/tmp/a b'"_s << u"command touch '/tmp/a b'"_s;
        // This action calls none of the fakes, yet it holds later alarms for 240 ticks like the
        // other rows.
        QTest::newRow("** nothing") << u"**"_s << u"/tmp/x"_s << QString();
    }

    void actionsReachTheirDoor()
    {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        QFETCH(QString, call);
        Fixture f;
        f.dispatch(entry(action, u'0', parameter));
        // Gathers the calls of four fakes in one list. Three get a prefix; the shell's calls
        // already begin with program, open or command. Comparing the whole list also shows that no
        // second door was used.
        QStringList calls;
        for (const QString &c : std::as_const(f.shell.calls))
            calls.append(c);
        for (const QString &p : std::as_const(f.wallpaper.pictures))
            calls.append(u"wallpaper "_s + p);
        for (const QString &r : std::as_const(f.session.requests))
            calls.append(u"session "_s + r);
        for (const QString &c : std::as_const(f.clock.calls))
            calls.append(u"clock "_s + c);
        QCOMPARE(calls, call.isEmpty() ? QStringList() : QStringList{call});
        QVERIFY(f.player.calls.isEmpty());
        QVERIFY(!f.message.shown);
        // Every action but media holds later alarms for the message limit (60 s by default).
        QCOMPARE(f.alarm.alarmLimit, 240);
    }

    void mediaLimit_data()
    {
        QTest::addColumn<int>("soundTillCheck");
        QTest::addColumn<int>("limit");
        // The limit lies 250 ms before the set time: 5 s give 5000 - 250 = 4750. Without a cut it
        // is the length of the sound, 180000 ms.
        QTest::newRow("5 s cut") << 1 << 4750;
        QTest::newRow("to its end") << 0 << 180'000;
    }

    void mediaLimit()
    {
        QFETCH(int, soundTillCheck);
        QFETCH(int, limit);
        Fixture f;
        f.settings.soundTillCheck = soundTillCheck;
        f.settings.soundTillSecond = 5;
        f.player.length = 180'000;
        f.dispatch(entry(u"01"_s, u'0', u"/music/long.wav"_s));
        QCOMPARE(f.alarm.alarmKind, AlarmKind::Media);
        QCOMPARE(f.alarm.alarmLimit, limit);
        // checkMedia frees the alarm from 55 ms before the limit on. For 4750 it still holds at
        // 4694 and is freed at 4695; for 180000 the two positions are 179944 and 179945.
        f.player.position = limit - 56;
        f.ops.checkMedia(f.alarm);
        QVERIFY(f.alarm.holds());
        f.player.position = limit - 55;
        f.ops.checkMedia(f.alarm);
        QVERIFY(!f.alarm.holds());
        QCOMPARE(f.player.calls.last(), u"close"_s);
    }

    // The alarm is freed at the limit or at the end of the sound, whichever comes first.
    void mediaFreedAtLimitOrEnd_data()
    {
        QTest::addColumn<int>("soundTillSecond");
        QTest::addColumn<int>("length");
        QTest::addColumn<QChar>("messageFlag");
        QTest::addColumn<int>("freedAt");
        // A sound with a message is another alarm kind than a sound alone, and both have to be
        // freed at the same position.
        for (const QChar flag : {u'0', u'1'}) {
            const char *with = flag == u'1' ? ", with message" : "";
            // 10 s give a limit of 9750, which a sound of 4000 ms cannot reach, so its end frees
            // the alarm.
            QTest::addRow("limit longer than the sound%s", with) << 10 << 4000 << flag << 4000;
            // 2 s give 2000 - 250 = 1750, and 55 ms before that is 1695.
            QTest::addRow("limit shorter than the sound%s", with) << 2 << 4000 << flag << 1695;
            // 4 s give 3750, just the length of the sound, so the alarm is freed at 3695, shortly
            // before the end.
            QTest::addRow("limit as long as the sound%s", with) << 4 << 3750 << flag << 3695;
        }
    }

    void mediaFreedAtLimitOrEnd()
    {
        QFETCH(int, soundTillSecond);
        QFETCH(int, length);
        QFETCH(QChar, messageFlag);
        QFETCH(int, freedAt);
        Fixture f;
        f.settings.soundTillCheck = 1;
        f.settings.soundTillSecond = soundTillSecond;
        f.player.length = length;
        f.dispatch(entry(u"01"_s, messageFlag, u"/sounds/four.wav"_s, u"m"_s));
        QVERIFY(f.alarm.holds());
        // One millisecond earlier the alarm must still hold, which makes freedAt the first
        // position that frees it.
        f.player.position = freedAt - 1;
        f.ops.checkMedia(f.alarm);
        QVERIFY(f.alarm.holds());
        f.player.position = freedAt; // a player that reached the end stays there
        f.ops.checkMedia(f.alarm);
        QVERIFY(!f.alarm.holds());
        QCOMPARE(f.player.calls.last(), u"close"_s);
    }

    void soundErrorWhenTheFileDoesNotPlay_data()
    {
        QTest::addColumn<bool>("failOpen");
        QTest::newRow("cannot open") << true;
        QTest::newRow("cannot play") << false;
    }

    void soundErrorWhenTheFileDoesNotPlay()
    {
        QFETCH(bool, failOpen);
        Fixture f;
        f.player.failOpen = failOpen;
        // Exactly one of the two faults is set per row, so failing to open and failing to play are
        // each shown to end in the same error.
        f.player.failPlay = !failOpen;
        f.dispatch(entry(u"01"_s, u'1', u"/music/missing.wav"_s, u"wake up"_s));
        // The failed sound becomes a message alarm of 20 ticks, or 5 s, and does not take the 240
        // ticks of the fixture's settings.
        QCOMPARE(f.alarm, (hv::AlarmState{AlarmKind::Message, 20, 0}));
        QCOMPARE(f.message.showCount, 1); // the error, not the alarm's own message
        QCOMPARE(f.message.lastIcon, 1);
        QCOMPARE(f.message.texts().caption, f.language.text(u"langMainTimerSoundErrorC"));
    }

    void messageTextsOfEachList_data()
    {
        QTest::addColumn<QString>("listTag");
        QTest::addColumn<QChar>("timeBase");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("line2");
        // Texts without a language file: the units are the defaults' (empty unless the table says otherwise).
        QTest::newRow("standard 24 h") << u"tr"_s << QChar(u'0') << u"07300500000000"_s << QString() << u"07h 30m 05s"_s;
        QTest::newRow("standard 12 h, afternoon") << u"tr"_s << QChar(u'1') << u"03300500000000"_s << QString() << u"PM 03h 30m 05s"_s;
        // The blanks at the end of the parameter are cut and the one inside stays. In the next row
        // nothing is left after the cut, so the brackets are dropped too.
        QTest::newRow("with parameter") << u"tr"_s << QChar(u'2') << u"00100000000000"_s << u"/a b.wav  "_s << u"00h 10m 00s  [/a b.wav]"_s;
        QTest::newRow("blank parameter") << u"tr"_s << QChar(u'3') << u"00100000000000"_s << u"   "_s << u"00h 10m 00s"_s;
        // The stamp holds only zeros here; 15h 07m is the clock reading set in the test.
        QTest::newRow("periodical") << u"tp"_s << QChar(u'0') << u"00000000000000"_s << QString() << u"15h 07m"_s;
        // The stamp splits into 2026, 01, 05, 09, 07 and 05. Month, day and hour lose their
        // leading zero, minute and second keep it.
        QTest::newRow("schedule") << u"ts"_s << QChar(u'0') << u"20260105090705"_s << QString() << u"2026y 1mo 5d 9h 07m 05s"_s;
    }

    void messageTextsOfEachList()
    {
        QFETCH(QString, listTag);
        QFETCH(QChar, timeBase);
        QFETCH(QString, stamp);
        QFETCH(QString, parameter);
        QFETCH(QString, line2);
        hv::QueueEntry e;
        e.listTag = listTag;
        e.line = 4;
        e.messageFlag = u'1';
        e.timeBase = timeBase;
        e.stamp = stamp;
        e.parameter = parameter;
        // Record lines separate their fields with underscores, so a message that contains one has
        // to come out whole.
        e.message = u"the _ message"_s;
        hv::ClockReading reading;
        reading.clockHour = 15;
        reading.clockMinute = 7;
        const hv::LanguageTable language = unitsLanguage();
        const hv::MessageTexts texts = hv::alarmMessageTexts(e, reading, language);
        QCOMPARE(texts.line2, line2);
        QCOMPARE(texts.line3, u"the _ message"_s);
        QVERIFY(texts.caption.contains(u'5')); // line 4 shows as number 5
    }

    // A message holds later alarms for its limit and lets them go at once on OK; a new message
    // takes the window of the old one.
    void messagesHoldAndReplace()
    {
        Fixture f;
        f.settings.otherTillCheck = 1;
        f.settings.otherTillSecond = 5;
        hv::TimerEngine engine(f.ops);
        hv::TimerLists lists;
        // All three starts come from this single record.
        lists.setStandard({u"1111111_1_07_30_00_0_00_03_0000_0043_0005_hello"_s});
        hv::TimerInput input;
        input.reading.clockHour = 7;
        input.reading.clockMinute = 30;
        input.reading.clockWeekday = 2;
        QList<int> starts;
        // Four ticks make a second, so the loop covers 07:30:00 to 07:30:14. Without the OK the
        // third start would come at tick 40. Its own 20 ticks end at 46, still inside the loop, so
        // a fourth start would show up in the list.
        for (int tick = 0; tick < 60; ++tick) {
            input.reading.clockSecond = tick / 4;
            if (!engine.timer2_Timer(input, lists).started.isEmpty())
                starts.append(tick);
            // This runs after the engine has handled tick 25, so the freed alarm takes effect at
            // tick 26. The state has to be the engine's own and not f.alarm, because the engine
            // starts the next entry by it.
            if (tick == 25)
                f.ops.messageOk(engine.alarmState()); // OK on the second message
        }
        // The first waits its 19 counted ticks; OK lets the third start at the next tick.
        QCOMPARE(starts, (QList<int>{0, 20, 26}));
        QCOMPARE(f.message.showCount, 3);
        QCOMPARE(f.message.texts().line3, u"hello"_s);
    }

    // A countdown that runs out during a music alarm pauses it and resumes it where it stopped;
    // during a message alarm it takes the window and gives the old message back afterwards.
    void countdownInterruptsAndResumes()
    {
        Fixture f;
        f.player.length = 180'000;
        f.dispatch(entry(u"01"_s, u'0', u"/music/long.wav"_s));
        f.player.position = 61'000;
        hv::SavedAlarm saved;
        const hv::CountdownRecord record = hv::CountdownRecord::fromLine(u"1_1_0000_10_00_0000_0031_0003_tea"_s);
        f.ops.expireCountdown(record, f.alarm, saved);
        QCOMPARE(saved.kind, AlarmKind::Media);
        // For a sound the saved position is the player's, in milliseconds; for a message it is the
        // ticks already counted, 7 in the second half of this test.
        QCOMPARE(saved.position, 61'000);
        QCOMPARE(saved.mediaFile, u"/music/long.wav"_s);
        QVERIFY(f.player.calls.contains(u"pause"_s));
        QCOMPARE(f.message.texts().line3, u"tea"_s);
        // Cleared so that the comparison sees the calls of the resume alone: the file is opened
        // again and moved to the old position before it plays.
        f.player.calls.clear();
        f.ops.resumeSavedAlarm(saved, f.alarm);
        QCOMPARE(f.player.calls, (QStringList{u"open /music/long.wav"_s, u"seek 61000"_s, u"play"_s}));

        Fixture g;
        g.dispatch(entry(u"42"_s, u'1', QString(), u"meeting"_s));
        // Copied before the countdown puts its own texts into the window, to be compared with what
        // the resume gives back.
        const hv::MessageTexts meeting = g.message.texts();
        g.alarm.alarmTicks = 7;
        hv::SavedAlarm savedMessage;
        g.ops.expireCountdown(record, g.alarm, savedMessage);
        QCOMPARE(savedMessage.kind, AlarmKind::Message);
        QCOMPARE(savedMessage.position, 7);
        QCOMPARE(g.message.texts().line3, u"tea"_s);
        g.ops.resumeSavedAlarm(savedMessage, g.alarm);
        QCOMPARE(g.message.texts(), meeting);
    }

    // Only a timer's own message offers Snooze, and Snooze finds the entry that message is of:
    // also the countdown's, and the message the countdown gave back.
    void onlyATimersMessageOffersSnooze()
    {
        Fixture f;
        const QString meeting = entry(u"00"_s, u'1', QString(), u"meeting"_s);
        f.dispatch(meeting);
        QVERIFY(f.message.offersSnooze);
        QCOMPARE(f.ops.snoozeEntry(), meeting);
        f.dispatch(entry(u"03"_s, u'0', u"/tmp/notes.txt"_s)); // no message: the window stays as it is
        QCOMPARE(f.ops.snoozeEntry(), meeting);

        const hv::CountdownRecord record = hv::CountdownRecord::fromLine(u"1_1_0001_30_00_0000_0031_0003_tea"_s);
        hv::SavedAlarm saved;
        // Sets the state to a running message, so that expireCountdown has one to save and
        // resumeSavedAlarm one to give back.
        f.alarm = hv::AlarmState{AlarmKind::Message, 239, 0};
        f.ops.expireCountdown(record, f.alarm, saved);
        QVERIFY(f.message.offersSnooze);
        QCOMPARE(f.ops.snoozeEntry(), hv::QueueEntry::of(record).toString());
        // The snoozed countdown shows the countdown's own message when it comes back.
        const hv::MessageTexts countdownTexts = f.message.texts();
        QCOMPARE(hv::alarmMessageTexts(hv::QueueEntry::of(record), f.reading, f.language), countdownTexts);
        f.ops.resumeSavedAlarm(saved, f.alarm);
        QVERIFY(f.message.offersSnooze);
        QCOMPARE(f.ops.snoozeEntry(), meeting);

        // The notice takes the window while the meeting is still the entry for Snooze, so the
        // empty entry afterwards shows that it was dropped.
        f.ops.showNotice({{u"C"_s, u"1"_s, u"2"_s, u"3"_s}, 1, false}, f.alarm);
        QVERIFY(!f.message.offersSnooze);
        QVERIFY(f.ops.snoozeEntry().isEmpty());
        f.ops.testPlayback(u"01"_s, u"/music/a.wav"_s, true, f.alarm);
        QVERIFY(!f.message.offersSnooze);
        QVERIFY(f.ops.snoozeEntry().isEmpty());
        f.player.failOpen = true;
        f.dispatch(entry(u"01"_s, u'1', u"/music/missing.wav"_s, u"wake up"_s)); // the sound error
        QVERIFY(!f.message.offersSnooze);
        QVERIFY(f.ops.snoozeEntry().isEmpty());

        f.player.failOpen = false;
        f.dispatch(meeting);
        // OK drops the entry as well; the meeting dispatched just before would otherwise still be
        // found.
        f.ops.messageOk(f.alarm);
        QVERIFY(f.ops.snoozeEntry().isEmpty());
    }

    // A music alarm that cannot be reopened after the countdown frees the engine.
    void resumeThatCannotReopenFreesTheAlarm_data()
    {
        QTest::addColumn<QChar>("messageFlag");
        QTest::newRow("music alone") << QChar(u'0');
        QTest::newRow("music with message") << QChar(u'1');
    }

    void resumeThatCannotReopenFreesTheAlarm()
    {
        QFETCH(QChar, messageFlag);
        Fixture f;
        f.player.length = 180'000;
        f.dispatch(entry(u"01"_s, messageFlag, u"/music/long.wav"_s, u"m"_s));
        f.player.position = 61'000;
        hv::SavedAlarm saved;
        f.ops.expireCountdown(hv::CountdownRecord::fromLine(u"1_0_0000_10_00_0000_0031_0000_"_s), f.alarm, saved);
        f.alarm.alarmKind = saved.kind; // as the countdown gives it back
        f.alarm.alarmLimit = saved.limit;
        // The fault is set only now: the sound opened normally at first, and it is the reopening
        // that fails.
        f.player.failOpen = true;
        f.ops.resumeSavedAlarm(saved, f.alarm);
        // No sound is playing that could end the alarm later, so a state still held here would
        // keep the following entries waiting.
        QVERIFY(!f.alarm.holds());
    }

    void stopAlarmEndsWhatRuns_data()
    {
        using enum AlarmKind;
        QTest::addColumn<AlarmKind>("kind");
        QTest::addColumn<bool>("playerClosed");
        QTest::addColumn<bool>("windowClosed");
        QTest::addColumn<AlarmKind>("kindAfter");
        // A notice loses its window but keeps its kind in the state, unlike the four other rows,
        // which end as None.
        QTest::newRow("notice") << Notice << false << true << Notice;
        // A sound alone leaves the message window untouched, just as a message alone leaves the
        // player untouched two rows below.
        QTest::newRow("media") << Media << true << false << None;
        QTest::newRow("media with message") << MediaWithMessage << true << true << None;
        QTest::newRow("message") << Message << false << true << None;
        QTest::newRow("test playback") << TestPlayback << true << true << None;
    }

    void stopAlarmEndsWhatRuns()
    {
        QFETCH(AlarmKind, kind);
        QFETCH(bool, playerClosed);
        QFETCH(bool, windowClosed);
        QFETCH(AlarmKind, kindAfter);
        Fixture f;
        // The state is set by hand, so nothing really plays or shows. The fakes record the closing
        // calls all the same, and with equal limit and ticks in each row the kind decides what is
        // closed.
        f.alarm = {kind, 100, 3};
        f.ops.stopAlarm(f.alarm);
        QCOMPARE(f.player.calls.contains(u"close"_s), playerClosed);
        QCOMPARE(f.message.closeCount > 0, windowClosed);
        QCOMPARE(f.alarm.alarmKind, kindAfter);
    }

private:
    // Unit words so the composed times can be read.
    static hv::LanguageTable unitsLanguage()
    {
        // The captions are a bare # without a digit, so they cannot supply the 5 that
        // messageTextsOfEachList looks for in the caption.
        const QByteArray text = "[all]\r\nlangTimerSetYear=y\r\nlangTimerSetMonth=mo\r\nlangTimerSetDay=d\r\n"
                                "langTimerSetHour=h\r\nlangTimerSetMinute=m\r\nlangTimerSetSecond=s\r\n"
                                "[main]\r\nlangMainSetStandardCap1=#\r\nlangMainSetPeriodicalCap1=#\r\n"
                                "langMainSetScheduleCap1=#\r\n";
        return hv::LanguageTable::read(hv::IniDocument::parse(text));
    }
};

// Player, message window and the rest are fakes, so the tests run on a QCoreApplication and need
// no display.
QTEST_GUILESS_MAIN(TestAlarmOperations)
#include "tst_alarmoperations.moc"

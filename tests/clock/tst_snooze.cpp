// Snoozed alarms: they come back through the engine's queue at their time, the snooze file keeps
// them over a restart, and a damaged or missed line is skipped with a word on standard error.
#include "../common/filebytes.h"
#include "timerfixture.h"

#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/snoozelist.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss"_s);
}

// The same moment as the snooze list keeps it: the clock's wall time without a zone.
QDateTime plain(const QString &text)
{
    QDateTime time = at(text);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// A message entry of standard record 3 at 07:00:00 and one of a countdown of 1:30.
const QString wakeUp = u"tr0002100000000037000507000000000000Up!!!"_s;
const QString countdown = u"tc0000100000000037000300013000000000tea"_s;

} // namespace

class TestSnooze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void comesBackThroughTheQueue_data()
    {
        QTest::addColumn<bool>("mediaFromBefore"); // a sound from 07:04:50 that plays 20 seconds
        QTest::addColumn<bool>("quietUntilEight");
        QTest::addColumn<QString>("queued"); // when the snooze leaves the list for the queue
        QTest::addColumn<QString>("started");
        // Snoozed at 07:00:00 for five minutes.
        QTest::newRow("free engine") << false << false << u"07:05:00.000"_s << u"07:05:00.000"_s;
        QTest::newRow("waits for the alarm in progress") << true << false << u"07:05:00.000"_s << u"07:05:10.000"_s;
        // Timers are quiet from 06:00 to 08:00: it stays snoozed until the window opens.
        QTest::newRow("waits for the active window") << false << true << u"08:00:00.000"_s << u"08:00:00.000"_s;
    }
    void comesBackThroughTheQueue()
    {
        QFETCH(bool, mediaFromBefore);
        QFETCH(bool, quietUntilEight);
        QFETCH(QString, queued);
        QFETCH(QString, started);
        TimerFixture f(at(u"2026-12-14 06:00:00"_s));
        if (mediaFromBefore) {
            f.lists.setStandard({u"1111111_0_07_04_50_0_01_01_0000_0043_0000_"_s});
            f.actions.onPerform = hv::AlarmState{hv::AlarmKind::Media, 20'000, 0};
            f.actions.mediaChecksToEnd = 79;
        }
        if (quietUntilEight) {
            f.settings.tmrLimitCheck1 = 1;
            f.settings.tmrLimitOpenHr1 = 8;
            f.settings.tmrLimitEndHr1 = 23;
        }
        hv::SnoozeList snoozes(m_dir->path());
        snoozes.add(wakeUp, hv::readingDateTime(f.inputAt(at(u"2026-12-14 07:00:00"_s)).reading).addSecs(300));

        QString queuedAt;
        QString startedAt;
        for (QDateTime t = at(u"2026-12-14 07:00:00"_s); t <= at(u"2026-12-14 08:01:00"_s); t = t.addMSecs(250)) {
            const hv::TimerTickOutcome outcome = f.engine.timer2_Timer(f.inputAt(t), f.lists, &snoozes);
            const QString time = t.toString(u"HH:mm:ss.zzz"_s);
            if (!snoozes.pending() && queuedAt.isEmpty())
                queuedAt = time;
            if (outcome.started == wakeUp) {
                QVERIFY2(startedAt.isEmpty(), "the snoozed alarm came back twice");
                startedAt = time;
            }
        }
        QCOMPARE(queuedAt, queued);
        QCOMPARE(startedAt, started);
        QCOMPARE(f.actions.performed.count(wakeUp), 1); // a repeat count of one
        QCOMPARE(readBytes(path()), QByteArray());
    }

    // What the file holds comes back as it was, in order.
    void fileRoundTrip()
    {
        {
            hv::SnoozeList snoozes(m_dir->path());
            snoozes.add(wakeUp, plain(u"2026-12-14 07:05:00"_s));
            snoozes.add(countdown, plain(u"2026-12-14 07:03:30"_s));
        }
        QCOMPARE(readBytes(path()), ("20261214070500 " + wakeUp.toUtf8() + "\r\n20261214070330 "
                                     + countdown.toUtf8() + "\r\n"));
        hv::SnoozeList again(m_dir->path());
        again.load(plain(u"2026-12-14 07:01:00"_s), 5);
        QCOMPARE(again.snoozes(), (std::vector<hv::Snooze>{{plain(u"2026-12-14 07:05:00"_s), wakeUp},
                                                            {plain(u"2026-12-14 07:03:30"_s), countdown}}));
        QCOMPARE(again.takeDue(plain(u"2026-12-14 07:04:00"_s)), QStringList{countdown});
        again.cancelAll();
        QVERIFY(!again.pending());
        QCOMPARE(readBytes(path()), QByteArray());
    }

    void damagedLinesAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray entry = wakeUp.toUtf8();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("time only") << QByteArray("20261214070500");
        QTest::newRow("time and blank") << QByteArray("20261214070500 ");
        QTest::newRow("no blank") << "20261214070500" + entry;
        QTest::newRow("short time") << "2026121407050 " + entry;
        QTest::newRow("letters in the time") << "2026121407O500 " + entry;
        QTest::newRow("sign in the time") << "+0261214070500 " + entry;
        QTest::newRow("no such day") << "20261332070500 " + entry;
        QTest::newRow("no such hour") << "20261214250500 " + entry;
        QTest::newRow("unknown list") << "20261214070500 tx" + entry.mid(2);
        QTest::newRow("message longer than its length") << "20261214070500 " + entry + "x";
        QTest::newRow("message cut short") << "20261214070500 " + entry.chopped(1);
        QTest::newRow("letters in a length") << "20261214070500 " + entry.left(12) + "x" + entry.mid(13);
        QTest::newRow("header cut short") << QByteArray("20261214070500 tr00021");
    }
    void damagedLinesAreSkipped()
    {
        QFETCH(QByteArray, line);
        writeBytes(path(), "20261214070500 " + wakeUp.toUtf8() + "\r\n" + line + "\r\n20261214070600 "
                               + countdown.toUtf8() + "\r\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"s010Snooze\\.dat: line 2 is no snooze"_s));
        hv::SnoozeList snoozes(m_dir->path());
        snoozes.load(plain(u"2026-12-14 07:00:00"_s), 5);
        QCOMPARE(snoozes.snoozes().size(), size_t(2));
        QCOMPARE(snoozes.snoozes().back().entry, countdown);
        // The file keeps what still stands.
        QVERIFY(!readBytes(path()).contains(line.isEmpty() ? "\r\n\r\n" : line + "\r\n"));
    }

    // At start, a snooze whose time passed while the clock was not running fires at once when it
    // is less than snoozeMinutes late, else it is dropped and told.
    void restart_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("snoozeMinutes");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("dueAtOnce");
        // Due at 07:05:00.
        QTest::newRow("still ahead") << u"07:01:00"_s << 5 << true << false;
        QTest::newRow("due this second") << u"07:05:00"_s << 5 << true << true;
        QTest::newRow("late inside the snooze time") << u"07:09:59"_s << 5 << true << true;
        QTest::newRow("late by the snooze time") << u"07:10:00"_s << 5 << false << false;
        QTest::newRow("a day late") << u"07:05:00+1"_s << 60 << false << false;
        QTest::newRow("late by a minute of one") << u"07:06:00"_s << 1 << false << false;
    }
    void restart()
    {
        QFETCH(QString, now);
        QFETCH(int, snoozeMinutes);
        QFETCH(bool, kept);
        QFETCH(bool, dueAtOnce);
        writeBytes(path(), "20261214070500 " + wakeUp.toUtf8() + "\r\n");
        QDateTime start = plain(u"2026-12-14 "_s + now.left(8));
        if (now.endsWith(u"+1"_s))
            start = start.addDays(1);
        if (!kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"the snooze due at 2026-12-14 07:05:00 was missed"_s));
        hv::SnoozeList snoozes(m_dir->path());
        snoozes.load(start, snoozeMinutes);
        QCOMPARE(snoozes.pending(), kept);
        QCOMPARE(snoozes.takeDue(start).size(), dueAtOnce ? 1 : 0);
        if (!kept)
            QCOMPARE(readBytes(path()), QByteArray());
    }

    // The countdown's snoozed entry shows the countdown's message again.
    void countdownEntry()
    {
        const hv::CountdownRecord record = hv::CountdownRecord::fromLine(u"1_1_0001_30_00_0000_0031_0003_tea"_s);
        QCOMPARE(hv::QueueEntry::of(record).toString(), countdown);
        QVERIFY(hv::parseSnoozeLine(u"20261214070500 "_s + countdown));
    }

private:
    QString path() const { return QDir(m_dir->path()).filePath(u"s010Snooze.dat"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSnooze)
#include "tst_snooze.moc"

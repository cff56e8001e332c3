/*
 * Plays a few timer records through the program over a stretch of simulated time and compares the
 * events it prints, one JSON object to a line. The three list files are written once and shared by
 * the tests, so a changed record shifts the expectations of several of them. The event rows vary
 * the settings over one fixed period, a second test cuts the period short to look at whole
 * entries, and another uses an empty folder. The last group passes faulty command lines and
 * expects a usage error without events.
 */
#include "../common/filebytes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs `hvskin timers` as a user would, over a data folder of a few records.
class TestHvskinTimers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void events_data();
    void events();
    void entriesAsQueued();
    void aDayWithNothingToFire();
    void refusedArguments_data();
    void refusedArguments();

private:
    struct Result
    {
        int exitCode = -1;
        QByteArray errors;
        QList<QJsonObject> events;
    };
    Result run(const QStringList &arguments);
    void writeList(const QString &file, const QStringList &lines);

    // A plain member, not renewed between tests: the records from initTestCase() serve the whole
    // run, and the tests do not change them.
    QTemporaryDir m_dir;
};

void TestHvskinTimers::writeList(const QString &file, const QStringList &lines)
{
    QByteArray bytes;
    // Every line, the last one included, ends in CR LF.
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    writeBytes(m_dir.filePath(file), bytes);
}

void TestHvskinTimers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The first line is expected to queue twice at 07:00. The second holds 00:30:00 as a run time,
    // counted from the program's start and not from midnight.
    writeList(u"s001Stan.dat"_s, {u"1111111_1_07_00_00_0_00_02_0000_0043_0005_hello"_s,
                                  u"1111111_0_00_30_00_2_00_01_0000_0043_0000_"_s});
    // Gives events at 09:00 and 10:00: hourly steps with both ends included.
    writeList(u"s001Peri.dat"_s, {u"1111111_0_09_00_10_00_0060_00_01_0000_0049_0000_"_s});
    // The text is "a_b", so it contains the character that also separates the fields.
    writeList(u"s002Sche.dat"_s, {u"1_0_2026_12_14_07_00_00_31_01_0003_0049_0000_a_b"_s});
}

TestHvskinTimers::Result TestHvskinTimers::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), QStringList{u"timers"_s} + arguments);
    // False on a timeout or a failed start; the empty Result then carries -1, which no test
    // accepts.
    if (!process.waitForFinished(120'000))
        return {};
    Result result{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                  process.readAllStandardError(), {}};
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // Splitting after the final newline leaves an empty last piece, which must not count as an
        // event. A line that is not JSON is still appended, as an empty object, so stray output
        // upsets the comparisons.
        if (!line.isEmpty())
            result.events.append(QJsonDocument::fromJson(line).object());
    }
    return result;
}

void TestHvskinTimers::events_data()
{
    QTest::addColumn<QStringList>("extra");
    // "hh:mm:ss.zzz event tag+line" per event, in order.
    QTest::addColumn<QStringList>("expected");

    // Three entries are queued at the same moment but start a quarter of a second apart, at .000,
    // .250 and .500, in the order they were queued.
    const QStringList sevenOClock{
        u"07:00:00.000 queued tr0000"_s, u"07:00:00.000 queued tr0000"_s, u"07:00:00.000 queued ts0000"_s,
        u"07:00:00.000 started tr0000"_s, u"07:00:00.250 started tr0000"_s, u"07:00:00.500 started ts0000"_s};
    const QStringList periodical{u"09:00:00.000 queued tp0000"_s, u"09:00:00.000 started tp0000"_s,
                                 u"10:00:00.000 queued tp0000"_s, u"10:00:00.000 started tp0000"_s};
    // Without --started the run time counts from --from: 06:59:58 plus 30 minutes is 07:29:58.
    // Starting at 06:45:00 moves it to 07:15:00 in the next row.
    const QStringList runTime{u"07:29:58.000 queued tr0001"_s, u"07:29:58.000 started tr0001"_s};
    QTest::newRow("one after another, each list in turn") << QStringList() << sevenOClock + runTime + periodical;
    QTest::newRow("run time from --started")
        << QStringList{u"--started"_s, u"2026-12-14 06:45:00"_s}
        << sevenOClock + QStringList{u"07:15:00.000 queued tr0001"_s, u"07:15:00.000 started tr0001"_s} + periodical;
    // A difference of -1 hour makes the 07:00 records fire at 08:00, after the unmoved run time.
    // The 09:00 event moves to 10:00, and the 10:00 one to 11:00, past the end of the period at
    // 10:30.
    QTest::newRow("the time difference moves the clock, not the run time")
        << QStringList{u"--set"_s, u"timeDiffeCheck=1"_s, u"--set"_s, u"timeDiffeHr=-1"_s}
        << runTime
               + QStringList{u"08:00:00.000 queued tr0000"_s, u"08:00:00.000 queued tr0000"_s,
                             u"08:00:00.000 queued ts0000"_s, u"08:00:00.000 started tr0000"_s,
                             u"08:00:00.250 started tr0000"_s, u"08:00:00.500 started ts0000"_s,
                             u"10:00:00.000 queued tp0000"_s, u"10:00:00.000 started tp0000"_s};
    // The window opens at 8, so both the 07:00 group and the run time at 07:29:58 disappear,
    // leaving 09:00 and 10:00.
    QTest::newRow("outside the active window")
        << QStringList{u"--set"_s, u"tmrLimitCheck1=1"_s, u"--set"_s, u"tmrLimitOpenHr1=8"_s, u"--set"_s,
                       u"tmrLimitEndHr1=23"_s}
        << periodical;
}

void TestHvskinTimers::events()
{
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);
    const Result result = run(QStringList{u"--data"_s, m_dir.path(), u"--from"_s, u"2026-12-14 06:59:58"_s, u"--to"_s,
                                          u"2026-12-14 10:30:00"_s}
                              + extra);
    QCOMPARE(result.exitCode, 0);
    QStringList events;
    for (const QJsonObject &event : result.events) {
        // A time in another format parses as invalid and turns into an empty string, so the row
        // fails on its text.
        const QDateTime time = QDateTime::fromString(event[u"time"].toString(), u"yyyy-MM-dd HH:mm:ss.zzz"_s);
        // Six characters hold the two-letter tag and the four-digit line index, as in "tr0000";
        // the rest of the entry is left to entriesAsQueued().
        events.append(time.toString(u"HH:mm:ss.zzz"_s) + u' ' + event[u"event"].toString() + u' '
                      + event[u"entry"].toString().left(6));
    }
    QCOMPARE(events, expected);
}

void TestHvskinTimers::entriesAsQueued()
{
    // Ends at .200, before the second start at .250, so exactly three queued events and one
    // started event remain.
    const Result result = run({u"--data"_s, m_dir.path(), u"--from"_s, u"2026-12-14 06:59:59.500"_s, u"--to"_s,
                               u"2026-12-14 07:00:00.200"_s});
    QCOMPARE(result.exitCode, 0);
    // Compared first because at() below must not be given an index outside the list.
    QCOMPARE(result.events.size(), 4);
    QCOMPARE(result.events.at(0)[u"time"].toString(), u"2026-12-14 07:00:00.000"_s);
    QCOMPARE(result.events.at(0)[u"entry"].toString(), u"tr0000100000000037000507000000000000hello"_s);
    // The underscore inside the text survives, so the record's last field must be taken whole and
    // not split further.
    QCOMPARE(result.events.at(2)[u"entry"].toString(), u"ts0000031000030040000020261214070000a_b"_s);
    QCOMPARE(result.events.at(3)[u"event"].toString(), u"started"_s);
}

void TestHvskinTimers::aDayWithNothingToFire()
{
    // None of the list files exists here; that counts as no timers, not as an error.
    QTemporaryDir empty;
    const Result result = run({u"--data"_s, empty.path(), u"--from"_s, u"2026-12-14 00:00:00"_s, u"--to"_s,
                               u"2026-12-15 00:00:00"_s});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.events.isEmpty());
    QVERIFY2(!result.errors.contains("hvskin:"), result.errors.constData());
}

void TestHvskinTimers::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // Rows about other faults reuse this valid pair and the existing folder ".", so that the fault
    // in the row's name is the one reported.
    const QString from = u"2026-12-14 06:00:00"_s;
    const QString to = u"2026-12-14 07:00:00"_s;
    QTest::newRow("bad date") << QStringList{u"--data"_s, u"."_s, u"--from"_s, u"2026-13-01 00:00:00"_s, u"--to"_s, to}
                              << QByteArray("--from wants");
    QTest::newRow("--to before --from") << QStringList{u"--data"_s, u"."_s, u"--from"_s, to, u"--to"_s, from}
                                        << QByteArray("--to is before --from");
    QTest::newRow("missing folder") << QStringList{u"--data"_s, u"/no/such/folder"_s, u"--from"_s, from, u"--to"_s, to}
                                    << QByteArray("no folder");
    QTest::newRow("no --data") << QStringList{u"--from"_s, from, u"--to"_s, to} << QByteArray("--data DIR is required");
    QTest::newRow("no --to") << QStringList{u"--data"_s, u"."_s, u"--from"_s, from} << QByteArray("--to are required");
    QTest::newRow("unknown key") << QStringList{u"--data"_s, u"."_s, u"--from"_s, from, u"--to"_s, to, u"--set"_s,
                                                u"alarm=1"_s}
                                 << QByteArray("unknown settings key");
    // This row lacks --from and --to as well, yet the unknown option is what must be reported.
    QTest::newRow("unknown option") << QStringList{u"--data"_s, u"."_s, u"--at"_s, from} << QByteArray("unknown option");
    QTest::newRow("started after --from")
        << QStringList{u"--data"_s, u"."_s, u"--from"_s, from, u"--to"_s, to, u"--started"_s, to}
        << QByteArray("--started is after --from");
}

void TestHvskinTimers::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errors.contains(message), result.errors.constData());
    // The usage line must accompany the specific message, and the empty event list below shows
    // that nothing was played before the refusal.
    QVERIFY2(result.errors.contains("hvskin timers --data DIR"), result.errors.constData());
    QVERIFY(result.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestHvskinTimers)
#include "tst_hvskin_timers.moc"

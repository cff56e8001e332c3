/*
 * Checks the text forms of timer records: the line a record is written to and read from, the queue
 * entry made from a record, and the lists that hold the lines. Builders give one fixed record per
 * kind, and the data tables supply texts and lines tagged with a kind number. Helpers turn that
 * number into the matching record type, so one test body serves several kinds. Writing yields
 * either a line or a refusal, which a helper flattens to one string for comparison. Lines end in
 * parameter and message, preceded by their lengths and the message's position, so many expected
 * numbers follow from the texts.
 */
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/timerlists.h"
#include "clock/core/timers/timerrecords.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::CountdownRecord;
using hv::PeriodicalRecord;
using hv::QueueEntry;
using hv::RecordLine;
using hv::ScheduleRecord;
using hv::StandardRecord;

namespace {

// Table rows store these as int, because the value streamed into a row must have the type its
// column was declared with.
enum Kind { Standard, Periodical, Schedule, Countdown };

// One record of each kind with every fixed field away from its default; the tables vary texts.
StandardRecord standardRecord()
{
    // These values appear literally in the expected lines of roundTrip_data, so changing one means
    // changing the rows of that kind too.
    StandardRecord r;
    r.weekdays = hv::WeekdayMask::fromText(u"0111110");
    r.messageFlag = u'1';
    r.hour = 7;
    r.minute = 30;
    r.second = 5;
    r.timeBase = u'0';
    r.action = u"01"_s;
    r.repeatCount = 3;
    return r;
}

PeriodicalRecord periodicalRecord()
{
    PeriodicalRecord r;
    r.weekdays = hv::WeekdayMask::fromText(u"0100000");
    // The start lies after the end, and the expected lines keep it that way (22_00_02_00): reading
    // and writing neither swap nor reject such a range.
    r.startHour = 22;
    r.endHour = 2;
    r.period = 30;
    return r;
}

ScheduleRecord scheduleRecord()
{
    ScheduleRecord r;
    // This accounts for only one of the two leading 1s in the expected schedule lines; the other
    // comes from the record's default.
    r.messageFlag = u'1';
    r.year = 2026;
    r.month = 12;
    r.day = 24;
    r.hour = 18;
    r.minute = 30;
    r.action = u"31"_s;
    r.repeatCount = 2;
    return r;
}

CountdownRecord countdownRecord()
{
    CountdownRecord r;
    r.messageFlag = u'1';
    r.minutes = 3;
    r.seconds = 30;
    r.action = u"42"_s;
    return r;
}

// Takes the record by value, so the texts go into a copy. It works for each kind because all four
// name these two members alike.
template <class R>
R withTexts(R record, const QString &parameter, const QString &message)
{
    record.parameter = parameter;
    record.message = message;
    return record;
}

QString lineOf(const RecordLine &written)
{
    // get_if gives null when the variant holds a line, so the get below it cannot throw. A refusal
    // becomes text such as "refused: hour -1", which the damaged-line table can state and a failed
    // comparison can print.
    if (const auto *refusal = std::get_if<hv::RecordRefusal>(&written))
        return u"refused: "_s + refusal->field.toString() + u' ' + refusal->value;
    return std::get<QString>(written);
}

// The record of the kind with the given texts, written.
RecordLine written(int kind, const QString &parameter, const QString &message)
{
    switch (kind) {
    case Standard: return withTexts(standardRecord(), parameter, message).toLine();
    case Periodical: return withTexts(periodicalRecord(), parameter, message).toLine();
    case Schedule: return withTexts(scheduleRecord(), parameter, message).toLine();
    // Countdown has no case of its own here or in the two switches below, so a kind added to the
    // enum would be handled as a countdown until it gets a case.
    default: return withTexts(countdownRecord(), parameter, message).toLine();
    }
}

// Whether the line reads back as the record of the kind with the given texts.
bool readsBack(int kind, const QString &line, const QString &parameter, const QString &message)
{
    // Compares whole records, so a fixed field that was misread fails the test just as a wrong
    // text does.
    switch (kind) {
    case Standard: return StandardRecord::fromLine(line) == withTexts(standardRecord(), parameter, message);
    case Periodical: return PeriodicalRecord::fromLine(line) == withTexts(periodicalRecord(), parameter, message);
    case Schedule: return ScheduleRecord::fromLine(line) == withTexts(scheduleRecord(), parameter, message);
    default: return CountdownRecord::fromLine(line) == withTexts(countdownRecord(), parameter, message);
    }
}

// What a line reads as, written again: the texts located and the first field that did not parse.
struct Reading
{
    QString parameter;
    QString message;
    RecordLine again;
};

Reading read(int kind, const QString &line)
{
    // The generic lambda is instantiated once per record type and brings all four to the single
    // type Reading. Calling toLine here is what exposes fields that did not parse, since reading
    // itself reports no error.
    const auto reading = [](const auto &record) { return Reading{record.parameter, record.message, record.toLine()}; };
    switch (kind) {
    case Standard: return reading(StandardRecord::fromLine(line));
    case Periodical: return reading(PeriodicalRecord::fromLine(line));
    case Schedule: return reading(ScheduleRecord::fromLine(line));
    default: return reading(CountdownRecord::fromLine(line));
    }
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its table. Renaming one of a pair without the other separates the test from its rows.
class TestTimerRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void builtInCountdownRecord();
    void damagedLines_data();
    void damagedLines();
    void textLimits_data();
    void textLimits();
    void fieldsThatDoNotFitAreRefused();
    void queueEntry_data();
    void queueEntry();
    void entryOfAnOverlongHandEditedText();
    void listsTakePartUpToTheirMaximum();
};

void TestTimerRecords::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");

    // The position is 1-based and counts from the start of the line: the fixed part takes 42
    // characters, so the message starts at 43 + 22 = 65. Both texts contain the separator, so they
    // can be found only by position and length, not by splitting at '_'.
    QTest::newRow("standard, '_' in both texts")
        << int(Standard) << u"/home/user/wake_up.wav"_s << u"time_to_go"_s
        << u"0111110_1_07_30_05_0_01_03_0022_0065_0010_/home/user/wake_up.wavtime_to_go"_s;
    QTest::newRow("standard, Japanese")
        << int(Standard) << u"朝_音楽.wav"_s << u"起きて_ください"_s
        << u"0111110_1_07_30_05_0_01_03_0008_0051_0008_朝_音楽.wav起きて_ください"_s;
    QTest::newRow("standard, no texts") << int(Standard) << QString() << QString()
                                        << u"0111110_1_07_30_05_0_01_03_0000_0043_0000_"_s;
    // The fixed part is 48 characters here, which puts an empty parameter's message at 49. Of the
    // four '_' at the end, the first closes the length field and the other three are the message.
    QTest::newRow("periodical, message of '_' only")
        << int(Periodical) << QString() << u"___"_s << u"0100000_0_22_00_02_00_0030_00_01_0000_0049_0003____"_s;
    QTest::newRow("periodical, Japanese") << int(Periodical) << u"時報"_s << u"正午です"_s
                                          << u"0100000_0_22_00_02_00_0030_00_01_0002_0051_0004_時報正午です"_s;
    QTest::newRow("periodical, no texts") << int(Periodical) << QString() << QString()
                                          << u"0100000_0_22_00_02_00_0030_00_01_0000_0049_0000_"_s;
    // With 45 fixed characters the message starts at 46 + 23 = 69.
    QTest::newRow("schedule, address and Japanese")
        << int(Schedule) << u"https://example.org/a_b"_s << u"パーティー_開始"_s
        << u"1_1_2026_12_24_18_30_00_31_02_0023_0069_0008_https://example.org/a_bパーティー_開始"_s;
    QTest::newRow("schedule, no texts") << int(Schedule) << QString() << QString()
                                        << u"1_1_2026_12_24_18_30_00_31_02_0000_0046_0000_"_s;
    QTest::newRow("countdown, Japanese message") << int(Countdown) << QString() << u"お茶_できた"_s
                                                 << u"1_1_0003_30_42_0000_0031_0006_お茶_できた"_s;
    // Lengths count UTF-16 units, as QString does. The bell is a surrogate pair, so its length is
    // 2 and the message starts at 31 + 2 = 33.
    QTest::newRow("countdown, a character outside the BMP counts two")
        << int(Countdown) << u"🔔"_s << u"🔔"_s << u"1_1_0003_30_42_0002_0033_0002_🔔🔔"_s;
    QTest::newRow("countdown, no texts") << int(Countdown) << QString() << QString()
                                         << u"1_1_0003_30_42_0000_0031_0000_"_s;
}

void TestTimerRecords::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, parameter);
    QFETCH(QString, message);
    QFETCH(QString, line);
    // Writing is checked against the literal line and reading starts from that same literal, so an
    // error made alike in both directions cannot cancel out.
    QCOMPARE(lineOf(written(kind, parameter, message)), line);
    QVERIFY(readsBack(kind, line, parameter, message));
}

void TestTimerRecords::builtInCountdownRecord()
{
    const CountdownRecord r = CountdownRecord::fromLine(hv::builtInCountdownRecord);
    QVERIFY(!r.isEnabled());
    QCOMPARE(r.messageFlag, u'0');
    QCOMPARE(r.minutes, 0);
    QCOMPARE(r.seconds, 10);
    QCOMPARE(r.durationSeconds(), 10);
    QCOMPARE(r.action, u"00"_s);
    QVERIFY(r.parameter.isEmpty());
    QVERIFY(r.message.isEmpty());
}

void TestTimerRecords::damagedLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("message");
    // The start of what writing the parsed record again gives: the first field that did not
    // parse is refused, a line that parsed whole is written.
    QTest::addColumn<QString>("again");

    // A number that cannot be read is held as -1, and writing refuses that value. Fields are
    // checked in line order, so the year is named although everything after it is absent too.
    QTest::newRow("empty line") << int(Schedule) << QString() << QString() << QString() << u"refused: year -1"_s;
    QTest::newRow("short line")
        << int(Standard) << u"1111111_0_07"_s << QString() << QString() << u"refused: minute -1"_s;
    QTest::newRow("letter in the hour") << int(Standard) << u"1111111_0_7a_00_00_0_00_01_0000_0043_0000_"_s
                                        << QString() << QString() << u"refused: hour -1"_s;
    // Number fields accept digits only: a sign or a blank makes the field unreadable even where a
    // lenient conversion would yield a number.
    QTest::newRow("sign in the hour") << int(Standard) << u"1111111_0_+7_00_00_0_00_01_0000_0043_0000_"_s
                                      << QString() << QString() << u"refused: hour -1"_s;
    QTest::newRow("blank in the period") << int(Periodical) << u"1111111_0_09_00_17_00_ 060_00_01_0000_0049_0000_"_s
                                         << QString() << QString() << u"refused: period -1"_s;
    // Zero counts as a parsed value, unlike -1, and is written back unchanged.
    QTest::newRow("period 0 reads as it stands") << int(Periodical)
                                                 << u"1111111_0_09_00_17_00_0000_00_01_0000_0049_0000_"_s << QString()
                                                 << QString() << u"1111111_0_09_00_17_00_0000_00_01_0000_0049_0000_"_s;
    // The line claims 10 characters but holds 3, so the parameter becomes "abc", and position 53
    // lies past the end, which leaves the message empty. Writing again recomputes the numbers:
    // length 3, position 43 + 3 = 46.
    QTest::newRow("texts past the end are cut")
        << int(Standard) << u"1111111_0_07_00_00_0_00_01_0010_0053_0005_abc"_s << u"abc"_s << QString()
        << u"1111111_0_07_00_00_0_00_01_0003_0046_0000_abc"_s;
    // Position 46 is the fourth character of the tail, so the message "defgh" overlaps the
    // parameter "abcde". Written again, the texts stand one after the other and the position
    // becomes 43 + 5 = 48.
    QTest::newRow("message at its stored position, not the recomputed one")
        << int(Standard) << u"1111111_0_07_00_00_0_00_01_0005_0046_0010_abcdefgh"_s << u"abcde"_s << u"defgh"_s
        << u"1111111_0_07_00_00_0_00_01_0005_0048_0005_abcdedefgh"_s;
    QTest::newRow("lengths of 9999 on a short line")
        << int(Schedule) << u"1_0_2026_01_01_00_00_00_00_01_9999_9999_9999_xyz"_s << u"xyz"_s << QString()
        << u"1_0_2026_01_01_00_00_00_00_01_0003_0049_0000_xyz"_s;
    // An unreadable length counts as 0 rather than causing a refusal, unlike an unreadable hour or
    // year. The message is still found, through its own position.
    QTest::newRow("length that does not parse gives no text")
        << int(Countdown) << u"1_1_0003_30_42_00x0_0031_0003_abc"_s << QString() << u"abc"_s
        << u"1_1_0003_30_42_0000_0031_0003_abc"_s;
    // Positions start at 1, so 0 points at no character and the message stays empty although its
    // length says 3.
    QTest::newRow("message position 0 gives no text")
        << int(Countdown) << u"1_1_0003_30_42_0000_0000_0003_abc"_s << QString() << QString()
        << u"1_1_0003_30_42_0000_0031_0000_"_s;
    // The missing second character of the code is filled with '*', which keeps the field two wide
    // and the later positions valid.
    QTest::newRow("line ending inside the action code")
        << int(Countdown) << u"1_1_0003_30_4"_s << QString() << QString() << u"1_1_0003_30_4*_0000_0031_0000_"_s;
}

void TestTimerRecords::damagedLines()
{
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(QString, parameter);
    QFETCH(QString, message);
    QFETCH(QString, again);
    const Reading reading = read(kind, line);
    QCOMPARE(reading.parameter, parameter);
    QCOMPARE(reading.message, message);
    const QString written = lineOf(reading.again);
    // Only the start is compared, so an empty expectation would match anything; each row needs a
    // non-empty one.
    QVERIFY2(written.startsWith(again), qPrintable(written));
}

void TestTimerRecords::textLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("parameterLength");
    QTest::addColumn<int>("messageLength");
    QTest::addColumn<QString>("refusedText"); // empty: written, and it reads back the same
    QTest::addColumn<int>("limit");

    // The parameter's limit comes from the four-digit position field, not from its length field:
    // 43 + 9956 = 9999. The other kinds follow from their fixed parts: 9999 - 49 = 9950, 9999 - 46
    // = 9953 and 9999 - 31 = 9968. The message follows the position, so it can have its full 9999
    // characters at the same time.
    QTest::newRow("standard, longest parameter") << int(Standard) << 9956 << 9999 << QString() << 0;
    QTest::newRow("standard, one more") << int(Standard) << 9957 << 0 << u"parameter"_s << 9956;
    QTest::newRow("periodical, longest parameter") << int(Periodical) << 9950 << 0 << QString() << 0;
    QTest::newRow("periodical, one more") << int(Periodical) << 9951 << 0 << u"parameter"_s << 9950;
    QTest::newRow("schedule, longest parameter") << int(Schedule) << 9953 << 0 << QString() << 0;
    QTest::newRow("schedule, one more") << int(Schedule) << 9954 << 0 << u"parameter"_s << 9953;
    QTest::newRow("countdown, longest parameter") << int(Countdown) << 9968 << 0 << QString() << 0;
    QTest::newRow("countdown, one more") << int(Countdown) << 9969 << 0 << u"parameter"_s << 9968;
    // Here the four-digit length field sets the limit, whatever the kind.
    QTest::newRow("message of 10000") << int(Periodical) << 0 << 10000 << u"message"_s << 9999;
}

void TestTimerRecords::textLimits()
{
    QFETCH(int, kind);
    QFETCH(int, parameterLength);
    QFETCH(int, messageLength);
    QFETCH(QString, refusedText);
    QFETCH(int, limit);
    const QString parameter(parameterLength, u'p');
    const QString message(messageLength, u'm');
    const RecordLine line = written(kind, parameter, message);
    if (refusedText.isEmpty()) {
        QVERIFY2(std::holds_alternative<QString>(line), qPrintable(lineOf(line)));
        QVERIFY(readsBack(kind, std::get<QString>(line), parameter, message));
    } else {
        // The refusal reports the length of the offending text, so it is measured on whichever
        // text the row names.
        const int length = int((refusedText == u"parameter" ? parameter : message).size());
        QCOMPARE(std::get<hv::RecordRefusal>(line),
                 (hv::RecordRefusal{hv::RecordRefusal::Fault::TextTooLong, refusedText, {}, length, limit}));
    }
}

void TestTimerRecords::fieldsThatDoNotFitAreRefused()
{
    StandardRecord hour = standardRecord();
    hour.hour = 100;
    using Fault = hv::RecordRefusal::Fault;
    // For an unfit field the refusal carries the value as text and the field's width as the limit:
    // 100 needs three digits where two fit. std::get throws if the record was written after all.
    QCOMPARE(std::get<hv::RecordRefusal>(hour.toLine()), (hv::RecordRefusal{Fault::FieldUnfit, u"hour", u"100"_s, 0, 2}));
    ScheduleRecord repeat = scheduleRecord();
    repeat.repeatCount = -1;
    QCOMPARE(std::get<hv::RecordRefusal>(repeat.toLine()),
             (hv::RecordRefusal{Fault::FieldUnfit, u"repeat count", u"-1"_s, 0, 2}));
    CountdownRecord action = countdownRecord();
    // A code that is too short is refused as well, not padded; the '*' filling happens on reading.
    action.action = u"1"_s;
    QCOMPARE(std::get<hv::RecordRefusal>(action.toLine()),
             (hv::RecordRefusal{Fault::FieldUnfit, u"action code", u"1"_s, 0, 2}));
    CountdownRecord lineBreak = countdownRecord();
    // A record has to stay on one line, so a line break in a text is refused. The refusal names
    // the field but carries no value.
    lineBreak.message = u"two\nlines"_s;
    QCOMPARE(std::get<hv::RecordRefusal>(lineBreak.toLine()), (hv::RecordRefusal{Fault::LineBreak, u"message", {}, 0, 0}));
}

void TestTimerRecords::queueEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("entry");

    QTest::newRow("standard, time of day")
        << int(Standard) << u"0111110_1_07_30_05_0_01_03_0022_0065_0010_/home/user/wake_up.wavtime_to_go"_s << 5
        << u"tr0005101000220059001007300500000000/home/user/wake_up.wavtime_to_go"_s;
    QTest::newRow("standard, 12-hour base") << int(Standard) << u"1111111_0_03_15_00_1_42_01_0000_0043_0000_"_s << 2
                                            << u"tr0002042100000037000003150000000000"_s;
    // A periodical entry carries no time: all 14 digits are zero, although the record has a start,
    // an end and a period.
    QTest::newRow("periodical, Japanese") << int(Periodical)
                                          << u"0100000_0_22_00_02_00_0030_00_01_0002_0051_0004_時報正午です"_s << 0
                                          << u"tp0000000000020039000400000000000000時報正午です"_s;
    // 9999 is the largest line number that four digits hold. A schedule fills the 14 digits with
    // date and time, 20261224 and 183000.
    QTest::newRow("schedule, last line")
        << int(Schedule) << u"1_1_2026_12_24_18_30_00_31_02_0023_0069_0008_https://example.org/a_bパーティー_開始"_s
        << 9999 << u"ts9999131000230060000820261224183000https://example.org/a_bパーティー_開始"_s;
}

void TestTimerRecords::queueEntry()
{
    QFETCH(int, kind);
    QFETCH(QString, record);
    QFETCH(int, line);
    QFETCH(QString, entry);
    QueueEntry made;
    switch (kind) {
    case Standard: made = QueueEntry::of(StandardRecord::fromLine(record), line); break;
    case Periodical: made = QueueEntry::of(PeriodicalRecord::fromLine(record), line); break;
    // Schedule falls to the default, and the table has no countdown rows.
    default: made = QueueEntry::of(ScheduleRecord::fromLine(record), line); break;
    }
    QCOMPARE(made.toString(), entry);
    // Reading the entry must give back an equal one, which checks the parser against the same
    // literal.
    QCOMPARE(QueueEntry::fromString(entry), made);
}

void TestTimerRecords::entryOfAnOverlongHandEditedText()
{
    // A hand-edited standard record may claim 9999 characters; the entry's position field then
    // needs the parameter cut to 9962.
    const QString record = u"1111111_0_07_00_00_0_00_01_9999_9999_0002_"_s + QString(9999, u'p');
    const QString entry = QueueEntry::of(StandardRecord::fromLine(record), 0).toString();
    // Skips the 10 characters before the parameter length and takes length, position and message
    // length: 37 + 9962 = 9999, the most the position field can hold.
    QCOMPARE(entry.mid(10, 12), u"996299990002"_s);
    QCOMPARE(entry.size(), 36 + 9962 + 2);
}

void TestTimerRecords::listsTakePartUpToTheirMaximum()
{
    QStringList countdown(101, u"1_0_0000_05_00_0000_0031_0000_"_s);
    // The last line differs from the others, so comparing the lines also shows that the one beyond
    // the maximum is kept unchanged.
    countdown.last() = u"0_0_0000_07_00_0000_0031_0000_"_s;
    QStringList standard(10'001, u"1111111_0_07_00_00_0_00_01_0000_0043_0000_"_s);
    hv::TimerLists lists;
    lists.setCountdown(countdown);
    lists.setStandard(standard);
    // Only the first 100 lines become records, while lines() still returns all 101, so text beyond
    // the maximum is not lost.
    QCOMPARE(lists.countdown().records().size(), size_t(100));
    QCOMPARE(lists.countdown().lines(), countdown);
    // 10,000 records number 0 to 9999, exactly what the four-digit line field of an entry can
    // express.
    QCOMPARE(lists.standard().records().size(), size_t(10'000));
    QCOMPARE(lists.standard().lines().size(), 10'001);
    QCOMPARE(lists.firstCountdownRecord(), countdown.first());
    // With no countdown lines set, the built-in record stands in as the first.
    QCOMPARE(hv::TimerLists().firstCountdownRecord(), hv::builtInCountdownRecord.toString());
}

// Supplies a main() with a QCoreApplication, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in a source file, and it must come after
// that class.
QTEST_GUILESS_MAIN(TestTimerRecords)
#include "tst_timerrecords.moc"

/*
 * Checks how the timer pages turn stored record lines into table rows, rows into an input panel,
 * and all of it back into lines. The tests share one made-up language table, because rows hold the
 * translated names of time bases and actions and the codes are recovered from how those names
 * begin. Rows are written as texts separated by "|", and notices are reduced to caption key and
 * icon, so that expectations stay readable. On top of the conversions, TimerRows is put through
 * edits, sorting, adding, deleting and file drops, with its current row checked where these move
 * it.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "common/inidocument.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::TimerPageKind;
using hv::TimerPanel;
using hv::TimerRow;
using hv::TimerRows;
using enum hv::TimerPageKind;

// Needed for using the page kind and the panel as test data columns, which go by metatype.
Q_DECLARE_METATYPE(TimerPageKind)
Q_DECLARE_METATYPE(TimerPanel)

namespace {

// The action codes that get a name in the fixture language. A code outside this list, such as 05
// or 99, has an empty name, and tests use that for the case of an unknown action.
constexpr QStringView actionCodes[] = {u"00", u"01", u"02", u"03", u"04", u"11", u"12", u"13",
                                       u"14", u"21", u"22", u"31", u"32", u"41", u"42"};

// Every "opt" text is its own key name, so a notice shows which keys it was made of; the names
// of time bases and actions begin as a language file must have them begin.
hv::LanguageTable fixtureLanguage()
{
    // The table is built as the text of an INI file and then parsed, so the tests go through the
    // same reading as a language file. The two groups of names skipped in the loop are appended
    // afterwards with texts of the required form, since a key name would not begin with a code.
    QByteArray ini = "[opt]\n";
    for (const hv::LanguageKeyInfo &key : hv::languageKeys) {
        const QString name = QString::fromStdU16String(std::u16string(key.key));
        if (key.section == u"opt" && !name.startsWith(u"langOptStandardTimerSort")
            && !name.startsWith(u"langOptAllTimerFormat"))
            ini += name.toUtf8() + '=' + name.toUtf8() + '\n';
    }
    // The beginnings matter: timeBaseFromName() recovers the codes 0 to 3 from them. Changing the
    // start of one of these names breaks the way back from row to line.
    ini += "langOptStandardTimerSort0=24-hour\nlangOptStandardTimerSort1=12-hour\n"
           "langOptStandardTimerSort2=Horvane run time\nlangOptStandardTimerSort3=Workstation uptime\n";
    // arg() replaces both places marked %1, so code 04 gives the name "04-action" under the key
    // ending in 04.
    for (const QStringView code : actionCodes)
        ini += u"langOptAllTimerFormat%1=%1-action\n"_s.arg(code).toUtf8();
    return hv::LanguageTable::read(hv::IniDocument::parse(ini));
}

const hv::LanguageTable &language()
{
    // Built at the first call and then shared by all tests.
    static const hv::LanguageTable table = fixtureLanguage();
    return table;
}

// A row, or any list of texts, written as its cells separated by "|".
QStringList cells(QStringView text)
{
    // Empty parts are kept, so "1||" yields a repeat count followed by an empty parameter and an
    // empty message. An empty text gives one empty cell and not an empty list.
    return text.toString().split(u'|');
}

// The notice made of the keys stem + "1", "2", "3" and "C" (line 2 may name its own key).
hv::MessageTexts keyed(const QString &stem, const QString &line2 = {})
{
    // The caption comes first in MessageTexts, then the three lines.
    return {stem + u'C', stem + u'1', line2.isEmpty() ? stem + u'2' : line2, stem + u'3'};
}

// Its second line has a key ending in 21 in place of 2, which is why it is spelt out here and why
// named() treats this notice apart from the others.
const hv::MessageTexts nothingToShow = keyed(u"langOptAllTimerNotView"_s, u"langOptAllTimerNotView21"_s);
const hv::MessageTexts noWeekday = keyed(u"langOptAllTimerNotWeek"_s);

// Notices named by caption and icon: "langOptAllTimerNotWeekC/3".
const QString nothingNotice = nothingToShow.caption + u"/1"_s;
const QString weekdayNotice = noWeekday.caption + u"/3"_s;

QString fullNotice(TimerPageKind kind)
{
    // Taken from the page's own table, since each kind of page may name a different caption for
    // its full list.
    return QStringView(hv::timerPageSpec(kind).fullNotice.caption->info().key).toString() + u"/1"_s;
}

// The texts of each notice must be the four keys of the one its caption names.
QStringList named(const std::vector<hv::Notice> &notices)
{
    QStringList names;
    for (const hv::Notice &notice : notices) {
        const QString &caption = notice.texts.caption;
        // Dropping the final "C" from the caption gives the stem, from which the other keys
        // follow. A notice with lines from another stem adds an extra name to the result, so the
        // comparison fails and shows the caption.
        if (notice.texts != (caption == nothingToShow.caption ? nothingToShow : keyed(caption.chopped(1))))
            names.append(u"mixed keys: "_s + caption);
        names.append(caption + u'/' + QString::number(notice.icon));
    }
    return names;
}

// A standard row whose repeat and message columns tell rows apart.
QString standardLine(int repeat, const QString &message)
{
    // The parameter is empty, so the message starts at the fixed position 43. The message is
    // filled in last, so a percent sign in it is not taken for a place to fill.
    return u"1111111_1_07_30_00_0_00_%1_0000_0043_%2_%3"_s.arg(repeat, 2, 10, QChar(u'0'))
        .arg(message.size(), 4, 10, QChar(u'0'))
        .arg(message);
}

TimerRows standardRows(const QStringList &messages)
{
    QStringList lines;
    // Row i gets the repeat count i + 1, so a is 1, b is 2 and so on. Repeat counts take two
    // digits, which allows up to 99 rows.
    for (qsizetype i = 0; i < messages.size(); ++i)
        lines.append(standardLine(int(i + 1), messages[i]));
    TimerRows rows(Standard);
    rows.load(lines, language());
    return rows;
}

QStringList column(const TimerRows &rows, int index)
{
    QStringList texts;
    for (const TimerRow &row : rows.rows())
        texts.append(row.value(index));
    return texts;
}

TimerRows fullRows(TimerPageKind kind, int count)
{
    // The tests using this look at the number of rows and at rows appended later, so periodical
    // and schedule pages are filled with the standard line too.
    const QString line = kind == Countdown ? u"1_1_0003_00_00_0000_0031_0000_"_s
                                           : u"1111111_1_07_30_00_0_00_01_0000_0043_0000_"_s;
    TimerRows rows(kind);
    rows.load(QStringList(count, line), language());
    return rows;
}

TimerPanel panelWith(const QString &change)
{
    // The default panel has every weekday chosen, is enabled, shows a message and has action 00.
    // The words are searched for in the text, so one row can combine several, as in "no message,
    // no weekday".
    TimerPanel panel;
    if (change.contains(u"no weekday"))
        panel.weekdays.fill(false);
    if (change.contains(u"disabled"))
        panel.enabled = false;
    if (change.contains(u"no message"))
        panel.message = false;
    if (change.contains(u"action 01"))
        panel.action = u"01"_s;
    return panel;
}

// A list line, the row it shows, and the line OK writes back from that row.
void rowsAndLines()
{
    // Three tests share this table and fetch the columns they need: line to row, row to line, and
    // a whole list there and back.
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("back");

    // For lines that must come back unchanged; the line serves as input and as expected output.
    const auto same = [](const char *name, TimerPageKind kind, const QString &line, QStringView row) {
        QTest::newRow(name) << kind << line << cells(row) << line;
    };
    const auto changed = [](const char *name, TimerPageKind kind, const QString &line, QStringView row,
                            const QString &back) { QTest::newRow(name) << kind << line << cells(row) << back; };
    // The three numbers before the texts are the parameter's length, the position of the message
    // counted from 1, and the message's length. The texts start at 43, so a parameter of 8
    // characters puts the message at 51. The hour is padded with a blank: 09 is shown as " 9".
    same("standard, every column", Standard, u"0111110_1_09_05_07_0_04_12_0008_0051_0005_/a/b.mp3hello"_s,
         u"XOOOOOX|24-hour| 9:05.07|O|04-action|12|/a/b.mp3|hello");
    same("standard, 12-hour, repeat without zero", Standard, u"1000001_0_11_59_00_1_12_05_0000_0043_0000_"_s,
         u"OXXXXXO|12-hour|11:59.00|X|12-action|5||");
    // The message itself begins with "_". It survives because texts are cut out by position and
    // length and not split at the separators.
    same("standard, run time", Standard, u"1111111_1_99_00_30_2_21_01_0000_0043_0002__x"_s,
         u"OOOOOOO|Horvane run time|99:00.30|O|21-action|1||_x");
    same("standard, uptime", Standard, u"1111111_1_00_10_00_3_41_99_0006_0049_0000_ls -la"_s,
         u"OOOOOOO|Workstation uptime| 0:10.00|O|41-action|99|ls -la|");
    // All twos mean that no weekday was chosen, shown as dashes. All zeros, in the next row, are
    // shown as X and stay a different value on the way back.
    same("no weekday chosen", Standard, u"2222222_1_07_00_00_0_00_01_0000_0043_0000_"_s,
         u"-------|24-hour| 7:00.00|O|00-action|1||");
    same("every weekday cleared", Standard, u"0000000_1_07_00_00_0_00_01_0000_0043_0000_"_s,
         u"XXXXXXX|24-hour| 7:00.00|O|00-action|1||");
    // A dash beside chosen days is written back as 0. The twos are kept where all seven days are
    // blank.
    changed("a blank among days is not a day", Standard, u"1200000_1_07_00_00_0_00_01_0000_0043_0000_"_s,
            u"O-XXXXX|24-hour| 7:00.00|O|00-action|1||", u"1000000_1_07_00_00_0_00_01_0000_0043_0000_"_s);
    // The stored message flag is 0 and the row shows X, but writing the row back sets the flag to
    // 1 because of action 42.
    changed("42 always shows its message", Standard, u"1111111_0_07_00_00_0_42_01_0000_0043_0002_hi"_s,
            u"OOOOOOO|24-hour| 7:00.00|X|42-action|1||hi", u"1111111_1_07_00_00_0_42_01_0000_0043_0002_hi"_s);
    // Code 7 has no name, so the cell is empty and the code cannot be recovered. "_" takes its
    // place, a time base at which the engine does not fire. An action without a name becomes "**"
    // in the same way.
    changed("time base without a name", Standard, u"1111111_1_07_00_00_7_00_01_0000_0043_0000_"_s,
            u"OOOOOOO|| 7:00.00|O|00-action|1||", u"1111111_1_07_00_00___00_01_0000_0043_0000_"_s);
    changed("action without a name", Standard, u"1111111_1_07_00_00_0_99_01_0000_0043_0000_"_s,
            u"OOOOOOO|24-hour| 7:00.00|O||1||", u"1111111_1_07_00_00_0_**_01_0000_0043_0000_"_s);

    // Lengths count the characters of a QString and not bytes: the message has 5 characters, its
    // final "_" included. The parameter of 5 characters moves the message from 49 to 54.
    same("periodical", Periodical, u"1111100_1_08_00_17_30_0015_01_03_0005_0054_0005_a.wav時報です_"_s,
         u"OOOOOXX| 8:00|17:30|  15|O|01-action|3|a.wav|時報です_");
    same("periodical, long period", Periodical, u"2222222_0_00_05_23_55_1439_14_01_0000_0049_0000_"_s,
         u"-------| 0:05|23:55|1439|X|14-action|1||");

    // The texts of a schedule start at 46, and the address has 21 characters, hence 67. Month and
    // day are padded with blanks like the hour.
    same("schedule", Schedule, u"1_0_2027_03_09_23_59_58_31_01_0021_0067_0004_https://example.org/xpart"_s,
         u"O|2027| 3/ 9|23:59.58|X|31-action|1|https://example.org/x|part");
    same("schedule, disabled", Schedule, u"0_1_1999_12_31_00_00_00_22_10_0008_0054_0000_dark.hm1"_s,
         u"X|1999|12/31| 0:00.00|O|22-action|10|dark.hm1|");

    // A countdown has neither weekday nor repeat column. Its minutes are padded to four places, so
    // 0125 is shown as " 125", and its texts start at 31.
    same("countdown", Countdown, u"1_1_0125_07_00_0000_0031_0003_tea"_s, u"O| 125:07|O|00-action||tea");
    same("countdown, disabled, longest", Countdown, u"0_0_9999_59_03_0007_0038_0000_/bin/ls"_s,
         u"X|9999:59|X|03-action|/bin/ls|");
}

} // namespace

class TestTimerPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageTables_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("parameterLimit");
        // The last number belongs to parameterLimits(), which shares this table. It follows from
        // the four digits that hold the message's position: texts start at 43 on the standard
        // page, and 9999 - 43 = 9956. The other pages start at 49, 46 and 31, which gives 9950,
        // 9953 and 9968.
        QTest::newRow("standard") << Standard << u"tmr"_s << QList<int>{78, 130, 64, 62, 138, 52, 88, 90} << 10000
                                  << 9956;
        QTest::newRow("periodical") << Periodical << u"tmp"_s << QList<int>{78, 46, 46, 44, 62, 138, 52, 88, 90}
                                    << 10000 << 9950;
        QTest::newRow("schedule") << Schedule << u"tms"_s << QList<int>{32, 42, 46, 64, 62, 138, 52, 88, 90} << 10000
                                  << 9953;
        QTest::newRow("countdown") << Countdown << u"tmc"_s << QList<int>{32, 62, 62, 138, 88, 90} << 100 << 9968;
    }

    void pageTables()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QString, prefix);
        QFETCH(QList<int>, widths);
        QFETCH(int, limit);
        const hv::TimerPageSpec &spec = hv::timerPageSpec(kind);
        QCOMPARE(spec.kind, kind);
        QCOMPARE(spec.prefix.toString(), prefix);
        QCOMPARE(QList<int>(spec.baseWidths.begin(), spec.baseWidths.end()), widths);
        // Widths and columns are paired by position, so a column added to a page needs a width as
        // well.
        QCOMPARE(spec.columns.size(), size_t(widths.size()));
        QCOMPARE(spec.limit, limit);
        // Lines 1 and 3 cannot be missing: without them the table does not build.
        QVERIFY(spec.fullNotice.caption && spec.fullNotice.line2);
    }

    void rowFromLine_data() { rowsAndLines(); }
    void rowFromLine()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QString, line);
        QFETCH(QStringList, row);
        QCOMPARE(hv::rowFromLine(kind, line, language()), row);
    }

    void lineFromRow_data() { rowsAndLines(); }
    void lineFromRow()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QStringList, row);
        QFETCH(QString, back);
        // The result is either the line or a refusal. std::get throws on a refusal, so a row that
        // cannot be written ends the test here.
        QCOMPARE(std::get<QString>(hv::lineFromRow(kind, row)), back);
    }

    // OK writes the rows back in display order: a well-formed line as it was loaded.
    void listRoundTrip_data() { rowsAndLines(); }
    void listRoundTrip()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QString, line);
        QFETCH(QString, back);
        TimerRows rows(kind);
        // Three equal lines show that none is merged with another or left out on the way through
        // the list.
        rows.load({line, line, line}, language());
        QCOMPARE(rows.rows().size(), size_t(3));
        const TimerRows::Lines written = rows.lines();
        QCOMPARE(written.lines, QStringList({back, back, back}));
        QVERIFY(written.refused.empty());
    }

    void actionAndTimeBaseNames()
    {
        for (const QStringView code : actionCodes)
            QCOMPARE(hv::actionFromName(hv::actionName(code, language())), code.toString());
        // A name gives its code back when it begins with a known two-digit code followed by "-".
        // The bare code, an unknown one, a single digit, a blank in place of the dash and a code
        // further along all yield "**".
        for (const QStringView name : {u"", u"04", u"05-x", u"4-x", u"04 x", u"x04-"})
            QCOMPARE(hv::actionFromName(name), u"**"_s);
        QCOMPARE(hv::actionName(u"05", language()), QString());

        // The beginning decides and case counts: "W" alone is enough for code 3, while a small "h"
        // gives "_". The digit "3" is no name either, although it is a code.
        const QList<std::pair<QStringView, QChar>> timeBases{{u"24-hour", u'0'}, {u"12", u'1'}, {u"Horvane", u'2'},
                                                             {u"W", u'3'}, {u"h", u'_'}, {u"", u'_'}, {u"3", u'_'}};
        for (const auto &[name, code] : timeBases)
            QCOMPARE(hv::timeBaseFromName(name), code);
    }

    void cellEditsThatReachOtherCells_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("row");

        const QString standard = u"1111111_1_09_05_07_1_04_12_0005_0048_0002_a.mp3hi"_s;
        const QString schedule = u"1_1_2027_03_09_23_59_58_04_01_0005_0051_0000_a.mp3"_s;
        const QString countdown = u"1_1_0001_00_04_0005_0036_0000_a.mp3"_s;
        // The time bases have different ranges of hours, see hourBounds(), so a time entered for
        // the old base is not carried over to the new one. The other cells keep their values.
        QTest::newRow("a new time base resets the time")
            << Standard << standard << 1 << u"Horvane run time"_s
            << cells(u"OOOOOOO|Horvane run time| 0:00.00|O|04-action|12|a.mp3|hi");
        // Action 00 uses no parameter, so "a.mp3" goes while the message stays. Actions 42 and 12
        // in the rows below empty it likewise.
        QTest::newRow("action 00 empties the parameter") << Standard << standard << 4 << u"00-action"_s
                                                         << cells(u"OOOOOOO|12-hour| 9:05.07|O|00-action|12||hi");
        QTest::newRow("the time alone") << Standard << standard << 2 << u"10:00.00"_s
                                        << cells(u"OOOOOOO|12-hour|10:00.00|O|04-action|12|a.mp3|hi");
        QTest::newRow("schedule action") << Schedule << schedule << 5 << u"42-action"_s
                                         << cells(u"O|2027| 3/ 9|23:59.58|O|42-action|1||");
        // A schedule keeps no day its month lacks, whichever of year and month changes.
        const QString leapDay = u"1_1_2000_02_29_07_00_00_00_01_0000_0046_0000_"_s;
        QTest::newRow("year without 29 February") << Schedule << leapDay << 1 << u"2001"_s
                                                  << cells(u"O|2001| 2/28| 7:00.00|O|00-action|1||");
        // 2100 is divisible by 100 but not by 400 and so has no 29 February; 2400 is divisible by
        // 400 and has one. A rule of every fourth year would pass the row for 2001 and fail this
        // one.
        QTest::newRow("century year without it") << Schedule << leapDay << 1 << u"2100"_s
                                                 << cells(u"O|2100| 2/28| 7:00.00|O|00-action|1||");
        QTest::newRow("another leap year keeps it") << Schedule << leapDay << 1 << u"2400"_s
                                                    << cells(u"O|2400| 2/29| 7:00.00|O|00-action|1||");
        QTest::newRow("month of 30 days") << Schedule << schedule << 2 << u" 4/31"_s
                                          << cells(u"O|2027| 4/30|23:59.58|O|04-action|1|a.mp3|");
        QTest::newRow("countdown action") << Countdown << countdown << 3 << u"12-action"_s
                                          << cells(u"O|   1:00|O|12-action||");
        QTest::newRow("countdown parameter") << Countdown << countdown << 4 << u"b.wav"_s
                                             << cells(u"O|   1:00|O|04-action|b.wav|");
    }

    void cellEditsThatReachOtherCells()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, row);
        TimerRows rows(kind);
        rows.load({line}, language());
        rows.setCell(0, column, text);
        QCOMPARE(rows.rows().front(), row);
    }

    void sortIsTextOrderStableAndAlwaysAscending()
    {
        constexpr int repeat = 5;
        constexpr int message = 7;
        TimerRows rows = standardRows(cells(u"a|b|c|d|e|f|g|h|i|j"));
        // Rows a and d now share the repeat count 9 with row i. These equal cells are what shows
        // whether the sort is stable.
        rows.setCell(0, repeat, u"9"_s);
        rows.setCell(3, repeat, u"9"_s);
        rows.sort(repeat);
        // Cells are compared as text, so "10" comes before "2". The three nines keep the order a,
        // d, i they had before.
        QCOMPARE(column(rows, repeat), cells(u"10|2|3|5|6|7|8|9|9|9"));
        QCOMPARE(column(rows, message), cells(u"j|b|c|e|f|g|h|a|d|i"));
        // Sorting by the same column again must not reverse the order, as a second click on a
        // table heading often does.
        rows.sort(repeat);
        QCOMPARE(column(rows, message), cells(u"j|b|c|e|f|g|h|a|d|i"));
        // Sorting by message first restores a to j; sorting by repeat count then gives the same
        // result as at first, because equal cells keep that order.
        rows.sort(message);
        rows.sort(repeat);
        QCOMPARE(column(rows, message), cells(u"j|b|c|e|f|g|h|a|d|i"));
    }

    void sortComparesCodeUnits()
    {
        // U+FF21 after the surrogates of U+1F600: code unit order, not code point order.
        TimerRows rows = standardRows(cells(u"\uFF21|😀|é|a|B|ab"));
        // Capital B (0x42) comes before small a (0x61), and é (0xE9) after both: neither case nor
        // language rules take part.
        rows.sort(7);
        QCOMPARE(column(rows, 7), cells(u"B|a|ab|é|😀|\uFF21"));
    }

    void add_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("notice");    // caption/icon, empty for none
        QTest::addColumn<QString>("firstCell"); // of the added row, empty when nothing was added

        QTest::newRow("standard") << Standard << 2 << QString() << QString() << u"OOOOOOO"_s;
        // The notice is a warning here and not a refusal: the row is added all the same, with
        // seven dashes. A drop on the same panel is refused, see drops_data().
        QTest::newRow("no weekday: added blank") << Standard << 2 << u"no weekday"_s << weekdayNotice << u"-------"_s;
        QTest::newRow("periodical, no weekday") << Periodical << 0 << u"no weekday"_s << weekdayNotice << u"-------"_s;
        QTest::newRow("schedule, disabled") << Schedule << 0 << u"disabled"_s << weekdayNotice << u"X"_s;
        QTest::newRow("countdown, disabled") << Countdown << 0 << u"disabled"_s << weekdayNotice << u"X"_s;
        QTest::newRow("schedule ignores weekdays") << Schedule << 0 << u"no weekday"_s << QString() << u"O"_s;
        // With action 00 and no message the timer would do nothing that shows, so the row is not
        // added. Any one of the two is enough: the row below with action 01 and no message is
        // accepted.
        QTest::newRow("nothing to show") << Standard << 2 << u"no message"_s << nothingNotice << QString();
        // Both conditions hold, yet one notice comes up: an entry refused for having nothing to
        // show is not checked for weekdays as well.
        QTest::newRow("nothing to show before no weekday")
            << Standard << 2 << u"no message, no weekday"_s << nothingNotice << QString();
        QTest::newRow("an action without message") << Countdown << 0 << u"no message, action 01"_s << QString()
                                                   << u"O"_s;
        QTest::newRow("standard full") << Standard << 10000 << QString() << fullNotice(Standard) << QString();
        QTest::newRow("schedule full") << Schedule << 10000 << QString() << fullNotice(Schedule) << QString();
        QTest::newRow("countdown full") << Countdown << 100 << QString() << fullNotice(Countdown) << QString();
        // 99 rows leave room for one more on a page limited to 100; the row above it, with 100, is
        // refused.
        QTest::newRow("countdown's last") << Countdown << 99 << QString() << QString() << u"O"_s;
    }

    void add()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(int, rowsBefore);
        QFETCH(QString, panel);
        QFETCH(QString, notice);
        QFETCH(QString, firstCell);
        TimerRows rows = fullRows(kind, rowsBefore);
        const TimerRows::Outcome outcome = rows.add(panelWith(panel), language());
        const QStringList expected = notice.isEmpty() ? QStringList() : QStringList{notice};
        // Wrapping the optional notice in a list lets named() check that its texts belong
        // together, and an unexpected notice is printed by name.
        QCOMPARE(outcome.notice ? named({*outcome.notice}) : QStringList(), expected);
        QCOMPARE(outcome.added, !firstCell.isEmpty());
        QCOMPARE(rows.rows().size(), size_t(rowsBefore + (outcome.added ? 1 : 0)));
        if (outcome.added)
            QCOMPARE(rows.rows().back().front(), firstCell);
    }

    void deleteFollowsTheCurrentRow_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("current");
        // Adding moves the current row back to 0, so the delete takes a and not the clicked c.
        QTest::newRow("delete after add: the first row") << u"click 2|add|delete"_s << u"b|c|new"_s << 0;
        QTest::newRow("a click after add counts") << u"add|click 2|delete"_s << u"a|b|new"_s << 2;
        // Deleting c leaves index 2 behind the end of a and b. The next delete falls back to the
        // last row, index 1, removes b, and the index stays at 1 although one row is left.
        QTest::newRow("past the end: the last row, index back") << u"click 2|delete|delete"_s << u"a"_s << 1;
        QTest::newRow("until empty") << u"click 2|delete|delete|delete|delete"_s << QString() << 0;
        // The rows have the indices 0 to 2, so a click on 3 is ignored and row 1 stays current.
        QTest::newRow("a click outside the rows") << u"click 1|click 3|delete"_s << u"a|c"_s << 1;
        QTest::newRow("delete all") << u"click 2|delete all"_s << QString() << 0;
        QTest::newRow("add after delete all") << u"delete all|add|delete"_s << QString() << 0;
    }

    void deleteFollowsTheCurrentRow()
    {
        QFETCH(QString, steps);
        QFETCH(QString, left);
        QFETCH(int, current);
        TimerRows rows = standardRows(cells(u"a|b|c"));
        TimerPanel panel;
        panel.messageText = u"new"_s;
        // The remaining kind of step is a click; the row index follows the six characters of
        // "click ".
        for (const QString &step : cells(steps)) {
            if (step == u"add")
                QVERIFY(rows.add(panel, language()).added);
            else if (step == u"delete")
                rows.removeCurrent();
            else if (step == u"delete all")
                rows.removeAll();
            else
                rows.click(step.mid(6).toInt());
        }
        // cells() would turn an empty text into one empty cell, so the case of no rows left needs
        // an empty list of its own.
        QCOMPARE(column(rows, 7), left.isEmpty() ? QStringList() : cells(left));
        QCOMPARE(rows.current(), current);
    }

    void drops_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("added");
        QTest::newRow("each file a row") << Standard << 3 << QString() << QStringList() << 2;
        // The panel as it stands is judged, not the row to come. Dropped files get action 04, but
        // a panel with action 00 and no message is refused all the same, as the row "nothing to
        // show: none" shows.
        QTest::newRow("an action is enough") << Periodical << 0 << u"no message, action 01"_s << QStringList() << 2;
        // Each file is judged on its own, so two files bring two notices.
        QTest::newRow("no weekday: none") << Standard << 1 << u"no weekday"_s
                                          << QStringList{weekdayNotice, weekdayNotice} << 0;
        QTest::newRow("schedule disabled: none") << Schedule << 0 << u"disabled"_s
                                                 << QStringList{weekdayNotice, weekdayNotice} << 0;
        QTest::newRow("nothing to show: none") << Standard << 1 << u"no message"_s
                                               << QStringList{nothingNotice, nothingNotice} << 0;
        QTest::newRow("fills the list") << Standard << 9998 << QString() << QStringList() << 2;
        // Room is checked for the drop as a whole and before the panel: 9999 + 2 exceeds 10000, so
        // not even the first file goes in, and the missing weekday is not mentioned. 9998 + 2 in
        // the row above just fits.
        QTest::newRow("past the limit: one notice, none added")
            << Standard << 9999 << u"no weekday"_s << QStringList{fullNotice(Standard)} << 0;
    }

    void drops()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(int, rowsBefore);
        QFETCH(QString, panel);
        QFETCH(QStringList, notices);
        QFETCH(int, added);
        TimerRows rows = fullRows(kind, rowsBefore);
        // Moves the current row away from the first one, so that the return to 0 after a drop can
        // be seen.
        rows.click(rowsBefore - 1);
        const QStringList paths{u"/home/u/a.wav"_s, u"/home/u/b c.txt"_s};
        QCOMPARE(named(rows.drop(paths, panelWith(panel), language())), notices);
        QCOMPARE(rows.rows().size(), size_t(rowsBefore + added));
        const std::span<const hv::TimerColumn> columns = hv::timerPageSpec(kind).columns;
        // Action and parameter stand at different places on the pages, for instance at 4 and 6 on
        // the standard page and at 5 and 7 on the periodical one, so the position is looked up in
        // the page's column table.
        const auto at = [&](hv::TimerColumn c) { return std::ranges::find(columns, c) - columns.begin(); };
        for (int i = 0; i < added; ++i) {
            const TimerRow &row = rows.rows()[size_t(rowsBefore + i)];
            QCOMPARE(row[at(hv::TimerColumn::Action)], u"04-action"_s);
            QCOMPARE(row[at(hv::TimerColumn::Parameter)], paths[i]);
        }
        if (added > 0)
            QCOMPARE(rows.current(), 0);
    }

    void dropOnCountdownParameter()
    {
        const hv::ParameterDrop one = hv::dropOnParameter({u"/a/b.wav"_s}, language());
        QCOMPARE(one.parameter, u"/a/b.wav"_s);
        QVERIFY(!one.notice);
        // The field holds one path. Two files leave the parameter unset and bring the countdown
        // page's notice for a full list, and an empty drop does nothing.
        const hv::ParameterDrop two = hv::dropOnParameter({u"/a"_s, u"/b"_s}, language());
        QVERIFY(!two.parameter);
        QCOMPARE(two.notice ? named({*two.notice}) : QStringList(), QStringList{fullNotice(Countdown)});
        const hv::ParameterDrop none = hv::dropOnParameter({}, language());
        QVERIFY(!none.parameter && !none.notice);
    }

    void rowClickFillsThePanel_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<TimerPanel>("panel");

        // The clicks land on a panel holding period 77, year 2031 and 5 minutes; a page that does
        // not show them keeps them.
        QTest::newRow("standard")
            << Standard << cells(u"XOOOOOX|Horvane run time|99:05.07|X|04-action|12|/a/b.mp3|hello")
            << TimerPanel{.weekdays = {false, true, true, true, true, true, false}, .timeBase = u'2', .hour = 99,
                          .minute = 5, .second = 7, .period = 77, .year = 2031, .minutes = 5, .message = false,
                          .action = u"04"_s, .repeat = 12, .parameter = u"/a/b.mp3"_s, .messageText = u"hello"_s};
        // The name "?" stands for no time base, so the expected panel has the default one. Dashes
        // clear every weekday, which the empty braces stand for.
        QTest::newRow("no weekday, time base without a name")
            << Standard << cells(u"-------|?| 0:00.00|O|00-action|1||")
            << TimerPanel{.weekdays = {}, .period = 77, .year = 2031, .minutes = 5};
        QTest::newRow("periodical")
            << Periodical << cells(u"OXXXXXX| 8:00|17:30|  15|O|42-action|3||")
            << TimerPanel{.weekdays = {true, false, false, false, false, false, false}, .startHour = 8, .endHour = 17,
                          .endMinute = 30, .period = 15, .year = 2031, .minutes = 5, .action = u"42"_s, .repeat = 3};
        QTest::newRow("schedule")
            << Schedule << cells(u"X|2027| 3/ 9|23:59.58|O|31-action|1|https://example.org|")
            << TimerPanel{.enabled = false, .hour = 23, .minute = 59, .second = 58, .period = 77, .year = 2027,
                          .month = 3, .day = 9, .minutes = 5, .action = u"31"_s, .parameter = u"https://example.org"_s};
        // The blank padding before 125 is skipped, and the 5 minutes held before the click are
        // replaced, because this page does show minutes. Period 77 and year 2031 stay.
        QTest::newRow("countdown")
            << Countdown << cells(u"O| 125:07|O|00-action||tea")
            << TimerPanel{.period = 77, .year = 2031, .minutes = 125, .seconds = 7, .messageText = u"tea"_s};
    }

    void rowClickFillsThePanel()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QStringList, row);
        QFETCH(TimerPanel, panel);
        const TimerPanel filled = hv::panelFromRow(kind, row, TimerPanel{.period = 77, .year = 2031, .minutes = 5});
        QCOMPARE(filled, panel);
        // What Add then appends is the clicked row, where the row had a name for its time base.
        if (row.value(1) != u"?")
            QCOMPARE(hv::rowFromPanel(kind, filled, language()), row);
    }

    void resetPanel()
    {
        const QDate today(2026, 12, 15);
        // A default panel is what a reset means, so its initial values are part of the behaviour
        // tested: a period of 10 minutes, a countdown of 10 seconds and all weekdays chosen.
        const TimerPanel expected;
        QCOMPARE(hv::resetPanel(Standard, today), expected);
        QCOMPARE(expected.period, 10);
        QCOMPARE(expected.minutes * 60 + expected.seconds, 10);
        QVERIFY(std::all_of(expected.weekdays.begin(), expected.weekdays.end(), [](bool day) { return day; }));
        // The schedule page alone is checked with a date of its own: it starts at the day passed
        // in and not at the system's date.
        QCOMPARE(hv::resetPanel(Schedule, today), (TimerPanel{.year = 2026, .month = 12, .day = 15}));
    }

    void hourBounds()
    {
        // The highest hour that may be entered: 23 and 11 for times of day, 99 for the two bases
        // that count running time.
        for (const auto &[timeBase, bound] : {std::pair(u'0', 23), {u'1', 11}, {u'2', 99}, {u'3', 99}})
            QCOMPARE(hv::hourBound(timeBase), bound);
    }

    void fileActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("testable");

        // A filter is a list of pairs, label and patterns, separated by "|". Action 01 can be
        // tested whatever its parameter, here a text file; action 02 even with none.
        QTest::newRow("01") << u"01"_s
                            << u"Audio file (*.wav;*.wma;*.mid;*.mp3)|*.wav;*.wma;*.mid;*.mp3|Other file (*.*)|*.*"_s
                            << u"x.txt"_s << true;
        QTest::newRow("02") << u"02"_s
                            << u"Video file (*.avi;*.wmv;*.mpg;*.mpeg)|*.avi;*.wmv;*.mpg;*.mpeg|Other file (*.*)|*.*"_s
                            << QString() << true;
        QTest::newRow("03") << u"03"_s << u"Execution file (*.exe)|*.exe"_s << u"a.wav"_s << false;
        // For action 04 the ending of the file name decides, and capitals do not matter: SONG.MPEG
        // can be tested and notes.txt cannot. Action 03 cannot be tested even with a sound file.
        QTest::newRow("04 media") << u"04"_s << u"All file (*.*)|*.*"_s << u"/m/SONG.MPEG"_s << true;
        QTest::newRow("04 other") << u"04"_s << u"All file (*.*)|*.*"_s << u"/m/notes.txt"_s << false;
        QTest::newRow("11") << u"11"_s << u"Windows Bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg"_s << QString()
                            << false;
        QTest::newRow("22") << u"22"_s << u"Horvane skin file (*.hm1)|*.hm1"_s << QString() << false;
        // Actions that take no file have an empty filter, which is also what isFileAction() must
        // agree with.
        for (const QStringView code : {u"00", u"12", u"13", u"14", u"21", u"31", u"32", u"41", u"42"})
            QTest::newRow(qPrintable(code.toString())) << code.toString() << QString() << u"a.wav"_s << false;
    }

    void fileActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, filter);
        QFETCH(QString, parameter);
        QFETCH(bool, testable);
        QCOMPARE(hv::fileFilter(action), filter);
        QCOMPARE(hv::isFileAction(action), !filter.isEmpty());
        QCOMPARE(hv::isTestable(action, parameter), testable);
    }

    // The longest parameter and message a row may hold are written, and a longer parameter is not.
    void parameterLimits_data() { pageTables_data(); }
    void parameterLimits()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(int, parameterLimit);
        QCOMPARE(hv::parameterLimit(kind), parameterLimit);

        TimerPanel panel;
        panel.parameter = QString(parameterLimit, u'p');
        // Message and parameter are both at their limits, since the line must have room for the
        // two together.
        panel.messageText = QString(hv::messageLimit, u'm');
        const TimerRow longest = hv::rowFromPanel(kind, panel, language());
        const hv::RecordLine line = hv::lineFromRow(kind, longest);
        QVERIFY(std::holds_alternative<QString>(line));
        // Reading the line back shows that the longest texts are neither cut nor shifted, which a
        // mere check for a written line would miss.
        QCOMPARE(hv::rowFromLine(kind, std::get<QString>(line), language()), longest);

        // One character more needs a message position of 10000 on the standard page (43 + 9957),
        // which four digits cannot hold. The row is refused as a whole and not shortened.
        panel.parameter += u'p';
        const TimerRow tooLong = hv::rowFromPanel(kind, panel, language());
        QVERIFY(std::holds_alternative<hv::RecordRefusal>(hv::lineFromRow(kind, tooLong)));
    }
};

QTEST_GUILESS_MAIN(TestTimerPages)
#include "tst_timerpages.moc"

#include "clock/core/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "clock/core/timers/timerrecords.h"
#include "common/inidocument.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::TimerPageKind;
using hv::TimerPanel;
using hv::TimerRow;
using hv::TimerRows;

Q_DECLARE_METATYPE(TimerPageKind)
Q_DECLARE_METATYPE(TimerPanel)

namespace {

constexpr QStringView actionCodes[] = {u"00", u"01", u"02", u"03", u"04", u"11", u"12", u"13",
                                       u"14", u"21", u"22", u"31", u"32", u"41", u"42"};

// Every "opt" text is its own key name, so a notice shows which keys it was made of; the names
// of time bases and actions begin as a language file must have them begin.
hv::LanguageTable fixtureLanguage()
{
    QByteArray ini = "[opt]\n";
    for (const hv::LanguageKeyInfo &key : hv::languageKeys) {
        const QString name = QString::fromStdU16String(std::u16string(key.key));
        if (key.section == u"opt" && !name.startsWith(u"langOptStandardTimerSort")
            && !name.startsWith(u"langOptAllTimerFormat"))
            ini += name.toUtf8() + '=' + name.toUtf8() + '\n';
    }
    ini += "langOptStandardTimerSort0=24-hour\nlangOptStandardTimerSort1=12-hour\n"
           "langOptStandardTimerSort2=Horvane run time\nlangOptStandardTimerSort3=Workstation uptime\n";
    for (const QStringView code : actionCodes)
        ini += u"langOptAllTimerFormat%1=%1-action\n"_s.arg(code).toUtf8();
    return hv::LanguageTable::read(hv::IniDocument::parse(ini));
}

const hv::LanguageTable &language()
{
    static const hv::LanguageTable table = fixtureLanguage();
    return table;
}

// The notice made of the keys stem + "1", "2", "3" and "C" (line 2 may name its own key).
hv::MessageTexts keyed(const QString &stem, const QString &line2 = {})
{
    return {stem + u'C', stem + u'1', line2.isEmpty() ? stem + u'2' : line2, stem + u'3'};
}

const hv::MessageTexts nothingToShow = keyed(u"langOptAllTimerNotView"_s, u"langOptAllTimerNotView21"_s);
const hv::MessageTexts noWeekday = keyed(u"langOptAllTimerNotWeek"_s);

// The texts of the notice with this caption.
hv::MessageTexts expectedTexts(const QString &caption)
{
    return caption == nothingToShow.caption ? nothingToShow : keyed(caption.chopped(1));
}

QString fullStem(TimerPageKind kind)
{
    return hv::timerPageSpec(kind).fullNoticeStem.toString();
}

QStringList texts(const std::vector<hv::Notice> &notices)
{
    QStringList captions;
    for (const hv::Notice &notice : notices)
        captions.append(notice.texts.caption + u'/' + QString::number(notice.icon));
    return captions;
}

// A standard row whose repeat and message columns tell rows apart.
QString standardLine(int repeat, const QString &message)
{
    return u"1111111_1_07_30_00_0_00_%1_0000_0043_%2_%3"_s.arg(repeat, 2, 10, QChar(u'0'))
        .arg(message.size(), 4, 10, QChar(u'0'))
        .arg(message);
}

TimerRows standardRows(const QStringList &messages)
{
    QStringList lines;
    for (qsizetype i = 0; i < messages.size(); ++i)
        lines.append(standardLine(int(i + 1), messages[i]));
    TimerRows rows(TimerPageKind::Standard);
    rows.load(lines, language());
    return rows;
}

QStringList column(const TimerRows &rows, int index)
{
    QStringList cells;
    for (const TimerRow &row : rows.rows())
        cells.append(row.value(index));
    return cells;
}

TimerRows fullRows(TimerPageKind kind, int count)
{
    const QString line = kind == TimerPageKind::Countdown ? u"1_1_0003_00_00_0000_0031_0000_"_s
                                                          : u"1111111_1_07_30_00_0_00_01_0000_0043_0000_"_s;
    TimerRows rows(kind);
    rows.load(QStringList(count, line), language());
    return rows;
}

TimerPanel panelWith(const QString &change)
{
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

} // namespace

class TestTimerPages : public QObject
{
    Q_OBJECT

    static void rowsAndLines();

private Q_SLOTS:
    void pageTables_data();
    void pageTables();
    void rowFromLine_data() { rowsAndLines(); }
    void rowFromLine();
    void lineFromRow_data() { rowsAndLines(); }
    void lineFromRow();
    void listRoundTrip_data() { rowsAndLines(); }
    void listRoundTrip();
    void refusedRowsAreReported();
    void actionAndTimeBaseNames();
    void cellEditsThatReachOtherCells_data();
    void cellEditsThatReachOtherCells();
    void sortIsTextOrderStableAndAlwaysAscending();
    void sortComparesCodeUnits();
    void add_data();
    void add();
    void deleteFollowsTheCurrentRow_data();
    void deleteFollowsTheCurrentRow();
    void drops_data();
    void drops();
    void dropOnCountdownParameter();
    void rowClickFillsThePanel_data();
    void rowClickFillsThePanel();
    void resetPanel();
    void calendarAndHourBounds();
    void fileActions_data();
    void fileActions();
    void parameterLimits_data();
    void parameterLimits();
};

void TestTimerPages::pageTables_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("limit");
    QTest::newRow("standard") << TimerPageKind::Standard << u"tmr"_s << QList<int>{52, 52, 52, 52, 52, 52, 80, 80}
                              << 10000;
    QTest::newRow("periodical") << TimerPageKind::Periodical << u"tmp"_s
                                << QList<int>{52, 52, 52, 52, 52, 52, 44, 80, 80} << 10000;
    QTest::newRow("schedule") << TimerPageKind::Schedule << u"tms"_s << QList<int>{52, 52, 52, 52, 52, 52, 52, 80, 80}
                              << 10000;
    QTest::newRow("countdown") << TimerPageKind::Countdown << u"tmc"_s << QList<int>{52, 52, 52, 52, 80, 80} << 100;
}

void TestTimerPages::pageTables()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, widths);
    QFETCH(int, limit);
    const hv::TimerPageSpec &spec = hv::timerPageSpec(kind);
    QCOMPARE(spec.kind, kind);
    QCOMPARE(spec.prefix.toString(), prefix);
    QCOMPARE(QList<int>(spec.baseWidths.begin(), spec.baseWidths.end()), widths);
    QCOMPARE(spec.columns.size(), size_t(widths.size()));
    QCOMPARE(spec.limit, limit);
    // Every key of the full-list notice exists.
    for (const QStringView end : {u"1", u"2", u"3", u"C"})
        QVERIFY(hv::LanguageKey::find(spec.fullNoticeStem.toString().append(end)));
}

// A list line, the row it shows, and the line OK writes back from that row.
void TestTimerPages::rowsAndLines()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("back");

    const auto same = [](const char *name, TimerPageKind kind, const QString &line, const QStringList &row) {
        QTest::newRow(name) << kind << line << row << line;
    };
    using enum TimerPageKind;
    same("standard, every column", Standard, u"0111110_1_09_05_07_0_04_12_0008_0051_0005_/a/b.mp3hello"_s,
         {u"XOOOOOX"_s, u"24-hour"_s, u" 9:05.07"_s, u"O"_s, u"04-action"_s, u"12"_s, u"/a/b.mp3"_s, u"hello"_s});
    same("standard, 12-hour, repeat without zero", Standard, u"1000001_0_11_59_00_1_12_05_0000_0043_0000_"_s,
         {u"OXXXXXO"_s, u"12-hour"_s, u"11:59.00"_s, u"X"_s, u"12-action"_s, u"5"_s, QString(), QString()});
    same("standard, run time", Standard, u"1111111_1_99_00_30_2_21_01_0000_0043_0002__x"_s,
         {u"OOOOOOO"_s, u"Horvane run time"_s, u"99:00.30"_s, u"O"_s, u"21-action"_s, u"1"_s, QString(), u"_x"_s});
    same("standard, uptime", Standard, u"1111111_1_00_10_00_3_41_99_0006_0049_0000_ls -la"_s,
         {u"OOOOOOO"_s, u"Workstation uptime"_s, u" 0:10.00"_s, u"O"_s, u"41-action"_s, u"99"_s, u"ls -la"_s, QString()});
    same("no weekday chosen", Standard, u"2222222_1_07_00_00_0_00_01_0000_0043_0000_"_s,
         {u"-------"_s, u"24-hour"_s, u" 7:00.00"_s, u"O"_s, u"00-action"_s, u"1"_s, QString(), QString()});
    same("every weekday cleared", Standard, u"0000000_1_07_00_00_0_00_01_0000_0043_0000_"_s,
         {u"XXXXXXX"_s, u"24-hour"_s, u" 7:00.00"_s, u"O"_s, u"00-action"_s, u"1"_s, QString(), QString()});
    QTest::newRow("a blank among days is not a day")
        << Standard << u"1200000_1_07_00_00_0_00_01_0000_0043_0000_"_s
        << QStringList{u"O-XXXXX"_s, u"24-hour"_s, u" 7:00.00"_s, u"O"_s, u"00-action"_s, u"1"_s, QString(), QString()}
        << u"1000000_1_07_00_00_0_00_01_0000_0043_0000_"_s;
    QTest::newRow("42 always shows its message")
        << Standard << u"1111111_0_07_00_00_0_42_01_0000_0043_0002_hi"_s
        << QStringList{u"OOOOOOO"_s, u"24-hour"_s, u" 7:00.00"_s, u"X"_s, u"42-action"_s, u"1"_s, QString(), u"hi"_s}
        << u"1111111_1_07_00_00_0_42_01_0000_0043_0002_hi"_s;
    QTest::newRow("time base without a name")
        << Standard << u"1111111_1_07_00_00_7_00_01_0000_0043_0000_"_s
        << QStringList{u"OOOOOOO"_s, QString(), u" 7:00.00"_s, u"O"_s, u"00-action"_s, u"1"_s, QString(), QString()}
        << u"1111111_1_07_00_00___00_01_0000_0043_0000_"_s;
    QTest::newRow("action without a name")
        << Standard << u"1111111_1_07_00_00_0_99_01_0000_0043_0000_"_s
        << QStringList{u"OOOOOOO"_s, u"24-hour"_s, u" 7:00.00"_s, u"O"_s, QString(), u"1"_s, QString(), QString()}
        << u"1111111_1_07_00_00_0_**_01_0000_0043_0000_"_s;

    same("periodical", Periodical, u"1111100_1_08_00_17_30_0015_01_03_0005_0054_0005_a.wav時報です_"_s,
         {u"OOOOOXX"_s, u" 8:00"_s, u"17:30"_s, u"  15"_s, u"O"_s, u"01-action"_s, u"3"_s, u"a.wav"_s, u"時報です_"_s});
    same("periodical, long period", Periodical, u"2222222_0_00_05_23_55_1439_14_01_0000_0049_0000_"_s,
         {u"-------"_s, u" 0:05"_s, u"23:55"_s, u"1439"_s, u"X"_s, u"14-action"_s, u"1"_s, QString(), QString()});

    same("schedule", Schedule, u"1_0_2027_03_09_23_59_58_31_01_0021_0067_0004_https://example.org/xpart"_s,
         {u"O"_s, u"2027"_s, u" 3/ 9"_s, u"23:59.58"_s, u"X"_s, u"31-action"_s, u"1"_s, u"https://example.org/x"_s,
          u"part"_s});
    same("schedule, disabled", Schedule, u"0_1_1999_12_31_00_00_00_22_10_0008_0054_0000_dark.hm1"_s,
         {u"X"_s, u"1999"_s, u"12/31"_s, u" 0:00.00"_s, u"O"_s, u"22-action"_s, u"10"_s, u"dark.hm1"_s, QString()});

    same("countdown", Countdown, u"1_1_0125_07_00_0000_0031_0003_tea"_s,
         {u"O"_s, u" 125:07"_s, u"O"_s, u"00-action"_s, QString(), u"tea"_s});
    same("countdown, disabled, longest", Countdown, u"0_0_9999_59_03_0007_0038_0000_/bin/ls"_s,
         {u"X"_s, u"9999:59"_s, u"X"_s, u"03-action"_s, u"/bin/ls"_s, QString()});
}

void TestTimerPages::rowFromLine()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(QString, line);
    QFETCH(QStringList, row);
    QCOMPARE(hv::rowFromLine(kind, line, language()), row);
}

void TestTimerPages::lineFromRow()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(QStringList, row);
    QFETCH(QString, back);
    QCOMPARE(std::get<QString>(hv::lineFromRow(kind, row)), back);
}

// OK writes the rows back in display order, each line as lineFromRow writes it: a well-formed
// line as it was loaded.
void TestTimerPages::listRoundTrip()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(QString, line);
    QFETCH(QString, back);
    TimerRows rows(kind);
    rows.load({line, line, line}, language());
    QCOMPARE(rows.rows().size(), size_t(3));
    const TimerRows::Lines written = rows.lines();
    QCOMPARE(written.lines, QStringList({back, back, back}));
    QVERIFY(written.refused.empty());
}

void TestTimerPages::refusedRowsAreReported()
{
    TimerRows rows(TimerPageKind::Standard);
    const QString good = standardLine(1, u"ok"_s);
    rows.load({good, u"1111111_1_xx_00_00_0_00_01"_s, good}, language());
    QCOMPARE(rows.rows()[1][2], u"-1:00.00"_s);
    rows.setCell(2, 5, u"many"_s); // a cell edited out of its form
    const TimerRows::Lines written = rows.lines();
    QCOMPARE(written.lines, QStringList{good});
    QCOMPARE(written.refused.size(), size_t(2));
    QCOMPARE(written.refused[0].row, 1);
    QVERIFY(written.refused[0].reason.contains(u"hour"));
    QCOMPARE(written.refused[1].row, 2);
    QVERIFY(written.refused[1].reason.contains(u"repeat"));
}

void TestTimerPages::actionAndTimeBaseNames()
{
    for (const QStringView code : actionCodes)
        QCOMPARE(hv::actionFromName(hv::actionName(code, language())), code.toString());
    for (const QStringView name : {u"", u"04", u"05-x", u"4-x", u"04 x", u"x04-"})
        QCOMPARE(hv::actionFromName(name), u"**"_s);
    QCOMPARE(hv::actionName(u"05", language()), QString());

    const QList<std::pair<QStringView, QChar>> timeBases{{u"24-hour", u'0'}, {u"12", u'1'}, {u"Horvane", u'2'},
                                                         {u"W", u'3'},       {u"h", u'_'},  {u"", u'_'},
                                                         {u"3", u'_'}};
    for (const auto &[name, code] : timeBases)
        QCOMPARE(hv::timeBaseFromName(name), code);
}

void TestTimerPages::cellEditsThatReachOtherCells_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("row");

    const QString standard = u"1111111_1_09_05_07_1_04_12_0005_0048_0002_a.mp3hi"_s;
    QTest::newRow("a new time base resets the time")
        << TimerPageKind::Standard << standard << 1 << u"Horvane run time"_s
        << QStringList{u"OOOOOOO"_s, u"Horvane run time"_s, u" 0:00.00"_s, u"O"_s,
                       u"04-action"_s, u"12"_s, u"a.mp3"_s, u"hi"_s};
    QTest::newRow("action 00 empties the parameter")
        << TimerPageKind::Standard << standard << 4 << u"00-action"_s
        << QStringList{u"OOOOOOO"_s, u"12-hour"_s, u" 9:05.07"_s, u"O"_s, u"00-action"_s, u"12"_s, QString(), u"hi"_s};
    QTest::newRow("the time alone")
        << TimerPageKind::Standard << standard << 2 << u"10:00.00"_s
        << QStringList{u"OOOOOOO"_s, u"12-hour"_s, u"10:00.00"_s, u"O"_s, u"04-action"_s, u"12"_s, u"a.mp3"_s, u"hi"_s};
    QTest::newRow("schedule action")
        << TimerPageKind::Schedule << u"1_1_2027_03_09_23_59_58_04_01_0005_0051_0000_a.mp3"_s << 5 << u"42-action"_s
        << QStringList{u"O"_s, u"2027"_s, u" 3/ 9"_s, u"23:59.58"_s, u"O"_s, u"42-action"_s, u"1"_s, QString(), QString()};
    QTest::newRow("countdown action")
        << TimerPageKind::Countdown << u"1_1_0001_00_04_0005_0036_0000_a.mp3"_s << 3 << u"12-action"_s
        << QStringList{u"O"_s, u"   1:00"_s, u"O"_s, u"12-action"_s, QString(), QString()};
    QTest::newRow("countdown parameter")
        << TimerPageKind::Countdown << u"1_1_0001_00_04_0005_0036_0000_a.mp3"_s << 4 << u"b.wav"_s
        << QStringList{u"O"_s, u"   1:00"_s, u"O"_s, u"04-action"_s, u"b.wav"_s, QString()};
}

void TestTimerPages::cellEditsThatReachOtherCells()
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

void TestTimerPages::sortIsTextOrderStableAndAlwaysAscending()
{
    TimerRows rows = standardRows({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s});
    rows.setCell(0, 5, u"9"_s);
    rows.setCell(3, 5, u"9"_s);
    constexpr int repeat = 5;
    constexpr int message = 7;
    rows.sort(repeat);
    QCOMPARE(column(rows, repeat), QStringList({u"10"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                                                u"9"_s, u"9"_s}));
    QCOMPARE(column(rows, message), QStringList({u"j"_s, u"b"_s, u"c"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"a"_s,
                                                 u"d"_s, u"i"_s}));
    rows.sort(repeat);
    QCOMPARE(column(rows, message), QStringList({u"j"_s, u"b"_s, u"c"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"a"_s,
                                                 u"d"_s, u"i"_s}));
    rows.sort(message);
    rows.sort(repeat);
    QCOMPARE(column(rows, message), QStringList({u"j"_s, u"b"_s, u"c"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"a"_s,
                                                 u"d"_s, u"i"_s}));
}

void TestTimerPages::sortComparesCodeUnits()
{
    // U+FF21 after the surrogates of U+1F600: code unit order, not code point order.
    const QStringList messages{u"\uFF21"_s, u"😀"_s, u"é"_s, u"a"_s, u"B"_s, u"ab"_s};
    TimerRows rows = standardRows(messages);
    rows.sort(7);
    QCOMPARE(column(rows, 7), QStringList({u"B"_s, u"a"_s, u"ab"_s, u"é"_s, u"😀"_s, u"\uFF21"_s}));
}

void TestTimerPages::add_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("notice"); // caption/icon, empty for none
    QTest::addColumn<QString>("firstCell"); // of the added row, empty when nothing was added

    using enum TimerPageKind;
    const QString nothing = nothingToShow.caption + u"/1"_s;
    const QString weekday = noWeekday.caption + u"/3"_s;
    QTest::newRow("standard") << Standard << 2 << QString() << QString() << u"OOOOOOO"_s;
    QTest::newRow("no weekday: added blank") << Standard << 2 << u"no weekday"_s << weekday << u"-------"_s;
    QTest::newRow("periodical, no weekday") << Periodical << 0 << u"no weekday"_s << weekday << u"-------"_s;
    QTest::newRow("schedule, disabled") << Schedule << 0 << u"disabled"_s << weekday << u"X"_s;
    QTest::newRow("countdown, disabled") << Countdown << 0 << u"disabled"_s << weekday << u"X"_s;
    QTest::newRow("schedule ignores weekdays") << Schedule << 0 << u"no weekday"_s << QString() << u"O"_s;
    QTest::newRow("nothing to show") << Standard << 2 << u"no message"_s << nothing << QString();
    QTest::newRow("nothing to show before no weekday") << Standard << 2 << u"no message, no weekday"_s << nothing
                                                       << QString();
    QTest::newRow("an action without message") << Countdown << 0 << u"no message, action 01"_s << QString() << u"O"_s;
    QTest::newRow("standard full") << Standard << 10000 << QString() << fullStem(Standard) + u"C/1"_s << QString();
    QTest::newRow("schedule full") << Schedule << 10000 << QString() << fullStem(Schedule) + u"C/1"_s << QString();
    QTest::newRow("countdown full") << Countdown << 100 << QString() << fullStem(Countdown) + u"C/1"_s << QString();
    QTest::newRow("countdown's last") << Countdown << 99 << QString() << QString() << u"O"_s;
}

void TestTimerPages::add()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(int, rowsBefore);
    QFETCH(QString, panel);
    QFETCH(QString, notice);
    QFETCH(QString, firstCell);
    TimerRows rows = fullRows(kind, rowsBefore);
    const TimerRows::Outcome outcome = rows.add(panelWith(panel), language());
    QCOMPARE(outcome.notice ? texts({*outcome.notice}).front() : QString(), notice);
    QCOMPARE(outcome.added, !firstCell.isEmpty());
    QCOMPARE(rows.rows().size(), size_t(rowsBefore + (outcome.added ? 1 : 0)));
    if (outcome.notice)
        QCOMPARE(outcome.notice->texts, expectedTexts(outcome.notice->texts.caption));
    if (outcome.added)
        QCOMPARE(rows.rows().back().front(), firstCell);
}

void TestTimerPages::deleteFollowsTheCurrentRow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("current");

    QTest::newRow("delete after add: the first row") << QStringList{u"click 2"_s, u"add"_s, u"delete"_s}
                                                     << QStringList{u"b"_s, u"c"_s, u"new"_s} << 0;
    QTest::newRow("a click after add counts") << QStringList{u"add"_s, u"click 2"_s, u"delete"_s}
                                              << QStringList{u"a"_s, u"b"_s, u"new"_s} << 2;
    QTest::newRow("past the end: the last row, index back")
        << QStringList{u"click 2"_s, u"delete"_s, u"delete"_s} << QStringList{u"a"_s} << 1;
    QTest::newRow("until empty") << QStringList{u"click 2"_s, u"delete"_s, u"delete"_s, u"delete"_s, u"delete"_s}
                                 << QStringList{} << 0;
    QTest::newRow("a click outside the rows") << QStringList{u"click 1"_s, u"click 3"_s, u"delete"_s}
                                              << QStringList{u"a"_s, u"c"_s} << 1;
    QTest::newRow("delete all") << QStringList{u"click 2"_s, u"delete all"_s} << QStringList{} << 0;
    QTest::newRow("add after delete all") << QStringList{u"delete all"_s, u"add"_s, u"delete"_s} << QStringList{}
                                          << 0;
}

void TestTimerPages::deleteFollowsTheCurrentRow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, left);
    QFETCH(int, current);
    TimerRows rows = standardRows({u"a"_s, u"b"_s, u"c"_s});
    TimerPanel panel;
    panel.messageText = u"new"_s;
    for (const QString &step : steps) {
        if (step == u"add")
            QVERIFY(rows.add(panel, language()).added);
        else if (step == u"delete")
            rows.removeCurrent();
        else if (step == u"delete all")
            rows.removeAll();
        else
            rows.click(step.mid(6).toInt());
    }
    QCOMPARE(column(rows, 7), left);
    QCOMPARE(rows.current(), current);
}

void TestTimerPages::drops_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("added");

    using enum TimerPageKind;
    const QString nothing = nothingToShow.caption + u"/1"_s;
    const QString weekday = noWeekday.caption + u"/3"_s;
    QTest::newRow("each file a row") << Standard << 3 << QString() << QStringList() << 2;
    QTest::newRow("an action is enough") << Periodical << 0 << u"no message, action 01"_s << QStringList() << 2;
    QTest::newRow("no weekday: none") << Standard << 1 << u"no weekday"_s << QStringList{weekday, weekday} << 0;
    QTest::newRow("schedule disabled: none") << Schedule << 0 << u"disabled"_s << QStringList{weekday, weekday} << 0;
    QTest::newRow("nothing to show: none") << Standard << 1 << u"no message"_s << QStringList{nothing, nothing} << 0;
    QTest::newRow("fills the list") << Standard << 9998 << QString() << QStringList() << 2;
    QTest::newRow("past the limit: one notice, none added")
        << Standard << 9999 << u"no weekday"_s << QStringList{fullStem(Standard) + u"C/1"_s} << 0;
}

void TestTimerPages::drops()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(int, rowsBefore);
    QFETCH(QString, panel);
    QFETCH(QStringList, notices);
    QFETCH(int, added);
    TimerRows rows = fullRows(kind, rowsBefore);
    rows.click(rowsBefore - 1);
    const QStringList paths{u"/home/u/a.wav"_s, u"/home/u/b c.txt"_s};
    const std::vector<hv::Notice> shown = rows.drop(paths, panelWith(panel), language());
    QCOMPARE(texts(shown), notices);
    for (const hv::Notice &notice : shown)
        QCOMPARE(notice.texts, expectedTexts(notice.texts.caption));
    QCOMPARE(rows.rows().size(), size_t(rowsBefore + added));
    const hv::TimerPageSpec &spec = hv::timerPageSpec(kind);
    const auto at = [&](hv::TimerColumn c) { return std::find(spec.columns.begin(), spec.columns.end(), c) - spec.columns.begin(); };
    for (int i = 0; i < added; ++i) {
        const TimerRow &row = rows.rows()[size_t(rowsBefore + i)];
        QCOMPARE(row[at(hv::TimerColumn::Action)], u"04-action"_s);
        QCOMPARE(row[at(hv::TimerColumn::Parameter)], paths[i]);
    }
    if (added > 0)
        QCOMPARE(rows.current(), 0);
}

void TestTimerPages::dropOnCountdownParameter()
{
    const hv::ParameterDrop one = hv::dropOnParameter({u"/a/b.wav"_s}, language());
    QCOMPARE(one.parameter, u"/a/b.wav"_s);
    QVERIFY(!one.notice);
    const hv::ParameterDrop two = hv::dropOnParameter({u"/a"_s, u"/b"_s}, language());
    QVERIFY(!two.parameter);
    QVERIFY(two.notice);
    QCOMPARE(two.notice->texts, keyed(fullStem(TimerPageKind::Countdown)));
    const hv::ParameterDrop none = hv::dropOnParameter({}, language());
    QVERIFY(!none.parameter && !none.notice);
}

void TestTimerPages::rowClickFillsThePanel_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<TimerPanel>("panel");

    TimerPanel current;
    current.year = 2031; // not on the standard page: kept
    current.period = 77;
    current.minutes = 5;

    TimerPanel standard = current;
    standard.weekdays = {false, true, true, true, true, true, false};
    standard.timeBase = u'2';
    standard.hour = 99;
    standard.minute = 5;
    standard.second = 7;
    standard.message = false;
    standard.action = u"04"_s;
    standard.repeat = 12;
    standard.parameter = u"/a/b.mp3"_s;
    standard.messageText = u"hello"_s;
    QTest::newRow("standard") << TimerPageKind::Standard
                              << QStringList{u"XOOOOOX"_s, u"Horvane run time"_s, u"99:05.07"_s, u"X"_s,
                                             u"04-action"_s, u"12"_s, u"/a/b.mp3"_s, u"hello"_s}
                              << standard;

    TimerPanel unnamed = current;
    unnamed.weekdays.fill(false);
    QTest::newRow("no weekday, time base without a name")
        << TimerPageKind::Standard
        << QStringList{u"-------"_s, u"?"_s, u" 0:00.00"_s, u"O"_s, u"00-action"_s, u"1"_s, QString(), QString()}
        << unnamed;

    TimerPanel periodical = current;
    periodical.weekdays = {true, false, false, false, false, false, false};
    periodical.startHour = 8;
    periodical.endHour = 17;
    periodical.endMinute = 30;
    periodical.period = 15;
    periodical.action = u"42"_s;
    periodical.repeat = 3;
    QTest::newRow("periodical") << TimerPageKind::Periodical
                                << QStringList{u"OXXXXXX"_s, u" 8:00"_s, u"17:30"_s, u"  15"_s, u"O"_s,
                                               u"42-action"_s, u"3"_s, QString(), QString()}
                                << periodical;

    TimerPanel schedule = current;
    schedule.enabled = false;
    schedule.year = 2027;
    schedule.month = 3;
    schedule.day = 9;
    schedule.hour = 23;
    schedule.minute = 59;
    schedule.second = 58;
    schedule.action = u"31"_s;
    schedule.parameter = u"https://example.org"_s;
    QTest::newRow("schedule") << TimerPageKind::Schedule
                              << QStringList{u"X"_s, u"2027"_s, u" 3/ 9"_s, u"23:59.58"_s, u"O"_s, u"31-action"_s,
                                             u"1"_s, u"https://example.org"_s, QString()}
                              << schedule;

    TimerPanel countdown = current;
    countdown.minutes = 125;
    countdown.seconds = 7;
    countdown.messageText = u"tea"_s;
    QTest::newRow("countdown") << TimerPageKind::Countdown
                               << QStringList{u"O"_s, u" 125:07"_s, u"O"_s, u"00-action"_s, QString(), u"tea"_s}
                               << countdown;
}

void TestTimerPages::rowClickFillsThePanel()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(QStringList, row);
    QFETCH(TimerPanel, panel);
    TimerPanel current;
    current.year = 2031;
    current.period = 77;
    current.minutes = 5;
    const TimerPanel filled = hv::panelFromRow(kind, row, current);
    QCOMPARE(filled, panel);
    // What Add then appends is the clicked row, where the row had a name for its time base.
    if (row.value(1) != u"?")
        QCOMPARE(hv::rowFromPanel(kind, filled, language()), row);
}

void TestTimerPages::resetPanel()
{
    const QDate today(2026, 12, 15);
    TimerPanel expected;
    QCOMPARE(hv::resetPanel(TimerPageKind::Standard, today), expected);
    QCOMPARE(expected.period, 10);
    QCOMPARE(expected.minutes * 60 + expected.seconds, 10);
    QVERIFY(std::all_of(expected.weekdays.begin(), expected.weekdays.end(), [](bool day) { return day; }));
    expected.year = 2026;
    expected.month = 12;
    expected.day = 15;
    QCOMPARE(hv::resetPanel(TimerPageKind::Schedule, today), expected);
}

void TestTimerPages::calendarAndHourBounds()
{
    const QList<std::tuple<int, int, int>> months{{2000, 2, 29}, {2100, 2, 28}, {2024, 2, 29}, {2023, 2, 28},
                                                  {2023, 1, 31}, {2023, 4, 30}, {2023, 12, 31}, {1900, 2, 28}};
    for (const auto &[year, month, days] : months)
        QCOMPARE(hv::daysInMonth(year, month), days);
    QCOMPARE(hv::hourBound(u'0'), 23);
    QCOMPARE(hv::hourBound(u'1'), 11);
    QCOMPARE(hv::hourBound(u'2'), 99);
    QCOMPARE(hv::hourBound(u'3'), 99);
}

void TestTimerPages::fileActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("testable");

    QTest::newRow("01") << u"01"_s
                        << u"Audio file (*.wav;*.wma;*.mid;*.mp3)|*.wav;*.wma;*.mid;*.mp3|Other file (*.*)|*.*"_s
                        << u"x.txt"_s << true;
    QTest::newRow("02") << u"02"_s
                        << u"Video file (*.avi;*.wmv;*.mpg;*.mpeg)|*.avi;*.wmv;*.mpg;*.mpeg|Other file (*.*)|*.*"_s
                        << QString() << true;
    QTest::newRow("03") << u"03"_s << u"Execution file (*.exe)|*.exe"_s << u"a.wav"_s << false;
    QTest::newRow("04 media") << u"04"_s << u"All file (*.*)|*.*"_s << u"/m/SONG.MPEG"_s << true;
    QTest::newRow("04 other") << u"04"_s << u"All file (*.*)|*.*"_s << u"/m/notes.txt"_s << false;
    QTest::newRow("11") << u"11"_s << u"Windows Bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg"_s << QString() << false;
    QTest::newRow("22") << u"22"_s << u"Horvane skin file (*.hm1)|*.hm1"_s << QString() << false;
    for (const QStringView code : {u"00", u"12", u"13", u"14", u"21", u"31", u"32", u"41", u"42"})
        QTest::newRow(qPrintable(code.toString())) << code.toString() << QString() << u"a.wav"_s << false;
}

void TestTimerPages::fileActions()
{
    QFETCH(QString, action);
    QFETCH(QString, filter);
    QFETCH(QString, parameter);
    QFETCH(bool, testable);
    QCOMPARE(hv::fileFilter(action), filter);
    QCOMPARE(hv::isFileAction(action), !filter.isEmpty());
    QCOMPARE(hv::isTestable(action, parameter), testable);
}

void TestTimerPages::parameterLimits_data()
{
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<int>("limit");
    QTest::newRow("standard") << TimerPageKind::Standard << 9956;
    QTest::newRow("periodical") << TimerPageKind::Periodical << 9950;
    QTest::newRow("schedule") << TimerPageKind::Schedule << 9953;
    QTest::newRow("countdown") << TimerPageKind::Countdown << 9968;
}

// The longest parameter and message a row may hold are written, and a longer parameter is not.
void TestTimerPages::parameterLimits()
{
    QFETCH(TimerPageKind, kind);
    QFETCH(int, limit);
    QCOMPARE(hv::parameterLimit(kind), limit);

    TimerPanel panel;
    panel.parameter = QString(limit, u'p');
    panel.messageText = QString(hv::messageLimit, u'm');
    const TimerRow longest = hv::rowFromPanel(kind, panel, language());
    const hv::RecordLine line = hv::lineFromRow(kind, longest);
    QVERIFY(std::holds_alternative<QString>(line));
    QCOMPARE(hv::rowFromLine(kind, std::get<QString>(line), language()), longest);

    panel.parameter += u'p';
    QVERIFY(std::holds_alternative<hv::RecordRefusal>(hv::lineFromRow(kind, hv::rowFromPanel(kind, panel, language()))));
}

QTEST_GUILESS_MAIN(TestTimerPages)
#include "tst_timerpages.moc"

// What OK says about a timer row it cannot save: the column at fault, and why, in the
// language's words.
#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "common/inidocument.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::TimerPageKind;
using hv::TimerRows;
using enum hv::TimerPageKind;

// The kind column of the data table passes through QVariant, which needs the enum known to the
// meta-type system.
Q_DECLARE_METATYPE(TimerPageKind)

class TestTimerRefusals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A damaged line, and a cell edited out of its form: left out of the lines, and reported.
    void refusedRowsAreReported()
    {
        TimerRows rows(Standard);
        const QString good = u"1111111_1_07_30_00_0_00_01_0000_0043_0002_ok"_s;
        rows.load({good, u"1111111_1_xx_00_00_0_00_01"_s, good}, hv::LanguageTable());
        // The hour "xx" cannot be read, so the cell shows -1 in its place. The row stays in the
        // table and is turned down only when lines() is called.
        QCOMPARE(rows.rows()[1][2], u"-1:00.00"_s);
        rows.setCell(2, 5, u"many"_s); // a cell edited out of its form
        const TimerRows::Lines written = rows.lines();
        // The row numbers in refused count rows of the table, not places among the written lines:
        // rows 1 and 2 are refused and a single line remains.
        QCOMPARE(written.lines, QStringList{good});
        QCOMPARE(written.refused.size(), size_t(2));
        QCOMPARE(written.refused[0].row, 1);
        QCOMPARE(written.refused[0].column, 2);
        QCOMPARE(written.refused[0].refusal.field, u"hour");
        QCOMPARE(written.refused[1].row, 2);
        QCOMPARE(written.refused[1].column, 5);
        QCOMPARE(written.refused[1].refusal.field, u"repeat count");
    }

    // OK names the column whose cell cannot be saved: every column of numbers, and the texts.
    void refusedCellNamesItsColumn_data()
    {
        QTest::addColumn<TimerPageKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const QString lines[] = {u"1111111_1_07_30_00_0_00_01_0000_0043_0000_"_s,
                                 u"1111100_1_08_00_17_30_0015_01_03_0000_0049_0000_"_s,
                                 u"0_1_1999_12_31_00_00_00_22_10_0000_0046_0000_"_s, u"1_1_0003_00_00_0000_0031_0000_"_s};
        // This array and lines are both indexed by int(kind), so their order must follow the enum,
        // and a new kind needs an entry in each or the loop reads past the end. Standard has index
        // 0 and gives two rows, for columns 2 and 5.
        const QList<int> numberColumns[] = {{2, 5}, {1, 2, 3, 6}, {1, 2, 3, 6}, {1}};
        for (const TimerPageKind kind : hv::timerPageKinds) {
            const QString prefix = hv::timerPageSpec(kind).prefix.toString();
            for (const int column : numberColumns[int(kind)])
                QTest::addRow("%s %d, not a number", qPrintable(prefix), column)
                    << kind << lines[int(kind)] << column << u"x"_s;
        }
        // A text column takes letters, so the x used for the numbers would pass there; an overlong
        // text is refused instead.
        const QString tooLong(10000, u'p');
        QTest::newRow("tmr parameter too long") << Standard << lines[0] << 6 << tooLong;
        QTest::newRow("tmp message too long") << Periodical << lines[1] << 8 << tooLong;
        QTest::newRow("tmc parameter too long") << Countdown << lines[3] << 4 << tooLong;
    }

    void refusedCellNamesItsColumn()
    {
        QFETCH(TimerPageKind, kind);
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(QString, text);
        TimerRows rows(kind);
        rows.load({line}, hv::LanguageTable());
        // The untouched line must be savable first, so that the single refusal found below can
        // only come from the edited cell.
        QVERIFY(rows.lines().refused.empty());
        rows.setCell(0, column, text);
        const TimerRows::Lines written = rows.lines();
        QCOMPARE(written.refused.size(), size_t(1));
        QCOMPARE(written.refused[0].column, column);
    }

    void refusedRowNotice()
    {
        const hv::LanguageTable table = hv::LanguageTable::read(hv::IniDocument::parse(
            "[opt]\nlangOptAllTimerNotSave1=one\nlangOptAllTimerNotSave21=%1: %2 > %3\n"
            "langOptAllTimerNotSave22=%1: break\nlangOptAllTimerNotSave23=%1: [%2]\n"
            "langOptAllTimerNotSave3=three\nlangOptAllTimerNotSaveC=caption\n"));
        using Fault = hv::RecordRefusal::Fault;
        // The fault picks the second text of the notice: 21 for a long text, 22 for a line break,
        // 23 for an unfit field. In the first case %1 is the column title, %2 the length 9957 and
        // %3 the limit 9956. The last case quotes the whole cell, -1:00.00, and not the bare -1
        // held in the refusal.
        const std::pair<hv::RecordRefusal, QString> cases[] = {
            {{Fault::TextTooLong, u"parameter", {}, 9957, 9956}, u"File: 9957 > 9956"_s},
            {{Fault::LineBreak, u"message", {}, 0, 0}, u"File: break"_s},
            {{Fault::FieldUnfit, u"hour", u"-1"_s, 0, 2}, u"File: [-1:00.00]"_s},
        };
        for (const auto &[refusal, line2] : cases) {
            const hv::Notice notice = hv::refusedRowNotice(refusal, u"File"_s, u"-1:00.00"_s, table);
            QCOMPARE(notice.texts, (hv::MessageTexts{u"caption"_s, u"one"_s, line2, u"three"_s}));
            QCOMPARE(notice.icon, 1);
        }
    }

};

QTEST_GUILESS_MAIN(TestTimerRefusals)
#include "tst_timerrefusals.moc"

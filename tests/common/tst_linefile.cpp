/*
 * Checks how bytes and text are split into lines, how lines in older encodings are decoded, and
 * how files are written back without disturbing lines that did not change. The splitting checks
 * work in memory; the others use a file in a temporary folder. A kept file is read first and then
 * written through the same object, and its raw bytes and inode are compared, since equal text
 * alone would not show that a line had been encoded anew or the file replaced.
 */
#include "common/linefile.h"
#include "common/textlines.h"
#include "filebytes.h"
#include "fileidentity.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLineFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseLineEnds_data();
    void parseLineEnds();
    void textAndBytesSplitAlike_data();
    void textAndBytesSplitAlike();
    void roundTripIsByteExact();
    void missingFileIsEmpty();
    void foreignLinesAreDecoded_data();
    void foreignLinesAreDecoded();
    void keptFileWritesBackAsStored_data();
    void keptFileWritesBackAsStored();
};

namespace {

// "アラーム" in code page 932.
const QByteArray shiftJis("\x83\x41\x83\x89\x81\x5B\x83\x80");

} // namespace

void TestLineFile::foreignLinesAreDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // The first byte, 0x83, cannot begin a UTF-8 character, which rules that encoding out.
    QTest::newRow("Shift-JIS") << shiftJis + "_\r\n" << QStringList{u"アラーム_"_s};
    // 0xE9 opens a longer character in both UTF-8 and code page 932, but a space cannot follow it
    // in either, so Latin-1 is left.
    QTest::newRow("Latin-1") << QByteArray("caf\xE9 au lait\r\n") << QStringList{u"café au lait"_s};
    // The encoding is chosen line by line; one choice for the whole file would garble two of these
    // three.
    QTest::newRow("one line of each beside UTF-8")
        << QByteArray("caf\xE9 \r\n") + shiftJis + "\r\n" + QByteArray("時間\r\n")
        << QStringList{u"café "_s, u"アラーム"_s, u"時間"_s};
}

void TestLineFile::foreignLinesAreDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(hv::parseLines(bytes), lines);
}

void TestLineFile::keptFileWritesBackAsStored_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("edited"); // the line changed before the second write, or -1
    // Left empty where edited is -1: such a row is compared with the stored bytes and ends before
    // this column is used.
    QTest::addColumn<QByteArray>("expected");
    // The Latin-1 byte ends its line: followed by "_" it would be a clean code page 932 pair.
    const QByteArray mixed = "0001_1_" + shiftJis + "_\r\n0002_0_caf\xE9\r\n0003_0_時間_\r\n";
    QTest::newRow("Shift-JIS, unchanged") << "0001_1_" + shiftJis + "_\r\n" << -1 << QByteArray();
    QTest::newRow("Latin-1, unchanged") << QByteArray("/home/u/latin1-\xE9\xE8.txt\r\n") << -1 << QByteArray();
    QTest::newRow("mixed, unchanged") << mixed << -1 << QByteArray();
    // The literal is split before the a because a hex escape swallows every hex digit that
    // follows, and a is one.
    QTest::newRow("LF ends and a byte-order mark, unchanged") << QByteArray("\xEF\xBB\xBF" "a\nb\n") << -1
                                                               << QByteArray();
    // The edited line was Latin-1 and comes out as UTF-8, while its neighbours keep the bytes they
    // had.
    QTest::newRow("mixed, one line edited")
        << mixed << 1 << "0001_1_" + shiftJis + "_\r\n0002_0_café!\r\n0003_0_時間_\r\n";
}

void TestLineFile::keptFileWritesBackAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, edited);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"s001Stan.dat"_s);
    writeBytes(path, stored);
    const quint64 written = fileIdentity(path);

    // One object does both the reading and the writing. The strings passed to write carry no trace
    // of the encoding they came from, yet the old bytes have to come back.
    hv::KeptLineFile file(path);
    QStringList lines = file.read();
    if (edited < 0) {
        // Unchanged lines are not written at all: a list file keeps its bytes and its time.
        QVERIFY(file.write(lines));
        QCOMPARE(readBytes(path), stored);
        // The same inode shows that the file was not replaced, which equal bytes could not tell.
        QCOMPARE(fileIdentity(path), written);
        return;
    }
    // Makes this one line differ from what was read; in the mixed row it is index 1, the Latin-1
    // line.
    lines[edited].append(u'!');
    QVERIFY(file.write(lines));
    QCOMPARE(readBytes(path), expected);
    // Written once, the file is what the kept lines are: a reorder keeps every line's bytes.
    std::reverse(lines.begin(), lines.end());
    // The code page 932 line has moved from first to last, so its bytes have to follow its text
    // and not its position.
    QVERIFY(file.write(lines));
    QCOMPARE(hv::readLineFile(path), lines);
    // Reading back gives the same text in either encoding; only the raw bytes show that the line
    // was not turned into UTF-8.
    QVERIFY(readBytes(path).contains(shiftJis));
}


void TestLineFile::parseLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // No bytes means no lines, not one empty line.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    // An empty line between two ends counts as a record, so the ones after it keep their index.
    QTest::newRow("blank record kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("bom dropped") << QByteArray("\xEF\xBB\xBFx_1\r\n") << QStringList{u"x_1"_s};
    // Only a mark at the very start of the file is dropped. These two open the second line and
    // both stay.
    QTest::newRow("U+FEFF inside the file is text")
        << QByteArray("a\r\n\xEF\xBB\xBF\xEF\xBB\xBF" "b\r\n") << QStringList{u"a"_s, u"\uFEFF\uFEFFb"_s};
}

void TestLineFile::parseLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(hv::parseLines(bytes), lines);
}

// The clipboard history splits text and the list files split bytes with the same rule; a
// carried-over byte that is no line end stays inside its line.
void TestLineFile::textAndBytesSplitAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    // CR LF, LF and CR are three ends and give three empty lines; no fourth one follows the last
    // end.
    QTest::newRow("only ends") << u"\r\n\n\r"_s << QStringList{QString(), QString(), QString()};
    // The first CR stands alone and the second pairs with the LF: two ends with an empty line
    // between them.
    QTest::newRow("CR then CR LF") << u"a\r\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    // Only CR followed by LF makes a pair; in the reverse order each is an end of its own.
    QTest::newRow("LF CR is two ends") << u"a\n\rb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("no final end") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("high bytes") << u"\u00E9\r\u00FF"_s << QStringList{u"\u00E9"_s, u"\u00FF"_s};
}

void TestLineFile::textAndBytesSplitAlike()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList fromText;
    hv::forEachLine(QStringView(text), [&](QStringView line) { fromText.append(line.toString()); });
    QCOMPARE(fromText, lines);
    // The characters in the table all lie below U+0100, so each becomes one byte and the same
    // expected lines hold for both forms.
    const QByteArray bytes = text.toLatin1();
    QStringList fromBytes;
    hv::forEachLine(QByteArrayView(bytes), [&](QByteArrayView line) { fromBytes.append(QString::fromLatin1(line)); });
    QCOMPARE(fromBytes, lines);
}

void TestLineFile::roundTripIsByteExact()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"s001Stan.dat"_s);
    // Records as the timer lists write them: fixed fields each followed by "_", free texts last.
    const QByteArray original = "0001_1_0700_起きる時間_\r\n0002_0_1230_Café ☕ lunch_\r\n_\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();

    const QStringList lines = hv::readLineFile(path);
    // The lone underscore is a record, and the final line end does not open a fourth.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), u"0001_1_0700_起きる時間_"_s);
    // The strings hold no line ends, so CR LF has to be put after each of them, the last included,
    // for the bytes to match.
    QVERIFY(hv::writeLineFile(path, lines));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
}

void TestLineFile::missingFileIsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(hv::readLineFile(dir.filePath(u"none.dat"_s)).isEmpty());
    // A folder where a file is expected cannot be read either.
    QVERIFY(hv::readLineFile(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestLineFile)
#include "tst_linefile.moc"

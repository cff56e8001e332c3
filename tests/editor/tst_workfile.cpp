/*
 * Saves, loads and parses work files of 351 lines and compares them with the document's fields.
 * Tests start either from distinctFields(), whose differing values make swapped lines visible, or
 * from the default fields. Layout tests read the raw bytes through storedLines(), while
 * lineValues() hands changed lines straight to the parser without a file. The refusal tests copy
 * the document beforehand and expect it equal afterwards, working state included. Each test row
 * has its own temporary folder, made by init(), which path() depends on.
 */
#include "editor/document/workfile.h"
#include "editor/document/handsform.h"
#include "common/linefile.h"
#include "tests/common/filebytes.h"
#include "tests/common/specialfiles.h"
#include "tests/editor/documentfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The editor's work file: what it writes where, what it accepts, and that a refused file
// leaves the document alone.
class TestWorkFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshDocumentRoundTrip();
    void lineLayout_data();
    void lineLayout();
    void fullDocumentRoundTrip();
    void typedStylesRoundTrip_data();
    void typedStylesRoundTrip();
    void lineValues_data();
    void lineValues();
    void refusedFileLeavesDocument_data();
    void refusedFileLeavesDocument();
    void specialFileIsRefusedAtOnce_data();
    void specialFileIsRefusedAtOnce();
    void harmlessVariants_data();
    void harmlessVariants();
    void saveFailures();
    void resetKeepsWorkingState();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each row, so a file such as w.hs1 left by one row is not there for the next;
// replacing m_dir also deletes the old folder.
void TestWorkFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The lines of a file as stored, CR LF and all.
static QList<QByteArray> storedLines(const QByteArray &bytes)
{
    // Splitting at LF leaves the CR on the line, so callers can check for it or cut it off. The LF
    // at the end of the file yields one more, empty piece, dropped below: "a\r\nb\r\n" gives "a\r"
    // and "b\r".
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestWorkFile::freshDocumentRoundTrip()
{
    hv::SkinDocument saved;
    QVERIFY(saveWorkFile(saved, path(u"fresh.hs1"_s)).ok);
    // A successful save makes its path the document's work file path.
    QCOMPARE(saved.workFilePath, path(u"fresh.hs1"_s));

    const QList<QByteArray> lines = storedLines(readBytes(path(u"fresh.hs1"_s)));
    QCOMPARE(lines.size(), hv::workFileLineCount);
    QList<int> empty;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).endsWith('\r'), qPrintable(u"line %1 lacks CR LF"_s.arg(i + 1)));
        if (lines.at(i) == "\r")
            empty.append(i + 1);
    }
    QList<int> expected;
    // Line numbers count from 1, with both ends included. A fresh document has no text on these
    // lines: 1 to 32 are the picture paths, 349 and 350 the credit and product id. A number line
    // cannot be among them, since an empty one would be refused on loading.
    for (const auto &[from, to] : {std::pair{1, 32}, {95, 100}, {119, 121}, {319, 319}, {349, 350}}) {
        for (int line = from; line <= to; ++line)
            expected.append(line);
    }
    QCOMPARE(empty, expected);

    hv::SkinDocument loaded;
    // Loading must replace what is there, so the target starts full; a field the loader passed
    // over would keep its old value and fail the comparison.
    loaded.fields = documentfixture::distinctFields();
    QVERIFY(loadWorkFile(loaded, path(u"fresh.hs1"_s)).ok);
    QCOMPARE(loaded.fields, hv::SkinDocumentFields());
}

void TestWorkFile::lineLayout_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // distinctFields numbers every field in document order, so each line shows which one it holds.
    QTest::newRow("first background") << 1 << u"背景/b1"_s;
    QTest::newRow("last button picture") << 32 << u"/abs/button32"_s;
    QTest::newRow("digit set 1 width") << 33 << u"33"_s;
    QTest::newRow("digit set 1 slash") << 34 << u"36"_s;
    QTest::newRow("digit set 1 space") << 36 << u"54"_s;
    QTest::newRow("digit set 1 height") << 37 << u"48"_s;
    QTest::newRow("digit set 2 width") << 38 << u"34"_s;
    QTest::newRow("string set 1 week") << 48 << u"42"_s;
    QTest::newRow("string set 1 space") << 50 << u"57"_s;
    QTest::newRow("string set 3 height") << 59 << u"53"_s;
    QTest::newRow("back number 1") << 60 << u"100"_s;
    QTest::newRow("back transparent") << 80 << u"1"_s;
    QTest::newRow("top left") << 81 << u"0"_s;
    QTest::newRow("bottom left") << 82 << u"1"_s;
    QTest::newRow("digit mode 1") << 83 << u"87"_s;
    QTest::newRow("digit set of display 1") << 89 << u"110"_s;
    QTest::newRow("digit format 1") << 95 << u"yy/66"_s;
    QTest::newRow("digit display 1 x") << 101 << u"130"_s;
    // Display positions are stored with the x values first and the y values after them, so the y
    // of display 1 comes six lines after its x.
    QTest::newRow("digit display 1 y") << 107 << u"1130"_s;
    QTest::newRow("analog width 1") << 137 << u"60"_s;
    QTest::newRow("needle style 1") << 143 << u"n75"_s;
    QTest::newRow("needle pen 1") << 155 << u"10"_s;
    QTest::newRow("chip brush 27") << 316 << QString::number((3 + 7 * 162) % 256);
    QTest::newRow("countdown mode") << 317 << u"99"_s;
    QTest::newRow("countdown set") << 318 << u"119"_s;
    QTest::newRow("countdown y") << 321 << u"-142"_s;
    QTest::newRow("button use 1") << 322 << u"1"_s;
    QTest::newRow("button use 2") << 323 << u"0"_s;
    QTest::newRow("button 9 y") << 348 << u"1151"_s;
    QTest::newRow("credit") << 349 << u"© 作者 Ann"_s;
    QTest::newRow("product id") << 350 << u"prod-42"_s;
    QTest::newRow("reserved") << 351 << u"1"_s;
}

void TestWorkFile::lineLayout()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    hv::SkinDocument document;
    document.fields = documentfixture::distinctFields();
    QVERIFY(saveWorkFile(document, path(u"full.hs1"_s)).ok);
    const QList<QByteArray> lines = storedLines(readBytes(path(u"full.hs1"_s)));
    QCOMPARE(lines.size(), hv::workFileLineCount);
    // The line number counts from 1 and the list from 0; chopped(1) takes off the CR that
    // storedLines() leaves.
    QCOMPARE(QString::fromUtf8(lines.at(line - 1).chopped(1)), text);
}

void TestWorkFile::fullDocumentRoundTrip()
{
    hv::SkinDocument saved;
    saved.fields = documentfixture::distinctFields();
    QVERIFY(saveWorkFile(saved, path(u"full.hs1"_s)).ok);
    // Starts from default fields, so a value lost in the file or in the loader would differ from
    // the saved one.
    hv::SkinDocument loaded;
    QVERIFY(loadWorkFile(loaded, path(u"full.hs1"_s)).ok);
    QCOMPARE(loaded.fields, saved.fields);
    QCOMPARE(loaded.workFilePath, path(u"full.hs1"_s));
}

void TestWorkFile::typedStylesRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << u"1101_0101_0101"_s;
    QTest::newRow("not ASCII") << u"針１_0101"_s;
    // An empty style gives a line with nothing but its CR LF, which must load as empty and not be
    // refused.
    QTest::newRow("empty") << QString();
}

// A hand style holds the UTF-8 of what was typed: its line holds that text and reads back the same.
void TestWorkFile::typedStylesRoundTrip()
{
    QFETCH(QString, typed);
    const hv::HandStyles styles{typed, typed, typed, typed};
    hv::SkinDocument saved;
    hv::setHandStyles(saved.fields, 2, styles);
    QVERIFY(saveWorkFile(saved, path(u"styles.hs1"_s)).ok);
    const QList<QByteArray> lines = storedLines(readBytes(path(u"styles.hs1"_s)));
    for (const int line : {145, 148, 151, 154}) // the third clock's needle, centre, chip and picture
        QCOMPARE(QString::fromUtf8(lines.at(line - 1).chopped(1)), typed);

    hv::SkinDocument loaded;
    QVERIFY(loadWorkFile(loaded, path(u"styles.hs1"_s)).ok);
    QCOMPARE(loaded.fields, saved.fields);
    QCOMPARE(hv::handStylesOf(loaded.fields, 2), styles);
}

void TestWorkFile::lineValues_data()
{
    QTest::addColumn<QStringList>("changes"); // "LINE=TEXT"
    // When a line is refused, the test returns after checking the fault, so the columns after this
    // one do not count in those rows.
    QTest::addColumn<int>("failingLine");     // 0 when the file loads
    QTest::addColumn<int>("backTransparent");
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<int>("firstButtonUse");
    QTest::addColumn<int>("firstDigitWidth");

    QTest::newRow("leading zeros") << QStringList{u"33=007"_s} << 0 << 0 << 1 << 0 << 7;
    QTest::newRow("negative") << QStringList{u"33=-12"_s} << 0 << 0 << 1 << 0 << -12;
    QTest::newRow("out of range kept") << QStringList{u"33=123456"_s} << 0 << 0 << 1 << 0 << 123456;
    QTest::newRow("trailing letter") << QStringList{u"33=7x"_s} << 33 << 0 << 1 << 0 << 2;
    QTest::newRow("empty number") << QStringList{u"200="_s} << 200 << 0 << 1 << 0 << 2;
    QTest::newRow("blank before number") << QStringList{u"70= 7"_s} << 70 << 0 << 1 << 0 << 2;
    // One more than 2147483647, the largest signed 32-bit integer.
    QTest::newRow("beyond 32 bits") << QStringList{u"348=2147483648"_s} << 348 << 0 << 1 << 0 << 2;
    QTest::newRow("flag 1") << QStringList{u"80=1"_s, u"322=1"_s} << 0 << 1 << 1 << 1 << 2;
    // Flags are lenient where numbers are strict: the exact text 1 switches these on, while a
    // leading blank, a word or another number counts as 0 without a fault.
    QTest::newRow("flag with blank") << QStringList{u"80= 1"_s, u"322= 1"_s} << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("flag true") << QStringList{u"80=true"_s, u"322=true"_s} << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("flag number") << QStringList{u"80=2"_s, u"322=-1"_s} << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("bottom-left, line 82 0") << QStringList{u"81=0"_s, u"82=0"_s} << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("top-left, line 82 1") << QStringList{u"81=1"_s, u"82=1"_s} << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("line 82 not a flag") << QStringList{u"82=x"_s} << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("reserved line") << QStringList{u"351=anything"_s} << 0 << 0 << 1 << 0 << 2;
}

void TestWorkFile::lineValues()
{
    QFETCH(QStringList, changes);
    QFETCH(int, failingLine);
    QFETCH(int, backTransparent);
    QFETCH(int, topLeft);
    QFETCH(int, firstButtonUse);
    QFETCH(int, firstDigitWidth);

    QStringList lines = hv::workFileLines(hv::SkinDocumentFields());
    // "33=007" puts 007 at index 32, and "200=" puts an empty text at index 199.
    for (const QString &change : changes)
        lines[change.section(u'=', 0, 0).toInt() - 1] = change.section(u'=', 1);
    // The result holds either the fields or a fault, so refused lines yield no half-filled fields.
    const auto parsed = hv::parseWorkFileLines(lines);
    if (failingLine != 0) {
        const auto *fault = std::get_if<hv::WorkFileFault>(&parsed);
        QVERIFY(fault);
        QCOMPARE(fault->line, failingLine);
        QVERIFY2(fault->detail.startsWith(u"line %1:"_s.arg(failingLine)), qPrintable(fault->detail));
        return;
    }
    const auto *fields = std::get_if<hv::SkinDocumentFields>(&parsed);
    QVERIFY(fields);
    QCOMPARE(fields->backTransparent, backTransparent);
    QCOMPARE(fields->backTransparentTopLeft, topLeft);
    QCOMPARE(fields->buttonUse[0], firstButtonUse);
    QCOMPARE(fields->digitWidth[0], firstDigitWidth);
}

void TestWorkFile::refusedFileLeavesDocument_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("failingLine");
    QTest::addColumn<QString>("detail");
    QStringList lines = hv::workFileLines(hv::SkinDocumentFields());
    QStringList bad = lines;
    bad[299] = u"12O"_s; // late in the file, after many good lines
    QTest::newRow("350 lines") << hv::serializeLines(lines.mid(0, 350)) << 0
                               << u"the file ends after line 350; a work file has 351 lines"_s;
    QTest::newRow("bad number on line 300") << hv::serializeLines(bad) << 300
                                            << u"line 300: \"12O\" is not an integer"_s;
    // QByteArray("") is empty but not null, so this row writes a file of no bytes; QByteArray() in
    // the next row is null and no file is written.
    QTest::newRow("empty file") << QByteArray("") << 0 << u"the file ends after line 0; a work file has 351 lines"_s;
    QTest::newRow("missing file") << QByteArray() << 0 << u"cannot read"_s;
}

void TestWorkFile::refusedFileLeavesDocument()
{
    QFETCH(QByteArray, content);
    QFETCH(int, failingLine);
    QFETCH(QString, detail);
    if (!content.isNull())
        writeBytes(path(u"bad.hs1"_s), content);

    hv::SkinDocument document;
    // Fields, path and marker are set to telling values, so a loader that filled or reset part of
    // the document before refusing would be caught by the last comparison.
    document.fields = documentfixture::distinctFields();
    document.workFilePath = path(u"earlier.hs1"_s);
    document.skinMarker = 77;
    const hv::SkinDocument before = document;

    const hv::WorkFileResult result = loadWorkFile(document, path(u"bad.hs1"_s));
    QVERIFY(!result.ok);
    QCOMPARE(result.message, u"Horvane Skin(一時保存) Ver1 のロード中にエラーが発生しました。"_s);
    QCOMPARE(result.fault.line, failingLine);
    // Just the beginning is compared, which leaves room for further text after "cannot read".
    QVERIFY2(result.fault.detail.startsWith(detail), qPrintable(result.fault.detail));
    QVERIFY(document == before);
}

void TestWorkFile::specialFileIsRefusedAtOnce_data()
{
    specialfiles::addRows();
}

// A pipe or a device named as the work file is refused as a missing one is, without waiting for
// a writer or reading without end.
void TestWorkFile::specialFileIsRefusedAtOnce()
{
    QFETCH(int, kind);
    const QString special =
        specialfiles::make(QDir(m_dir->path()), u"w.hs1"_s, specialfiles::Kind(kind), hv::workFileMaxBytes);
    QVERIFY(!special.isEmpty());
    hv::SkinDocument document;
    document.fields = documentfixture::distinctFields();
    const hv::SkinDocument before = document;

    // The refusal must come before an endless device has been read into memory; the growth of the
    // peak during the load is the measure.
    const qint64 peak = specialfiles::peakMemory();
    const hv::WorkFileResult result = loadWorkFile(document, special);
    QVERIFY(specialfiles::peakMemory() - peak < specialfiles::memoryAllowance);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, u"Horvane Skin(一時保存) Ver1 のロード中にエラーが発生しました。"_s);
    QVERIFY2(result.fault.detail.startsWith(u"cannot read"_s), qPrintable(result.fault.detail));
    QVERIFY(document == before);
}

void TestWorkFile::harmlessVariants_data()
{
    QTest::addColumn<QByteArray>("content");
    const QStringList lines = hv::workFileLines(documentfixture::distinctFields());
    const QByteArray stored = hv::serializeLines(lines);
    QTest::newRow("trailing empty line") << stored + "\r\n";
    QTest::newRow("trailing lines") << stored + "more\r\n7x\r\n";
    QTest::newRow("last line unterminated") << stored.chopped(2);
    // replace() changes the array it is called on, so it gets a copy of stored.
    QTest::newRow("LF") << QByteArray(stored).replace("\r\n", "\n");
    QTest::newRow("CR") << QByteArray(stored).replace("\r\n", "\r");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + stored;
}

void TestWorkFile::harmlessVariants()
{
    QFETCH(QByteArray, content);
    writeBytes(path(u"variant.hs1"_s), content);
    hv::SkinDocument document;
    const hv::WorkFileResult result = loadWorkFile(document, path(u"variant.hs1"_s));
    QVERIFY2(result.ok, qPrintable(result.fault.detail));
    QCOMPARE(document.fields, documentfixture::distinctFields());
}

void TestWorkFile::saveFailures()
{
    hv::SkinDocument document;
    document.workFilePath = path(u"earlier.hs1"_s);
    const hv::SkinDocument before = document;
    // A failed save must not make the new path the document's work file path, so the whole
    // document is compared.
    const hv::WorkFileResult unwritable = saveWorkFile(document, path(u"no/such/folder/w.hs1"_s));
    QVERIFY(!unwritable.ok);
    QCOMPARE(unwritable.message, u"Horvane Skin(一時保存) Ver1 の保存中にエラーが発生しました。"_s);
    QVERIFY(document == before);

    // A text with a line break would shift every later line; the old file stays.
    writeBytes(path(u"w.hs1"_s), "old");
    document.fields.creditText = u"two\nlines"_s;
    const hv::WorkFileResult broken = saveWorkFile(document, path(u"w.hs1"_s));
    QVERIFY(!broken.ok);
    QCOMPARE(broken.fault.line, 349);
    QCOMPARE(readBytes(path(u"w.hs1"_s)), QByteArray("old"));
    // The credit text was changed on purpose, so just the path is compared with the earlier copy.
    QCOMPARE(document.workFilePath, before.workFilePath);
}

void TestWorkFile::resetKeepsWorkingState()
{
    hv::SkinDocument document;
    document.fields = documentfixture::distinctFields();
    document.skinMarker = 5;
    document.clampMin = 1;
    document.clampMax = 3;
    document.selectedAnalog = 2;
    document.colorTarget = 31;
    document.workFilePath = path(u"w.hs1"_s);
    // The same document with fresh fields: a reset that also touched the marker, limits,
    // selection, colour target or path would fail the comparison.
    hv::SkinDocument expected = document;
    expected.fields = hv::SkinDocumentFields();
    hv::resetDocument(document);
    QVERIFY(document == expected);
    // 007 reads as 7 and is cut down to clampMax, 3, so the limits set above still work after the
    // reset.
    QCOMPARE(document.clampEdit(u"007"), 3);
    QCOMPARE(document.fields.needleStyle[2], "01101010101_01101010101_01101010101_01101010101_01101010101_01101010101");
    // Index 26 is chip brush number 27, the last one before the countdown lines in the file.
    QCOMPARE(document.fields.chipBrush[26], 255);
}

// Nothing here opens a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestWorkFile)
#include "tst_workfile.moc"

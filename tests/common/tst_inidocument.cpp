/*
 * Checks an INI document that is parsed from bytes, changed in memory and turned back into bytes
 * or saved to a file. Lookups ignore case and fall back to the caller's default, while a write
 * touches the line of its own key and leaves comments, blank lines and foreign encodings as they
 * were. Most checks work on bytes alone; the last two go through a temporary folder, and the final
 * one compares inodes to tell a skipped save from a rewrite.
 */
#include "common/inidocument.h"
#include "fileidentity.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using hv::IniDocument;
using namespace Qt::StringLiterals;

class TestIniDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
    void readInt_data();
    void readInt();
    void valuesAreExact();
    void writingOneKeyKeepsTheRest();
    void newKeysKeepWriteOrder();
    void lineBreakInValueCannotForgeKeys();
    void saveAndLoad();
    void unchangedLinesKeepTheirBytes();
};

void TestIniDocument::lookupIgnoresCase_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("as written") << "pos" << "Left";
    QTest::newRow("lower key") << "pos" << "left";
    QTest::newRow("upper section") << "POS" << "LEFT";
}

void TestIniDocument::lookupIgnoresCase()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    const IniDocument ini = IniDocument::parse("[Pos]\r\nLeft=120\r\n");
    QCOMPARE(ini.readInt(section, key, -1), 120);
}

void TestIniDocument::readInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << QByteArray("42") << 42;
    QTest::newRow("negative") << QByteArray("-17") << -17;
    QTest::newRow("letters") << QByteArray("abc") << 7;
    // The whole value has to be a number; a parser that stops at the first bad character would
    // give 12.
    QTest::newRow("trailing junk") << QByteArray("12x") << 7;
    QTest::newRow("empty") << QByteArray("") << 7;
    // This is 2 to the power 32, which would wrap to 0 if it were cut to 32 bits.
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << 7;
    // Guessing the base from the prefix would give 16.
    QTest::newRow("hex is not decimal") << QByteArray("0x10") << 7;
}

void TestIniDocument::readInt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    const IniDocument ini = IniDocument::parse("[data]\nvalue=" + text + "\n");
    // No text in the table reads as 7, so a 7 can only be the fallback. The next check shows that
    // an absent key gives the same.
    QCOMPARE(ini.readInt(u"data", u"value", 7), expected);
    QCOMPARE(ini.readInt(u"data", u"absent", 7), 7);
}

void TestIniDocument::valuesAreExact()
{
    IniDocument ini = IniDocument::parse("[data]\nq=\"quoted\"\nsp=  two  \n");
    // Quotes and the spaces after the equals sign belong to the value; nothing is stripped.
    QCOMPARE(ini.readString(u"data", u"q", {}), u"\"quoted\"");
    QCOMPARE(ini.readString(u"data", u"sp", {}), u"  two  ");

    // The path holds an equals sign, a space and Japanese letters: only the first equals sign of a
    // line may split key from value, and the text has to survive the trip through bytes.
    const QString path = u"/home/ユーザー/skins/a=b c.hm1"_s;
    ini.writeString(u"data", u"skinFileMain", path);
    QCOMPARE(IniDocument::parse(ini.toBytes()).readString(u"data", u"SKINFILEMAIN", {}), path);
}

void TestIniDocument::writingOneKeyKeepsTheRest()
{
    const QByteArray before = "; made by hand\r\n[pos]\r\nLeft=10\r\nTop=20\r\n\r\n[data]\r\nfrmTopCheck=1\r\n"
                              "mystery=keep me\r\n[other]\r\nx=1\r\n";
    IniDocument ini = IniDocument::parse(before);
    // The line is found whatever its case and takes on the key's spelling from this call, while
    // the section header keeps its own.
    ini.writeInt(u"DATA", u"FrmTopCheck", 0);
    const QByteArray expected = "; made by hand\r\n[pos]\r\nLeft=10\r\nTop=20\r\n\r\n[data]\r\nFrmTopCheck=0\r\n"
                                "mystery=keep me\r\n[other]\r\nx=1\r\n";
    QCOMPARE(ini.toBytes(), expected);
}

void TestIniDocument::newKeysKeepWriteOrder()
{
    IniDocument ini = IniDocument::parse("[pos]\r\nTop=1\r\n\r\n[data]\r\na=1\r\n");
    // A new key goes after the last key of its section, ahead of the blank line that parts it from
    // the next one.
    ini.writeInt(u"pos", u"Left", 5);
    // z is written before b and stays before it: new keys are not sorted.
    ini.writeInt(u"data", u"z", 1);
    ini.writeInt(u"data", u"b", 2);
    // An unknown section is added at the end of the document.
    ini.writeInt(u"new", u"k", 3);
    QCOMPARE(ini.toBytes(),
             QByteArray("[pos]\r\nTop=1\r\nLeft=5\r\n\r\n[data]\r\na=1\r\nz=1\r\nb=2\r\n[new]\r\nk=3\r\n"));
}

void TestIniDocument::lineBreakInValueCannotForgeKeys()
{
    IniDocument ini;
    // Written out raw, the part after the break would be a line of its own and read back as a
    // second key.
    ini.writeString(u"data", u"skinFileMain", u"a\r\nhvSaveLimit=1"_s);
    const IniDocument back = IniDocument::parse(ini.toBytes());
    QVERIFY(!back.value(u"data", u"hvSaveLimit").has_value());
}

void TestIniDocument::saveAndLoad()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"s.ini"_s);
    QVERIFY(!IniDocument::load(path).hasSection(u"data")); // missing file: empty

    IniDocument ini;
    ini.writeString(u"data", u"text", u"värde_1"_s);
    QVERIFY(ini.save(path));
    QCOMPARE(IniDocument::load(path).readString(u"data", u"text", {}), u"värde_1"_s);

    // A byte-order mark in front of the first section is dropped.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // If the mark stayed, the first line would not begin with a bracket and the section would not
    // be found.
    file.write("\xEF\xBB\xBF[data]\r\ntext=x\r\n");
    file.close();
    QCOMPARE(IniDocument::load(path).readString(u"data", u"text", {}), u"x");
}

void TestIniDocument::unchangedLinesKeepTheirBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"s003All.dat"_s);
    // A path in code page 932 ("ア"), a spaced key and a Latin-1 comment, as carried over.
    const QByteArray stored = "; r\xE9glages\r\n[data]\r\nskinFileMain=C:\\\x83\x41.hm1\r\nhour = 1\r\nn=1\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    const quint64 written = fileIdentity(path);

    IniDocument ini = IniDocument::load(path);
    // 0x83 cannot begin a UTF-8 character, so the value is read as code page 932, where 83 41 is
    // one letter.
    QCOMPARE(ini.readString(u"data", u"skinFileMain", {}), u"C:\\ア.hm1"_s);
    ini.writeString(u"data", u"skinFileMain", u"C:\\ア.hm1"_s);
    // Finds "hour = 1" despite case and spaces. As the value is equal, the line keeps its spelling
    // and its spacing, unlike a line whose value changes.
    ini.writeInt(u"data", u"HOUR", 1);
    ini.writeInt(u"data", u"n", 1);
    QCOMPARE(ini.toBytes(), stored);
    QVERIFY(ini.save(path));
    QCOMPARE(fileIdentity(path), written); // nothing changed: not written

    ini.writeInt(u"data", u"n", 2);
    // One changed value makes the save write the file, yet the comment and the path must keep
    // their old bytes and not turn into UTF-8.
    QVERIFY(ini.save(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "n=1" occurs once in the stored bytes, so the replacement alters that line only.
    QCOMPARE(file.readAll(), QByteArray(stored).replace("n=1", "n=2"));
}

QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"

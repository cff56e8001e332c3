#include "common/linefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLineFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseLineEnds_data();
    void parseLineEnds();
    void roundTripIsByteExact();
    void missingFileIsEmpty();
};

void TestLineFile::parseLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("blank record kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("bom dropped") << QByteArray("\xEF\xBB\xBFx_1\r\n") << QStringList{u"x_1"_s};
}

void TestLineFile::parseLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(hv::parseLines(bytes), lines);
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
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), u"0001_1_0700_起きる時間_"_s);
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

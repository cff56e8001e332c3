#include "clock/core/options/skinsummary.h"
#include "skin/file/skinfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stream offsets of the head below: version 1 "2" ends at 5, version 2 "05" at 11 (its length
// at 5-9), the marker at 15, the credit "Ann ✓" (7 bytes) at 26, the product ID at 33, the
// reserved int at 37, the user text "me" at 43 (its length at 37-41). Cuts at whole groups of
// three keep the scrambling of the bytes before them intact.
QByteArray storedSkin()
{
    hv::SkinFileRecord record;
    record.version1 = "2";
    record.version2 = "05";
    record.marker = 7;
    record.creditText = u"Ann ✓"_s.toUtf8();
    record.productIdText = "PID";
    record.userText = "me";
    return hv::serializeSkinFile(record);
}

} // namespace

class TestSkinSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyPathNumbersOnly();
    void summarisesTheHead_data();
    void summarisesTheHead();
};

void TestSkinSummary::emptyPathNumbersOnly()
{
    QCOMPARE(hv::skinSummary(QString(), u"Ver"_s, u"By"_s), (hv::SkinSummary{u"1."_s, u"2."_s, u"3."_s}));
}

void TestSkinSummary::summarisesTheHead_data()
{
    QTest::addColumn<int>("cut"); // stored bytes kept; -1 all, -2 no file
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label3");

    QTest::newRow("whole file") << -1 << u"1. Ver 2.05    By Ann ✓"_s << u"3. me"_s;
    QTest::newRow("ends in the user text") << 42 << u"1. Ver 2.05    By Ann ✓"_s << u"3. "_s;
    QTest::newRow("ends in the credit") << 21 << u"1. Ver 2.05    By "_s << u"3. "_s;
    QTest::newRow("ends in version 2") << 9 << u"1. Ver 2.    By "_s << u"3. "_s;
    QTest::newRow("empty file") << 0 << u"1. Ver .    By "_s << u"3. "_s;
    QTest::newRow("no such file") << -2 << u"1. Ver .    By "_s << u"3. "_s;
}

void TestSkinSummary::summarisesTheHead()
{
    QFETCH(int, cut);
    QFETCH(QString, label1);
    QFETCH(QString, label3);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"skin.hm1"_s);
    if (cut != -2) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray stored = storedSkin();
        file.write(cut < 0 ? stored : stored.left(cut));
    }
    QCOMPARE(hv::skinSummary(path, u"Ver"_s, u"By"_s), (hv::SkinSummary{label1, u"2. "_s, label3}));
}

QTEST_GUILESS_MAIN(TestSkinSummary)
#include "tst_skinsummary.moc"

/*
 * Checks that dragged column widths survive a store and a read in a temporary directory, and that
 * the language's default widths return when they should not survive. Storing either writes the
 * file or removes it, depending on the list column option and on a changed language; reading
 * starts from the defaults passed in.
 */
#include "clock/core/settings/columnwidths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using hv::ColumnWidths;

namespace {

ColumnWidths languageDefaults()
{
    ColumnWidths w;
    w.standard.fill(80);
    w.periodical.fill(60);
    w.schedule.fill(70);
    return w;
}

// Differs from the defaults in one column of each list, so losing any of the three lists shows up
// in the comparison.
ColumnWidths dragged()
{
    ColumnWidths w = languageDefaults();
    w.standard[0] = 120;
    w.periodical[8] = 33;
    w.schedule[4] = 210;
    return w;
}

} // namespace

class TestColumnWidths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storeAndRead_data();
    void storeAndRead();
    void brokenValueFallsBack();
};

void TestColumnWidths::storeAndRead_data()
{
    QTest::addColumn<int>("listColumn");
    QTest::addColumn<bool>("languageChanged");
    QTest::addColumn<bool>("fileKept");
    QTest::newRow("remembered") << 1 << false << true;
    QTest::newRow("not remembered") << 0 << false << false;
    QTest::newRow("new language file") << 1 << true << false;
}

void TestColumnWidths::storeAndRead()
{
    QFETCH(int, listColumn);
    QFETCH(bool, languageChanged);
    QFETCH(bool, fileKept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(hv::columnWidthsFileName.toString());

    // Puts a file in place first, so that the rows with fileKept false prove a removal and not
    // just that nothing was written.
    QVERIFY(hv::storeColumnWidths(dir.path(), dragged(), 1, false)); // an earlier OK
    QVERIFY(QFile::exists(path));
    QVERIFY(hv::storeColumnWidths(dir.path(), dragged(), listColumn, languageChanged));
    QCOMPARE(QFile::exists(path), fileKept);
    // Without the file the defaults come back, which differ from the dragged widths; the
    // comparison must then be false.
    QCOMPARE(hv::readColumnWidths(dir.path(), 1, languageDefaults()) == dragged(), fileKept);
    // With listColumn 0 the file is never read.
    QVERIFY(hv::readColumnWidths(dir.path(), 0, languageDefaults()) == languageDefaults());
}

void TestColumnWidths::brokenValueFallsBack()
{
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(hv::columnWidthsFileName.toString()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "wide" is no number and leaves its default standing, without spoiling the valid 44 after it.
    file.write("[CTRLS]\r\ntmr_listW0=wide\r\nTMS_LISTW8=44\r\n");
    file.close();
    ColumnWidths expected = languageDefaults();
    expected.schedule[8] = 44;
    QVERIFY(hv::readColumnWidths(dir.path(), 1, languageDefaults()) == expected);
}

QTEST_GUILESS_MAIN(TestColumnWidths)
#include "tst_columnwidths.moc"

/*
 * Tests reading a file under a size limit and replacing a file atomically when the path leads to
 * something other than a plain file. The specialfiles helper supplies the rows and makes the
 * object for each row in a fresh temporary folder, so no row sees what another left behind.
 * Reading goes through readFileSafely, and openFileSafely must then give the same fault for the
 * same path. The write test looks at the path again after the refused write, to see that nothing
 * was replaced.
 */
#include "common/atomicfile.h"
#include "common/saferead.h"
#include "specialfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSafeRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void regularFiles_data();
    void regularFiles();
    void linkToRegularFileIsRead();
    void atomicWriteLeavesSpecialFiles_data();
    void atomicWriteLeavesSpecialFiles();
};

void TestSafeRead::specialFilesAreRefused_data()
{
    specialfiles::addRows();
}

void TestSafeRead::specialFilesAreRefused()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 1 << 20 is 1048576 bytes. The same value goes to make and to the reader, so an OverLimit
    // file is judged by the limit it was made for.
    constexpr qint64 limit = 1 << 20;
    const auto k = specialfiles::Kind(kind);
    const QString path = specialfiles::make(QDir(dir.path()), u"f.dat"_s, k, limit);
    QVERIFY(!path.isEmpty());
    // Taken after the special file exists, so that making it does not count as growth caused by
    // the read.
    const qint64 before = specialfiles::peakMemory();

    const hv::SafeRead read = hv::readFileSafely(path, limit);
    QVERIFY(!read.ok());
    QVERIFY(read.bytes.isEmpty());
    // OverLimit alone must fail for its size; each other kind must be refused for what it is.
    QCOMPARE(read.fault, k == specialfiles::Kind::OverLimit ? hv::ReadFault::TooLarge : hv::ReadFault::NotRegular);
    QVERIFY(!read.reason.isEmpty());
    QVERIFY(specialfiles::peakMemory() - before < specialfiles::memoryAllowance);

    // Starts as None, which the checks above rule out for read.fault, so the comparison passes
    // only if openFileSafely sets the fault.
    hv::ReadFault fault = hv::ReadFault::None;
    QVERIFY(!hv::openFileSafely(path, limit, &fault));
    QCOMPARE(fault, read.fault);
}

void TestSafeRead::regularFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << QByteArray() << qint64(10) << true;
    QTest::newRow("under the limit") << QByteArray("abc") << qint64(10) << true;
    // The limit is inclusive: ten bytes pass a limit of 10, and the eleventh in the next row makes
    // the read fail.
    QTest::newRow("at the limit") << QByteArray("0123456789") << qint64(10) << true;
    QTest::newRow("one byte over") << QByteArray("0123456789A") << qint64(10) << false;
}

void TestSafeRead::regularFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.dat"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes QFile's buffer; the read below opens the path anew and could otherwise find
    // the file short.
    file.close();

    const hv::SafeRead read = hv::readFileSafely(path, limit);
    QCOMPARE(read.ok(), ok);
    // A refused read must hand back nothing at all, not the first ten bytes of the eleven.
    QCOMPARE(read.bytes, ok ? content : QByteArray());
    if (!ok)
        QCOMPARE(read.fault, hv::ReadFault::TooLarge);
}

void TestSafeRead::linkToRegularFileIsRead()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"target.dat"_s);
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x_1\r\n");
    file.close();
    const QString link = dir.filePath(u"link.dat"_s);
    QVERIFY(QFile::link(target, link));
    QCOMPARE(hv::readFileSafely(link, 100).bytes, QByteArray("x_1\r\n"));

    const hv::SafeRead missing = hv::readFileSafely(dir.filePath(u"none.dat"_s), 100);
    QCOMPARE(missing.fault, hv::ReadFault::Missing);
}

void TestSafeRead::atomicWriteLeavesSpecialFiles_data()
{
    specialfiles::addRows(false);
}

// A save through a link to a device would put a regular file in place of the device itself.
void TestSafeRead::atomicWriteLeavesSpecialFiles()
{
    QFETCH(int, kind);
    const auto k = specialfiles::Kind(kind);
    QTemporaryDir dir;
    const QString path = specialfiles::make(QDir(dir.path()), u"f.dat"_s, k, 0);
    QVERIFY(!path.isEmpty());
    // Resolved before the write, because a link that had been replaced would no longer lead to its
    // target.
    const QFileInfo before(QFileInfo(path).canonicalFilePath());
    QString error;
    QVERIFY(!hv::writeFileAtomically(path, "x\r\n", &error));
    QCOMPARE(error, u"not a regular file"_s);
    const QFileInfo after(path);
    QVERIFY(!after.isFile());
    QCOMPARE(after.isSymLink(), k == specialfiles::Kind::DevZero || k == specialfiles::Kind::LinkToPipe);
    // Only the path of the earlier QFileInfo is used; the new one asks the disk what the target is
    // now.
    QVERIFY(!QFileInfo(before.filePath()).isFile());
}

QTEST_GUILESS_MAIN(TestSafeRead)
#include "tst_saferead.moc"

#include "filebytes.h"
#include "common/shippedfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShippedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Beside the program, the install's share folder relative to it, then each desktop data
    // folder once.
    void foldersInOrder()
    {
        QCOMPARE(hv::shippedDataFolders(u"/opt/hz/bin/"_s, {u"/home/u/.local/share"_s, u"/usr/share/"_s, u"/usr/share"_s}),
                 (QStringList{u"/opt/hz/bin"_s, u"/opt/hz/share/horvane"_s, u"/home/u/.local/share/horvane"_s,
                              u"/usr/share/horvane"_s}));
        QCOMPARE(hv::shippedLibraryFolders(u"/usr/bin"_s), (QStringList{u"/usr/bin"_s, u"/usr/lib/horvane"_s}));
    }

    // The first folder holding the name as a file wins; a folder of that name does not count.
    void firstFileWins()
    {
        const QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const QString &folder : {u"a"_s, u"b"_s, u"c"_s})
            QVERIFY(dir.mkpath(folder));
        QVERIFY(dir.mkpath(u"a/name.str"_s));
        writeBytes(dir.filePath(u"b/name.str"_s), "b");
        writeBytes(dir.filePath(u"c/name.str"_s), "c");
        const QStringList folders{dir.filePath(u"a"_s), dir.filePath(u"b"_s), dir.filePath(u"c"_s)};
        QCOMPARE(hv::findShippedFile(folders, u"name.str"_s), dir.filePath(u"b/name.str"_s));
        QCOMPARE(hv::findShippedFile(folders, u"other.str"_s), QString());
    }
};

QTEST_GUILESS_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"

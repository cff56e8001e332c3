/*
 * Tests where the program looks for the files installed with it: the ordered folder lists, the
 * search through them, and the choice of a guide page by language. The list tests compare path
 * strings only. The search tests build small trees in a temporary folder and hand the folders over
 * in order, since the order decides which of several matches is returned.
 */
#include "filebytes.h"
#include "common/guidepage.h"
#include "common/shippedfiles.h"

#include <QDir>
#include <QFileInfo>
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
        // The trailing slash of /opt/hz/bin/ goes, and its share folder becomes
        // /opt/hz/share/horvane. "/usr/share/" and "/usr/share" differ only by a slash and must
        // give one entry.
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
        // Folder a holds a directory called name.str, so the search has to pass it and stop at b.
        // The file in c shows up a search that runs on to the last match.
        QVERIFY(dir.mkpath(u"a/name.str"_s));
        writeBytes(dir.filePath(u"b/name.str"_s), "b");
        writeBytes(dir.filePath(u"c/name.str"_s), "c");
        const QStringList folders{dir.filePath(u"a"_s), dir.filePath(u"b"_s), dir.filePath(u"c"_s)};
        QCOMPARE(hv::findShippedFile(folders, u"name.str"_s), dir.filePath(u"b/name.str"_s));
        QCOMPARE(hv::findShippedFile(folders, u"other.str"_s), QString());
    }

    // Files under folders "a" and "b"; the page found, relative to the root.
    void guidePage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("found");

        const QStringList both{u"a/help/index.html"_s, u"a/help/index.ja.html"_s};
        QTest::newRow("english") << both << u"index"_s << false << u"a/help/index.html"_s;
        QTest::newRow("japanese") << both << u"index"_s << true << u"a/help/index.ja.html"_s;
        // Folder order outweighs language: the English page in a is taken although b has the
        // Japanese one. Both languages are tried in one folder before the next folder is looked
        // at.
        QTest::newRow("japanese missing: english")
            << QStringList{u"a/help/hs_create.html"_s, u"b/help/hs_create.ja.html"_s} << u"hs_create"_s << true
            << u"a/help/hs_create.html"_s;
        // The fallback works one way only: a Japanese page is no substitute when English is
        // wanted, so a is passed over for b.
        QTest::newRow("only japanese, english wanted")
            << QStringList{u"a/help/index.ja.html"_s, u"b/help/index.html"_s} << u"index"_s << false
            << u"b/help/index.html"_s;
        QTest::newRow("later folder") << QStringList{u"b/help/index.html"_s, u"b/help/index.ja.html"_s} << u"index"_s
                                      << true << u"b/help/index.ja.html"_s;
        // A missing page gives an empty result; index is not offered in its place.
        QTest::newRow("other page only") << both << u"hs_create"_s << true << QString();
        QTest::newRow("nothing") << QStringList() << u"index"_s << false << QString();
        QTest::newRow("folder in the page's place")
            << QStringList{u"a/help/index.html/"_s, u"b/help/index.html"_s} << u"index"_s << false
            << u"b/help/index.html"_s;
    }

    void guidePage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, page);
        QFETCH(bool, japanese);
        QFETCH(QString, found);
        const QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const QString &file : files) {
            // A trailing slash in a row's file name asks for a folder of that name instead of a
            // file.
            if (file.endsWith(u'/')) {
                QVERIFY(dir.mkpath(file));
            } else {
                // For a/help/index.html this makes a/help first, since writing a file does not
                // create its parent folders.
                QVERIFY(dir.mkpath(QFileInfo(file).path()));
                writeBytes(dir.filePath(file), "<html>");
            }
        }
        const QStringList folders{dir.filePath(u"a"_s), dir.filePath(u"b"_s)};
        // An empty expectation must stay an empty string; passed through dir.filePath it would
        // become the path of the root.
        QCOMPARE(hv::guidePage(folders, page, japanese), found.isEmpty() ? QString() : dir.filePath(found));
        // The help folders are listed whether or not they exist: the row "nothing" creates neither
        // and still expects both.
        QCOMPARE(hv::guideFolders(folders), (QStringList{dir.filePath(u"a/help"_s), dir.filePath(u"b/help"_s)}));
    }
};

QTEST_GUILESS_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"

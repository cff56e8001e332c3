/*
 * Tests which folder skins are unpacked into and where the chooser for skin files opens.
 * observeSkinFolder gathers facts from the disk and the environment, and chooseSkinFolder turns
 * them into a path, so the choice can be tested with made-up facts and then once more with
 * observed ones. HOME and XDG_DATA_HOME have to be set before the facts are gathered. The chooser
 * test works on real folders, because there existence decides.
 */
#include "filebytes.h"
#include "common/platform/skinfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using hv::SkinFolderFacts;

class TestSkinFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("build tree or portable copy") << true << u"/home/u/hv/skin"_s;
        QTest::newRow("installed in a system folder") << false << u"/home/u/.local/share/horvane/skins"_s;
    }

    void choice()
    {
        QFETCH(bool, writable);
        QFETCH(QString, chosen);
        // With writable true the answer is built from the second value, /home/u plus /hv/skin;
        // with false the third value comes back as it is.
        QCOMPARE(hv::chooseSkinFolder(SkinFolderFacts{writable, u"/home/u"_s, u"/home/u/.local/share/horvane/skins"_s}),
                 chosen);
    }

    void observesTheProgramFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable folder") << u"folder"_s << true;
        QTest::newRow("read-only folder") << u"read-only"_s << false;
        QTest::newRow("missing folder") << u"missing"_s << false;
        // The file may well be writable in itself, so the check has to ask for a folder as well as
        // for write access.
        QTest::newRow("a file, not a folder") << u"file"_s << false;
        QTest::newRow("no folder known") << u"empty"_s << false;
    }

    // The per-user folder follows the desktop's data home; the program folder's facts are read
    // from the real folder.
    void observesTheProgramFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(u"home"_s);
        const QString dataHome = dir.filePath(u"data"_s);
        // Set before observeSkinFolder is called, and to paths inside the fixture, so the user's
        // real folders play no part. Neither folder is created: the expected paths must not depend
        // on their existing.
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));

        // For the kind "missing" no branch below applies, so this stays a path with nothing behind
        // it.
        QString program = dir.filePath(u"bin"_s);
        if (kind == u"folder" || kind == u"read-only") {
            QVERIFY(QDir().mkpath(program));
        } else if (kind == u"file") {
            writeBytes(program, "#!/bin/sh\n");
        } else if (kind == u"empty") {
            program.clear();
        }
        if (kind == u"read-only") {
            if (::geteuid() == 0)
                QSKIP("root writes into any folder");
            // Read and execute without write, mode 0500: the folder can still be entered and
            // listed, but nothing can be created in it.
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        }
        const SkinFolderFacts facts = hv::observeSkinFolder(program);
        QCOMPARE(facts.programDirWritable, writable);
        QCOMPARE(facts.perUserSkinsDir, dataHome + u"/horvane/skins"_s);
        // The program folder's state only selects the branch. Even when it is writable, the skins
        // go under home and not beside the program.
        QCOMPARE(hv::chooseSkinFolder(facts), writable ? home + u"/hv/skin"_s : dataHome + u"/horvane/skins"_s);
        // Gives the owner write access back before the temporary folder is removed.
        if (kind == u"read-only")
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void chooserStart_data()
    {
        QTest::addColumn<QString>("current"); // the current skin file, relative to the fixture
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("start");
        const QStringList all{u"current"_s, u"user"_s, u"share2"_s}; // share1 is a file
        QTest::newRow("the current skin's folder") << u"current/a.hm1"_s << all << u"current"_s;
        // The order of preference is the current skin's folder, the user's folder, then the shared
        // ones. Here "gone" does not exist, so "user" is next.
        QTest::newRow("current skin's folder gone") << u"gone/a.hm1"_s << all << u"user"_s;
        QTest::newRow("no skin chosen yet") << QString() << all << u"user"_s;
        // With no user folder the shared ones are tried in order; share1 is a file and is passed
        // over, which leaves share2.
        QTest::newRow("nothing unpacked yet") << QString() << QStringList{u"share2"_s} << u"share2"_s;
        QTest::newRow("nothing anywhere") << u"gone/a.hm1"_s << QStringList{} << QString();
    }

    // A skin is picked where skins are: never a missing folder, which would leave the chooser
    // stranded in the home folder although skins are installed.
    void chooserStart()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, existing);
        QFETCH(QString, start);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &folder : existing)
            QVERIFY(QDir().mkpath(dir.filePath(folder)));
        writeBytes(dir.filePath(u"share1"_s), "a file where a folder was expected");
        // The current skin file itself is never created, only its folder in some rows, so the
        // answer must rest on the folder. An empty name stays empty here, as dir.filePath would
        // turn it into the fixture's own path.
        const QString chosen = hv::skinChooserFolder(current.isEmpty() ? QString() : dir.filePath(current),
                                                     dir.filePath(u"user"_s),
                                                     {dir.filePath(u"share1"_s), dir.filePath(u"share2"_s)});
        QCOMPARE(chosen, start.isEmpty() ? QString() : dir.filePath(start));
    }
};

QTEST_GUILESS_MAIN(TestSkinFolder)
#include "tst_skinfolder.moc"

/*
 * Tests the choice of the folder the clock keeps its data in. A table hands made-up facts straight
 * to chooseDataFolder, so no disk is touched. The last test has observeDataFolder gather the facts
 * from a temporary folder and passes them on to the same choice.
 */
#include "../common/filebytes.h"
#include "clock/core/settings/datafolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::DataFolderFacts;

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<QString>("overrideDir");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("holdsSettings");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("chosen");

        // The program folder qualifies on all three counts here, yet the override wins.
        QTest::newRow("told by the environment") << u"/srv/clock"_s << true << true << true << u"/srv/clock"_s;
        QTest::newRow("a copy that has saved before") << QString() << true << true << false << u"/opt/hv"_s;
        QTest::newRow("the build tree or a portable copy") << QString() << true << false << true << u"/opt/hv"_s;
        // Being writable is not enough: without saved settings or the portable mark the choice
        // falls to the per-user folder.
        QTest::newRow("installed, writable by root") << QString() << true << false << false << u"/home/u/.config/horvane"_s;
        // Both marks are set, but a folder that cannot be written to is passed over all the same.
        QTest::newRow("installed, read-only") << QString() << false << true << true << u"/home/u/.config/horvane"_s;
    }

    void choice()
    {
        QFETCH(QString, overrideDir);
        QFETCH(bool, writable);
        QFETCH(bool, holdsSettings);
        QFETCH(bool, portable);
        QFETCH(QString, chosen);
        const DataFolderFacts facts{overrideDir, u"/opt/hv"_s, writable, holdsSettings, portable,
                                    u"/home/u/.config/horvane"_s};
        QCOMPARE(hv::chooseDataFolder(facts), chosen);
    }

    // The facts come from the program's real folder; a relative override becomes absolute.
    void observesTheProgramFolder()
    {
        const QTemporaryDir program;
        QVERIFY(program.isValid());
        const QString perUser = program.filePath(u"user"_s);
        DataFolderFacts facts = hv::observeDataFolder({}, program.path(), perUser);
        QVERIFY(facts.programDirWritable);
        QVERIFY(!facts.programDirHoldsSettings && !facts.programDirPortable);
        QCOMPARE(hv::chooseDataFolder(facts), perUser);

        // An empty file is enough as the mark. The facts are a snapshot, so they have to be
        // observed again afterwards.
        writeBytes(program.filePath(u"portable"_s), {});
        facts = hv::observeDataFolder({}, program.path(), perUser);
        QVERIFY(facts.programDirPortable);
        QCOMPARE(hv::chooseDataFolder(facts), program.path());

        QVERIFY(QDir(program.path()).mkdir(u"s003All.dat"_s)); // a folder is no settings file
        QVERIFY(!hv::observeDataFolder({}, program.path(), perUser).programDirHoldsSettings);

        // The portable file is still there, so this also shows the override beating a folder that
        // would otherwise be chosen.
        QCOMPARE(hv::chooseDataFolder(hv::observeDataFolder(u"relative"_s, program.path(), perUser)),
                 QDir(u"relative"_s).absolutePath());
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

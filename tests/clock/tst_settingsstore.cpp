/*
 * Checks that the settings store writes settings, record lists and the window position to files
 * and reads them back, including what happens with absent files, odd values, a changed monitor
 * layout and a failed write. Every test works in its own temporary directory, made by init(), with
 * screens supplied by FakeScreenInfo. Most of them save or write raw bytes first, then load
 * through the same store and compare. The table from settingKeys() drives both the test values and
 * the comparisons, so a key added there is covered without a new test.
 */
#include "clock/core/settings/settingkeys.h"
#include "../common/filebytes.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "common/inidocument.h"
#include "../common/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


using namespace Qt::StringLiterals;
using hv::FakeScreenInfo;
using hv::SettingsStore;

namespace {

// A value for every key that differs from its default, within the key's range.
hv::Settings nonDefaultSettings()
{
    hv::Settings s;
    // Number keys without a fixed limit get the default plus 37. Fixed ones get the maximum, or
    // the minimum if the default already is the maximum: for a range of 0 to 1, default 1 gives 0
    // and default 0 gives 1.
    for (const hv::SettingKey &key : hv::settingKeys()) {
        // A key has either a text or a number member, and the pointer for the other must not be
        // used. Each text contains its key's name, so two swapped keys would be noticed, and the
        // Japanese letters test the encoding.
        if (key.text)
            s.*key.text = u"/home/ユーザー/skins/"_s + key.key.toString() + u"_1.hm1"_s;
        else if (key.limit != hv::SettingLimit::Fixed)
            s.*key.number = key.defaultValue + 37;
        else
            s.*key.number = key.defaultValue == key.maximum ? key.minimum : key.maximum;
    }
    return s;
}

const FakeScreenInfo::Screen primary{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const FakeScreenInfo::Screen rightOfIt{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)};

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void missingFilesGiveDefaults();
    void everyKeyRoundTrips();
    void positionGuard_data();
    void positionGuard();
    void saveWindowPosRewritesOnlyPos();
    void hostileValuesAreReadAsTheyAre();
    void failedSaveKeepsPreviousFiles();

private:
    // Replacing the pointer deletes the previous directory with its files, so nothing a test wrote
    // is seen by the next one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls this slot by its name before each test function and each data row; if the check
// fails, that test is not run.
void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsStore::missingFilesGiveDefaults()
{
    const FakeScreenInfo screens;
    const hv::LoadedSettings loaded = SettingsStore(m_dir->path(), screens).loadSettings();
    QVERIFY(loaded.settings == hv::Settings());
    QVERIFY(loaded.lists == hv::RecordLists());
    QCOMPARE(loaded.storedPosition, QPoint(0, 0));
    // The comparison above would still hold if a default in Settings were changed by mistake.
    // These literal numbers pin a few of them down.
    QCOMPARE(loaded.settings.frmMoveCheck, 1);
    QCOMPARE(loaded.settings.clipRecSize, 48);
    QCOMPARE(loaded.settings.tmrLimitEndHr2, 18);
    QCOMPARE(loaded.settings.transMainCount, 255);
}

void TestSettingsStore::everyKeyRoundTrips()
{
    const FakeScreenInfo screens;
    SettingsStore store(m_dir->path(), screens);
    const hv::Settings settings = nonDefaultSettings();
    hv::RecordLists lists;
    lists.standard = QStringList{u"0001_1_0700_起きる_"_s, u"0002_0_1230_lunch_"_s};
    lists.periodical = QStringList{u"p_"_s};
    lists.schedule = QStringList{u"s_1"_s, u""_s, u"s_3"_s};
    lists.launcher = QStringList{u"/usr/bin/xterm_"_s};

    QVERIFY(store.saveSettings(settings, lists, QPoint(300, 200)).ok());
    // An empty list that never had a file gets none.
    for (const hv::RecordListFile &file : hv::recordListFiles) {
        // Each list has its own file, and file.list is the pointer to its member in RecordLists.
        // The check works both ways: a filled list must have a file, an empty one must not.
        QVERIFY2(QFile::exists(store.filePath(file.fileName)) == !(lists.*file.list).isEmpty(),
                 qPrintable(file.fileName.toString()));
    }

    const hv::LoadedSettings loaded = store.loadSettings();
    // Comparing key by key, instead of the whole struct, lets a failure name the key for number
    // values.
    for (const hv::SettingKey &key : hv::settingKeys()) {
        if (key.text)
            QCOMPARE(loaded.settings.*key.text, settings.*key.text);
        else
            QVERIFY2(loaded.settings.*key.number == settings.*key.number, qPrintable(key.key.toString()));
    }
    QVERIFY(loaded.lists == lists);
    QCOMPARE(loaded.storedPosition, QPoint(300, 200));

    // The "data" section lists its keys in table order, "pos" comes first.
    const QByteArray file = readBytes(store.filePath(hv::settingsFileName));
    // The layout is stored together with the position, because loading compares it with the
    // current screens before it uses Left and Top.
    QVERIFY(file.startsWith("[pos]\r\nmonitorCount=1\r\ndesktopLeft=0\r\ndesktopTop=0\r\ndesktopWidth=1920\r\n"
                            "desktopHeight=1080\r\nLeft=300\r\nTop=200\r\n[data]\r\nskinFileMain="));
    qsizetype at = 0;
    for (const hv::SettingKey &key : hv::settingKeys()) {
        // The line break before and the equals sign after keep the name from matching inside a
        // longer key or in a value, since the test values contain key names too.
        const qsizetype next = file.indexOf("\r\n" + key.key.toString().toUtf8() + '=', at);
        // Each search starts at the previous hit, so a key that is absent or stands too early
        // gives -1, and one listed twice in the table gives the same place again. Both fail here.
        QVERIFY2(next > at, qPrintable(key.key.toString()));
        at = next;
    }
}

void TestSettingsStore::positionGuard_data()
{
    QTest::addColumn<QList<FakeScreenInfo::Screen>>("savedOn");
    QTest::addColumn<QList<FakeScreenInfo::Screen>>("loadedOn");
    QTest::addColumn<QPoint>("expected");
    const QList<FakeScreenInfo::Screen> one{primary};
    const QList<FakeScreenInfo::Screen> two{primary, rightOfIt};
    // The height stays 1080 and the origin 0,0, so the width is the one stored number that differs
    // from the single primary screen.
    const QList<FakeScreenInfo::Screen> smaller{{QRect(0, 0, 1280, 1080), QRect(0, 0, 1280, 1040)}};
    const QList<FakeScreenInfo::Screen> leftOfIt{primary, {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)}};
    // 2100 lies beyond the 1920 pixels of this screen and is still returned: the guard compares
    // layouts and doesn't ask whether the point is visible.
    QTest::newRow("same layout") << one << one << QPoint(2100, 300);
    QTest::newRow("same two monitors") << two << two << QPoint(2100, 300);
    QTest::newRow("monitor removed") << two << one << QPoint(0, 0);
    QTest::newRow("monitor added") << one << two << QPoint(0, 0);
    QTest::newRow("other width") << one << smaller << QPoint(0, 0);
    // Both layouts have two monitors and a desktop of 3200x1080. Just its left edge differs, 0
    // against -1280, so count and size would not be enough.
    QTest::newRow("second monitor moved left") << two << leftOfIt << QPoint(0, 0);
}

void TestSettingsStore::positionGuard()
{
    QFETCH(QList<FakeScreenInfo::Screen>, savedOn);
    QFETCH(QList<FakeScreenInfo::Screen>, loadedOn);
    QFETCH(QPoint, expected);
    FakeScreenInfo screens(savedOn);
    SettingsStore store(m_dir->path(), screens);
    hv::Settings settings;
    settings.frmTopCheck = 1;
    QVERIFY(store.saveSettings(settings, {}, QPoint(2100, 300)).ok());

    // The layout changes in the object the store was built with, so the store has to look at the
    // screens again on loading.
    screens.setScreens(loadedOn);
    const hv::LoadedSettings loaded = store.loadSettings();
    QCOMPARE(loaded.storedPosition, expected);
    QCOMPARE(loaded.settings.frmTopCheck, 1); // settings survive a new layout
}

void TestSettingsStore::saveWindowPosRewritesOnlyPos()
{
    const FakeScreenInfo screens;
    SettingsStore store(m_dir->path(), screens);
    const QString path = store.filePath(hv::settingsFileName);
    // The section order, the lower-case key names and the unknown key all differ from what a full
    // save writes, so a file rebuilt from scratch would not match below.
    writeBytes(path, "[data]\r\nfrmTopCheck=1\r\nunknown=kept as is\r\n[pos]\r\nleft=5\r\ntop=6\r\n");

    QVERIFY(store.saveWindowPos(QPoint(40, 50)));
    // Existing keys are found regardless of case and replaced in their place, with the store's own
    // spelling. The layout keys were absent and are added after them, so their order differs from
    // that of a new file.
    QCOMPARE(readBytes(path), QByteArray("[data]\r\nfrmTopCheck=1\r\nunknown=kept as is\r\n[pos]\r\nLeft=40\r\nTop=50\r\n"
                                         "monitorCount=1\r\ndesktopLeft=0\r\ndesktopTop=0\r\ndesktopWidth=1920\r\n"
                                         "desktopHeight=1080\r\n"));
    QCOMPARE(store.loadSettings().storedPosition, QPoint(40, 50));
}

void TestSettingsStore::hostileValuesAreReadAsTheyAre()
{
    const FakeScreenInfo screens;
    SettingsStore store(m_dir->path(), screens);
    // Section and key names are written in another case and lines end in a bare line feed; the
    // values must be found all the same. The spaces around the last value belong to it.
    writeBytes(store.filePath(hv::settingsFileName),
               "[DATA]\nclipRecCount=zehn\nSLEEPMINUTE=-5\ntransMainCount=\nlangFileName= spaced path \n");
    const hv::Settings s = store.loadSettings().settings;
    QCOMPARE(s.clipRecCount, 10);  // does not parse: default
    QCOMPARE(s.sleepMinute, -5);   // out of range, but taken as it is
    QCOMPARE(s.transMainCount, 255);
    QCOMPARE(s.langFileName, u" spaced path "_s);
}

void TestSettingsStore::failedSaveKeepsPreviousFiles()
{
    const FakeScreenInfo screens;
    SettingsStore store(m_dir->path(), screens);
    hv::RecordLists lists;
    lists.standard = QStringList{u"old standard"_s};
    lists.periodical = QStringList{u"old periodical"_s};
    // This first save has no size limit and leaves the state that the failed one below must not
    // damage.
    QVERIFY(store.saveSettings(hv::Settings(), lists, QPoint(10, 20)).ok());
    const QString settingsPath = store.filePath(hv::settingsFileName);
    const QByteArray settingsBefore = readBytes(settingsPath);
    const QByteArray periodicalBefore = readBytes(store.filePath(u"s001Peri.dat"));

    hv::Settings changed = nonDefaultSettings();
    hv::RecordLists bigger;
    bigger.standard = QStringList{u"short"_s};
    // 200 records of 42 characters are far beyond 512 bytes, while the single short standard
    // record fits.
    bigger.periodical = QStringList(200, u"a long periodical record that will not fit"_s);
    hv::SaveResult result;
    {
        // The limit is confined to this block, so that the checks afterwards run without it.
        const FileSizeLimit limit(512); // the settings file and the periodical list need more
        result = store.saveSettings(changed, bigger, QPoint(99, 99));
    }
    QVERIFY(!result.ok());
    // False although the standard list did get through: the flag stands for all lists together.
    QVERIFY(!result.listsSaved);
    QVERIFY(!result.settingsSaved);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(readBytes(settingsPath), settingsBefore);
    QCOMPARE(readBytes(store.filePath(u"s001Peri.dat")), periodicalBefore);
    // The standard list fitted and was written; the guard skipped the lists after the failed one.
    QCOMPARE(store.loadSettings().lists.standard, QStringList{u"short"_s});
    // The settings file and the two lists ever written; no temporary files left.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 3);
    // The position is kept in the settings file, which was not replaced, so it is the one from the
    // first save and not 99,99.
    QCOMPARE(store.loadSettings().storedPosition, QPoint(10, 20));
}

// Creates a QCoreApplication and no GUI application, which is enough because the screens are fake.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"

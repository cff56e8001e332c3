/*
 * Tests the way from a language file to the texts the clock shows. LanguageLoader picks a file
 * from the settings, the program's folder and the system language, writes the chosen path back
 * into the settings and reads a LanguageTable, in which whatever the file does not give keeps its
 * default. On top of the table, filled puts values into placeholders and messageTexts gathers a
 * message from keys sharing a stem. The tests write their own small files into temporary folders,
 * so they do not depend on an installed clock.
 */
#include "../common/filebytes.h"
#include "clock/core/window/displayscale.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/language/languagemessage.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "common/inidocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using hv::LanguageLoader;
using hv::LanguageTable;

namespace {

// The keys a stem names are found while the program compiles.
static_assert(hv::MessageKeys(u"langOptAllTimerNotView", u"22").line2->index()
              == hv::LanguageKey(u"langOptAllTimerNotView22").index());
// A stem without a key ending in C is allowed and simply has no caption; the run-time tests below
// rely on this stem for that case.
static_assert(!hv::MessageKeys(u"langMainSettingsNotSave").caption);

// A file that gives every key of the messages below a text of its own, so that no default can
// pass for it.
LanguageTable messageLanguage()
{
    // Each value is its own key in angle brackets, so a wrong lookup shows in the result which key
    // was used instead.
    QByteArray file = "[main]\r\n";
    for (const char *key : {"langMainCountdownNotUseC", "langMainCountdownNotUse1", "langMainCountdownNotUse2",
                            "langMainCountdownNotUse3", "langMainSettingsNotSave1", "langMainSettingsNotSave3"})
        file += key + QByteArray("=<") + key + ">\r\n";
    // A key counts only in its own section, so the langOpt keys need this header; under main they
    // would be passed over.
    file += "[opt]\r\n";
    // This stem has two second lines, 21 and 22, so a caller has to say which one it wants.
    for (const char *key : {"langOptAllTimerNotViewC", "langOptAllTimerNotView1", "langOptAllTimerNotView21",
                            "langOptAllTimerNotView22", "langOptAllTimerNotView3"})
        file += key + QByteArray("=<") + key + ">\r\n";
    return LanguageTable::read(hv::IniDocument::parse(file));
}

} // namespace

class TestLanguageTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFileGivesDefaultsAndSavesItsPath_data();
    void missingFileGivesDefaultsAndSavesItsPath();
    void configuredFileOrEnglishFallback_data();
    void configuredFileOrEnglishFallback();
    void shippedFileIsFound_data();
    void shippedFileIsFound();
    void partialFileKeepsDefaults();
    void eachLoadReplacesTheWholeTable();
    void scaledFontHeight_data();
    void scaledFontHeight();
    void keysNamedAtRunTime();
    void placeholdersFilledInOnePass_data();
    void placeholdersFilledInOnePass();
    void messagesFromTheirKeys_data();
    void messagesFromTheirKeys();
    void messageLinesOneUnderAnother();
};

void TestLanguageTable::missingFileGivesDefaultsAndSavesItsPath_data()
{
    QTest::addColumn<QString>("configured");
    QTest::newRow("empty name") << QString();
    QTest::newRow("file gone") << u"/nonexistent/lang_hv_german.str"_s;
    // The path exists but is no file, and it has to end the same way as one that is gone.
    QTest::newRow("a folder") << QDir::tempPath();
}

void TestLanguageTable::missingFileGivesDefaultsAndSavesItsPath()
{
    QFETCH(QString, configured);
    // The program folder (without any language file) is not the data folder.
    QTemporaryDir programDir;
    QTemporaryDir dataDir;
    QVERIFY(programDir.isValid() && dataDir.isValid());
    const hv::FakeScreenInfo screens;
    // The start settings go through a real save and load, so the loader sees the name as it comes
    // back from disk.
    hv::SettingsStore store(dataDir.path(), screens);
    hv::Settings start;
    start.langFileName = configured;
    QVERIFY(store.saveSettings(start, {}, QPoint()).ok());

    hv::LoadedSettings loaded = store.loadSettings();
    // The loader changes the settings object it is given. That is why the checks below look at
    // loaded.settings, and why that object has to outlive the loader's use.
    LanguageLoader loader(loaded.settings, programDir.path());
    const LanguageTable table = loader.load();

    const QString english = programDir.path() + u"/lang_hv_english.str"_s;
    // No such file exists in the program folder. The path is written back all the same, while the
    // table consists of defaults alone.
    QCOMPARE(loaded.settings.langFileName, english);
    QCOMPARE(table, LanguageTable());
    QCOMPARE(table.text(u"langPopupTop2"), u"* Top"_s);
    QCOMPARE(table.text(u"langPopupClipNone"), u"[none]"_s);
    QCOMPARE(table.text(u"langPopupRestart"), u"Restart"_s);
    // Not every default is a text: this one is empty, so an empty result does not mean that the
    // key is unknown.
    QCOMPARE(table.text(u"langMainCountdownNotUse1"), QString());
    QCOMPARE(table.font1(), (hv::LanguageFont{QString(), -11}));
    QCOMPARE(table.font2(), (hv::LanguageFont{QString(), -11}));

    // The path written back goes out with the settings.
    QVERIFY(store.saveSettings(loaded.settings, {}, QPoint()).ok());
    QCOMPARE(store.loadSettings().settings.langFileName, english);
}

void TestLanguageTable::configuredFileOrEnglishFallback_data()
{
    QTest::addColumn<bool>("configuredExists");
    QTest::addColumn<QString>("expectedExit");
    QTest::newRow("configured file") << true << u"Beenden"_s;
    QTest::newRow("English beside the program") << false << u"Quit"_s;
}

void TestLanguageTable::configuredFileOrEnglishFallback()
{
    QFETCH(bool, configuredExists);
    QFETCH(QString, expectedExit);
    QTemporaryDir programDir;
    QTemporaryDir elsewhere;
    QVERIFY(programDir.isValid() && elsewhere.isValid());
    // The English file is there in both rows. The first row therefore shows that the configured
    // file is preferred, not merely that it is the only one.
    writeBytes(QDir(programDir.path()).filePath(u"lang_hv_english.str"_s), "[all]\r\nlangPopupExit=Quit\r\n");
    const QString configured = QDir(elsewhere.path()).filePath(u"deutsch.str"_s);
    if (configuredExists)
        writeBytes(configured, "[all]\r\nlangPopupExit=Beenden\r\n");

    hv::Settings settings;
    settings.langFileName = configured;
    LanguageLoader loader(settings, programDir.path());
    // The load has to come before the check of langFileName, since it is the load that replaces
    // the name.
    QCOMPARE(loader.load().text(u"langPopupExit"), expectedExit);
    QCOMPARE(settings.langFileName,
             configuredExists ? configured : QDir(programDir.path()).filePath(u"lang_hv_english.str"_s));
}

void TestLanguageTable::shippedFileIsFound_data()
{
    QTest::addColumn<QString>("langFileName");
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<QStringList>("shipped"); // files under the temporary root
    QTest::addColumn<QString>("found");

    const QStringList both{u"bin/lang_hv_english.str"_s, u"bin/lang_hv_japanese.str"_s};
    const QStringList installed{u"share/horvane/lang_hv_english.str"_s, u"share/horvane/lang_hv_japanese.str"_s};
    // German has no file among those shipped, so English is taken.
    QTest::newRow("first start, English system") << QString() << int(QLocale::German) << both
                                                 << u"bin/lang_hv_english.str"_s;
    QTest::newRow("first start, Japanese system") << QString() << int(QLocale::Japanese) << both
                                                  << u"bin/lang_hv_japanese.str"_s;
    // Nothing lies in bin here, so the search goes on to share/horvane next to bin.
    QTest::newRow("installed beside bin") << QString() << int(QLocale::Japanese) << installed
                                          << u"share/horvane/lang_hv_japanese.str"_s;
    QTest::newRow("beside the program first") << QString() << int(QLocale::English) << (both + installed)
                                              << u"bin/lang_hv_english.str"_s;
    // The system language matters only when no name is set. A name whose file is gone leads to
    // English, even on a Japanese system with a Japanese file at hand.
    QTest::newRow("a named file gone: English") << u"/gone/lang_hv_japanese.str"_s << int(QLocale::Japanese)
                                                << installed << u"share/horvane/lang_hv_english.str"_s;
    // With nothing to find, the result is still a full path: the place beside the program where
    // the English file would be.
    QTest::newRow("nothing shipped: the program's folder") << QString() << int(QLocale::English) << QStringList()
                                                           << u"bin/lang_hv_english.str"_s;
}

// The name written back is the file found: beside the program, else in the share folder of an
// install; a first start follows the system's language.
void TestLanguageTable::shippedFileIsFound()
{
    QFETCH(QString, langFileName);
    QFETCH(int, systemLanguage);
    QFETCH(QStringList, shipped);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // The program folder is made for every row, also for those that put no file into it.
    QVERIFY(dir.mkpath(u"bin"_s));
    for (const QString &file : shipped) {
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(file)).path()));
        // The content plays no part: this test only resolves the path and never reads a table.
        writeBytes(dir.filePath(file), "[ALL]\r\n");
    }
    hv::Settings settings;
    settings.langFileName = langFileName;
    LanguageLoader loader(settings, dir.filePath(u"bin"_s), QLocale::Language(systemLanguage));
    // resolvePath alone already updates the settings, without a load. The share path also has to
    // come back in plain form, with no detour through bin, to equal the expected one.
    QCOMPARE(loader.resolvePath(), dir.filePath(found));
    QCOMPARE(settings.langFileName, dir.filePath(found));
}

void TestLanguageTable::partialFileKeepsDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(u"partial.str"_s);
    // One file collects the odd forms a reader has to cope with: a byte order mark, section and
    // key names in capitals, line ends of LF and of CR alone, spaces around a value, a number that
    // is none, an empty value and a key in the wrong section.
    writeBytes(path, "\xEF\xBB\xBF[ALL]\n"
                     "LANGPOPUPEXIT=Quit\n"
                     "langFontName1= Spaced Face \n"
                     "langFontHeight1=big\n"
                     "langFontHeight2=-14\n"
                     "langTimerSetHour=\n"
                     "[main]\n"
                     "langPopupStop=Halt\n"
                     "langMainCountdownNotUse1=\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\x88\n"
                     "[opt]\r"
                     "langOptAllTimerFormat00=00-Nothing=at all\r");
    const LanguageTable table = LanguageTable::load(path);

    QCOMPARE(table.text(u"langPopupExit"), u"Quit"_s);                  // names match without case
    QCOMPARE(table.font1(), (hv::LanguageFont{u" Spaced Face "_s, -11})); // not a number: default
    QCOMPARE(table.font2().height, -14);
    // A key that is present but empty gives an empty text; the default is only for keys that are
    // absent.
    QCOMPARE(table.text(u"langTimerSetHour"), QString());
    QCOMPARE(table.text(u"langPopupStop"), u"Stop"_s); // in the wrong section
    QCOMPARE(table.text(u"langMainCountdownNotUse1"), u"カウント"_s);
    // Only the first equals sign separates key and value, so the second one stays in the text. The
    // line also shows that a CR alone ends a section header.
    QCOMPARE(table.text(u"langOptAllTimerFormat00"), u"00-Nothing=at all"_s);
    QCOMPARE(table.text(u"langPopupClip"), u"Clipboard"_s); // absent
}

void TestLanguageTable::eachLoadReplacesTheWholeTable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = QDir(dir.path()).filePath(u"first.str"_s);
    const QString dropped = QDir(dir.path()).filePath(u"picture.STR"_s);
    writeBytes(first, "[all]\r\nlangPopupExit=Quit\r\nlangFontHeight1=-20\r\n");
    // Not a language file at all: it still becomes the language file.
    writeBytes(dropped, QByteArray("BM\x00\x01\x02\xff\xfe=\r\n[all", 15));

    hv::Settings settings;
    LanguageLoader loader(settings, dir.path());
    LanguageTable table = loader.load(first);
    QCOMPARE(table.text(u"langPopupExit"), u"Quit"_s);
    QCOMPARE(table.font1().height, -20);

    table = loader.load(dropped);
    QCOMPARE(settings.langFileName, dropped);
    // Nothing of the first file may shine through: Quit and -20 are gone, and the table equals a
    // fresh one.
    QCOMPARE(table, LanguageTable());
}

void TestLanguageTable::scaledFontHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("expected");
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Fractions are cut off towards zero, not rounded: -16.5 becomes -16, and further down -22.75
    // becomes -22 and 15.75 becomes 15.
    QTest::newRow("-11 at 150 %") << -11 << 1.5 << -16;
    QTest::newRow("-11 at 100 %") << -11 << 1.0 << -11;
    QTest::newRow("-12 at 125 %") << -12 << 1.25 << -15;
    QTest::newRow("-13 at 175 %") << -13 << 1.75 << -22;
    QTest::newRow("positive 9 at 175 %") << 9 << 1.75 << 15;
    QTest::newRow("-9 at 0.9") << -9 << 0.9 << -8;
    QTest::newRow("zero") << 0 << 2.0 << 0;
    // The product does not fit into an int, so the result stops at the limit instead of
    // overflowing.
    QTest::newRow("hostile low") << least << 1.5 << least;
    QTest::newRow("hostile high") << most << 2.0 << most;
}

void TestLanguageTable::scaledFontHeight()
{
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(int, expected);
    QCOMPARE(hv::scaledByDisplay(height, scale), expected);
}

void TestLanguageTable::keysNamedAtRunTime()
{
    // find looks a name up while the program runs, ignoring case, and gives nothing for an unknown
    // one. For a known name it has to reach the same index as the key built from the literal.
    const std::optional<hv::LanguageKey> exit = hv::LanguageKey::find(u"LANGPOPUPEXIT");
    QVERIFY(exit);
    QCOMPARE(exit->index(), hv::LanguageKey(u"langPopupExit").index());
    QVERIFY(!hv::LanguageKey::find(u"langPopupExit2"));
    QVERIFY(!hv::LanguageKey::find(u"move_caption")); // a "ctrls" key is not in the table
}

void TestLanguageTable::placeholdersFilledInOnePass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << u"%1 has %2 of %3"_s << u"Time has 7 of 9"_s;
    // A translation may need the values in another order, so the number decides which value goes
    // in, not the position.
    QTest::newRow("another order") << u"\u300c%1\u300d\u306e%3\u4e2d%2"_s << u"\u300cTime\u300d\u306e9\u4e2d7"_s;
    QTest::newRow("repeated, some left out") << u"%1/%1"_s << u"Time/Time"_s;
    QTest::newRow("none at all") << u"No place"_s << u"No place"_s;
    // There are three values, so %4 has none; %0 and a percent sign alone are no placeholders
    // either. All of them stay as written.
    QTest::newRow("beyond the values") << u"%4 %0 %"_s << u"%4 %0 %"_s;
    // The first percent sign is plain text and stays; the second one belongs to %2, which becomes
    // 7.
    QTest::newRow("a percent before one") << u"100%%2"_s << u"100%7"_s;
}

void TestLanguageTable::placeholdersFilledInOnePass()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(u"pattern.str"_s);
    // The pattern takes the normal way through a file, written as UTF-8 so that the Japanese row
    // survives.
    writeBytes(path, "[opt]\r\nlangOptAllTimerNotSave21=" + text.toUtf8() + "\r\n");
    const LanguageTable table = LanguageTable::load(path);
    // A value that holds a placeholder is not filled in again.
    QCOMPARE(table.filled(u"langOptAllTimerNotSave21", {u"Time", u"7", u"9"}), expected);
    // The values are placeholders themselves: %1 becomes %2 and %2 becomes %1. Filling in one
    // after the other would replace them again. The expected text is made from the first one by
    // swapping Time, 7 and 9 for the new values; this works because none of the replacements
    // contains a text that is replaced later.
    QCOMPARE(table.filled(u"langOptAllTimerNotSave21", {u"%2", u"%1", u"%3"}),
             QString(expected).replace(u"Time"_s, u"%2"_s).replace(u'7', u"%1"_s).replace(u'9', u"%3"_s));
}

void TestLanguageTable::messagesFromTheirKeys_data()
{
    QTest::addColumn<hv::MessageTexts>("texts");
    QTest::addColumn<hv::MessageTexts>("expected");
    // The messages are already built here, while the rows are made; the test function itself only
    // compares them.
    const LanguageTable language = messageLanguage();
    QTest::newRow("caption and three lines") << hv::messageTexts(language, u"langMainCountdownNotUse")
                                             << hv::MessageTexts{u"<langMainCountdownNotUseC>"_s,
                                                                 u"<langMainCountdownNotUse1>"_s,
                                                                 u"<langMainCountdownNotUse2>"_s,
                                                                 u"<langMainCountdownNotUse3>"_s};
    QTest::newRow("second line from another key")
        << hv::messageTexts(language, {u"langOptAllTimerNotView", u"22"})
        << hv::MessageTexts{u"<langOptAllTimerNotViewC>"_s, u"<langOptAllTimerNotView1>"_s,
                            u"<langOptAllTimerNotView22>"_s, u"<langOptAllTimerNotView3>"_s};
    // The third argument is used as the second line itself and is not looked up as a key.
    QTest::newRow("second line made at run time")
        << hv::messageTexts(language, u"langOptAllTimerNotView", u"cell 3"_s)
        << hv::MessageTexts{u"<langOptAllTimerNotViewC>"_s, u"<langOptAllTimerNotView1>"_s, u"cell 3"_s,
                            u"<langOptAllTimerNotView3>"_s};
    // A stem without caption and second line keys: those stay empty.
    QTest::newRow("only lines 1 and 3") << hv::messageTexts(language, u"langMainSettingsNotSave")
                                        << hv::MessageTexts{QString(), u"<langMainSettingsNotSave1>"_s, QString(),
                                                            u"<langMainSettingsNotSave3>"_s};
}

void TestLanguageTable::messagesFromTheirKeys()
{
    QFETCH(hv::MessageTexts, texts);
    QFETCH(hv::MessageTexts, expected);
    QCOMPARE(texts, expected);
}

void TestLanguageTable::messageLinesOneUnderAnother()
{
    const hv::MessageTexts texts = hv::messageTexts(messageLanguage(), u"langMainSettingsNotSave", u"disk full"_s);
    // The lines are joined by line feeds, with none after the last. The text given at run time
    // fills the second line, for which this stem has no key.
    QCOMPARE(hv::messageLines(texts), u"<langMainSettingsNotSave1>\ndisk full\n<langMainSettingsNotSave3>"_s);
}

QTEST_GUILESS_MAIN(TestLanguageTable)
#include "tst_languagetable.moc"

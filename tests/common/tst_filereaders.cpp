// Every reader of the clock, the skin file and the archive, given a path that is not a regular
// file or is over its limit: it falls back as it does for a missing or damaged file, at once.
#include "archive/format/archiveextract.h"
#include "archive/format/archivereader.h"
#include "archive/format/archivewriter.h"
#include "clock/core/settings/columnwidths.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/skinsummary.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "common/inidocument.h"
#include "skin/file/skinloader.h"
#include "specialfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One entry of the reader table: where the special file goes, how large it may be and how to judge
// the outcome. The entry hides how a reader is called, so one test body serves them all.
struct Reader
{
    const char *name;
    // Readers that are given only the folder look for this name themselves, so the special file
    // has to be made under it.
    QString fileName;
    // The over-limit file is made one byte longer than this, the first size that has to be
    // refused.
    qint64 limit;
    // Reads path (inside dir) and tells whether the result is the documented fallback.
    std::function<bool(const QString &path, const QDir &dir)> fallsBack;
};

// The file is still what it was: nothing replaced it with a written one.
bool untouched(const QString &path, const QFileInfo &before)
{
    const QFileInfo after(path);
    return after.isSymLink() == before.isSymLink() && after.isFile() == before.isFile()
        && after.isDir() == before.isDir() && (!before.isFile() || after.size() == before.size());
}

// Builds the table anew on each call. A test row stores only an index into it, so the order must
// be the same in each call.
std::vector<Reader> readers()
{
    // Static because the checks run after this function has returned and use it without capturing
    // it.
    static const hv::FakeScreenInfo screens;
    return {
        {"list file", u"s001Stan.dat"_s, hv::lineFileMaxBytes,
         [](const QString &path, const QDir &dir) {
             const QFileInfo before(path);
             hv::SettingsStore store(dir.path(), screens);
             hv::LoadedSettings loaded = store.loadSettings();
             // An exit with the list still empty leaves the file as it is.
             const bool saved = store.saveSettings(loaded.settings, loaded.lists, QPoint()).ok();
             return loaded.lists.standard.isEmpty() && saved && untouched(path, before);
         }},
        {"settings file", u"s003All.dat"_s, hv::iniFileMaxBytes,
         [](const QString &, const QDir &dir) {
             // Only the folder is passed on; settings equal to a default-built object show that
             // nothing was taken from the file.
             return hv::SettingsStore(dir.path(), screens).loadSettings().settings == hv::Settings();
         }},
        {"language file", u"lang.str"_s, hv::iniFileMaxBytes,
         [](const QString &path, const QDir &dir) {
             // The fallback is measured, not written out: none.str is not in the folder, so its
             // table is what a missing file gives.
             const hv::LanguageTable missing = hv::LanguageTable::load(dir.filePath(u"none.str"_s));
             return hv::LanguageTable::load(path).text(u"langPopupTop2") == missing.text(u"langPopupTop2");
         }},
        {"column widths", hv::columnWidthsFileName.toString(), hv::iniFileMaxBytes,
         [](const QString &, const QDir &dir) {
             hv::ColumnWidths defaults;
             // The defaults come from the caller, so an unreadable file has to hand back this very
             // set, 33 included.
             defaults.standard.fill(33);
             return hv::readColumnWidths(dir.path(), 1, defaults) == defaults;
         }},
        {"skin file", u"s.hm1"_s, hv::skinFileMaxBytes,
         [](const QString &path, const QDir &) {
             // A load object still has to come back here, carrying the fault and a reason; an
             // empty optional fails the row.
             const std::optional<hv::SkinLoad> load = hv::loadSkinFile(path);
             return load && load->fault == hv::SkinLoadFault::Unreadable && !load->reason.isEmpty();
         }},
        {"skin chooser preview", u"s.hm1"_s, hv::skinFileMaxBytes,
         [](const QString &path, const QDir &) { return !hv::readSkinPreview(path); }},
        {"skin chooser summary", u"s.hm1"_s, hv::skinFileMaxBytes,
         [](const QString &path, const QDir &) {
             return hv::skinSummary(path, u"v"_s, u"c"_s).label3 == u"3. "_s;
         }},
        {"archive header", u"a.hvm"_s, hv::archiveMaxBytes,
         [](const QString &path, const QDir &) {
             return hv::checkArchiveHeader(path).status == hv::ArchiveHeaderCheck::Status::Unreadable;
         }},
        {"archive extraction", u"a.hvm"_s, hv::archiveMaxBytes,
         [](const QString &path, const QDir &dir) {
             // Nothing makes this folder beforehand. The check holds whether extraction never
             // created it or left it empty.
             const QString out = dir.filePath(u"out"_s);
             return hv::extractArchive(path, out, "u", {}) == hv::ArchiveResult::ExtractFailed
                 && QDir(out).isEmpty();
         }},
        {"skin to pack", u"s.hm1"_s, hv::skinFileMaxBytes,
         [](const QString &path, const QDir &) {
             return hv::buildArchive({path}, u"p"_s, u"l"_s).result == hv::ArchiveResult::PackFailed;
         }},
    };
}

} // namespace

class TestFileReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fallBackOnSpecialFiles_data();
    void fallBackOnSpecialFiles();
};

// Crosses the 10 readers with the 5 kinds of file, which gives 50 rows with names such as "skin
// file, folder".
void TestFileReaders::fallBackOnSpecialFiles_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("kind");
    const std::vector<Reader> all = readers();
    for (size_t r = 0; r < all.size(); ++r) {
        for (const auto &[name, kind] : specialfiles::kinds)
            QTest::addRow("%s, %s", all[r].name, name) << int(r) << int(kind);
    }
}

void TestFileReaders::fallBackOnSpecialFiles()
{
    QFETCH(int, reader);
    QFETCH(int, kind);
    const Reader r = readers()[size_t(reader)];
    // Each row has a folder of its own, so nothing a reader leaves behind reaches the next row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = specialfiles::make(QDir(dir.path()), r.fileName, specialfiles::Kind(kind), r.limit);
    // An empty path means the special file could not be made; without this stop a reader would be
    // judged on no file at all.
    QVERIFY(!path.isEmpty());

    // The peak never falls during a process, so the difference is what this reader added above the
    // highest size so far. It has to stay below 50 << 20, or 52428800 bytes.
    const qint64 before = specialfiles::peakMemory();
    // A reader that opens the pipe and waits for a writer would hang here, as nothing ever writes
    // to it.
    QVERIFY(r.fallsBack(path, QDir(dir.path())));
    QVERIFY2(specialfiles::peakMemory() - before < specialfiles::memoryAllowance,
             qPrintable(u"peak grew by %1 bytes"_s.arg(specialfiles::peakMemory() - before)));
}

QTEST_GUILESS_MAIN(TestFileReaders)
#include "tst_filereaders.moc"

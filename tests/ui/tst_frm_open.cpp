/*
 * Drives the file chooser dialog through its child widgets and compares what it lists, previews,
 * plays and hands back. A fixture builds a small temporary folder, describes it in a
 * FileChooserOpening and constructs Tfrm_open on that, together with a fake player that records
 * its calls. Tests then change the current row, activate folders, type, or press OK or Cancel, and
 * read the outcome from the widgets, from chosen() and from the recorded calls. The widgets are
 * looked up by object name, so renaming one in the dialog breaks the tests here. One test goes
 * through fileChooserOpening() to check how settings become an opening, and the last one goes
 * through the modal runFileChooser().
 */
#include "../common/filebytes.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/ui/options/tfrm_open.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using hv::FileChooserOpening;
using hv::Tfrm_open;

namespace {

// Descriptions and patterns alternate between bars, so this string holds two filters. The box
// shows the descriptions only, and each pattern decides which files are listed.
const QString launcherFilter = u"All File (*.*)|*.*|Exe File (*.exe)|*.exe"_s;
// The pattern is in lower case on purpose of the listing test, where BROKEN.HM1 has to match it as
// well.
const QString skinFilter = u"Horvane skin file (*.hm1)|*.hm1"_s;
// The fixture paints its skin in this colour, and the preview test looks for the same value in the
// middle of the picture.
const QRgb skinColour = qRgb(200, 30, 40);

// Rows come in display order, so comparing the result with an expected list checks the sorting as
// well as the content.
QStringList texts(const QListWidget &list)
{
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown.append(list.item(i)->text());
    return shown;
}

// A folder with a skin (a wide red background), a damaged skin, a sound, a program, a file
// without a dot and a subfolder; the chooser opens on it.
struct ChooserFixture
{
    // The names mix upper and lower case so that sorting and filtering can be checked for both.
    // The contents are only as real as the tests need: clock.hm1 is a complete skin, the others
    // are a few bytes.
    ChooserFixture()
    {
        const QDir root(dir.path());
        // The skin is twice as wide as it is high; the preview test relies on this to find empty
        // bands above and below the picture.
        writeBytes(root.filePath(u"clock.hm1"_s),
                   skinfile_fixture::stored(skinfile_fixture::colouredSkin(skinColour, QSize(120, 60))));
        writeBytes(root.filePath(u"BROKEN.HM1"_s), "not a skin");
        writeBytes(root.filePath(u"bell.wav"_s), "RIFF");
        writeBytes(root.filePath(u"tool.exe"_s), "MZ");
        writeBytes(root.filePath(u"README"_s), "text");
        root.mkdir(u"sub"_s);
        writeBytes(root.filePath(u"sub/inner.str"_s), "[all]");
    }

    // Leaves fileMCI and fileSkin at the defaults of FileChooserOpening. Tests that depend on one
    // state set it themselves, and runFileChooserIsModal expects both defaults to come back as 1.
    FileChooserOpening opening(const QString &filter = launcherFilter) const
    {
        FileChooserOpening o;
        o.filter = filter;
        o.startFolder = dir.path();
        // 11 x 1.5 is 16.5, and the dialog is expected to use 16 pixels.
        o.font = {QString(), -11};
        o.displayScale = 1.5;
        // No file of this name is created, so the captions fall back to their built-in defaults.
        o.captions = hv::loadControlCaptions(path(u"no language.str"_s), hv::CaptionForm::Open, 1.5);
        // Two folders play the part of drives. The second lies inside the first, so a path in sub
        // belongs to both and the tests can see which one the box prefers.
        o.drives = {dir.path(), path(u"sub"_s)};
        return o;
    }

    // Opening again destroys the previous dialog, but only after the new one has been built.
    // References and widget pointers taken from the old dialog must not be used after that.
    Tfrm_open &open(const FileChooserOpening &o)
    {
        dialog = std::make_unique<Tfrm_open>(o, player);
        return *dialog;
    }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    // Returns null when no child has both this name and this type. open() must have been called
    // first, because the lookup goes through the current dialog.
    template<typename T>
    T *control(const QString &name) const
    {
        return dialog->findChild<T *>(name);
    }
    QListWidget *files() const { return control<QListWidget>(u"open_file"_s); }

    // Makes the row current without a mouse event; the dialog reacts to that just as to a click,
    // filling the name edit, playing or previewing. A failed check leaves this helper only, and
    // the calling test runs on.
    void select(const QString &name) const
    {
        const QList<QListWidgetItem *> found = files()->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        files()->setCurrentItem(found.first());
    }

    // Members are destroyed in reverse order, so the dialog goes first, while the player it was
    // given and the folder it shows still exist. Keep dialog last.
    QTemporaryDir dir;
    hv::FakeMediaPlayer player;
    std::unique_ptr<Tfrm_open> dialog;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row. Each test makes its own folder, player and
// dialog, so no state passes from one to the next.
class TestFrmOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAsTheOpeningSays();
    void openingFromTheSettings();
    void filterBoxListsMatchingFiles_data();
    void filterBoxListsMatchingFiles();
    void foldersAndDrives();
    void returnInTheFolderListEntersTheFolder_data();
    void returnInTheFolderListEntersTheFolder();
    void driveBoxAndPathFollowTheFolder_data();
    void driveBoxAndPathFollowTheFolder();
    void rootShownWhenReached();
    void clickPlaysThroughThePlayer_data();
    void clickPlaysThroughThePlayer();
    void clickPreviewsASkin_data();
    void clickPreviewsASkin();
    void okDeliversTheFile_data();
    void okDeliversTheFile();
    void cancelDeliversNothing_data();
    void cancelDeliversNothing();
    void runFileChooserIsModal();
};

// The two check boxes get different values, so a dialog that swapped fileMCI and fileSkin would
// fail. Looking up each control by type also pins which widget class stands behind each name.
void TestFrmOpen::opensAsTheOpeningSays()
{
    ChooserFixture f;
    FileChooserOpening o = f.opening();
    o.fileMCI = 0;
    o.fileSkin = 1;
    // QWidget keeps the opacity in steps of 1/255, so step 128 can be read back without loss and
    // compared directly.
    o.opacity = 128 / 255.0;
    o.stayOnTop = true;
    Tfrm_open &dialog = f.open(o);

    QCOMPARE(dialog.objectName(), u"frm_open"_s);
    QVERIFY(dialog.isModal());
    for (const QString &name : {u"open_drive"_s, u"open_filter"_s})
        QVERIFY2(f.control<QComboBox>(name), qPrintable(name));
    for (const QString &name : {u"open_folder"_s, u"open_file"_s})
        QVERIFY2(f.control<QListWidget>(name), qPrintable(name));
    QVERIFY(f.control<QLineEdit>(u"open_edtFile"_s));
    QVERIFY(f.control<QLabel>(u"open_preview"_s));

    // Captions at their defaults: no language file.
    QCOMPARE(dialog.windowTitle(), u"Open"_s);
    QCOMPARE(f.control<QPushButton>(u"open_btnOk"_s)->text(), u"OK"_s);
    QCOMPARE(f.control<QPushButton>(u"open_btnCan"_s)->text(), u"Cancel"_s);
    // This box has no built-in caption, unlike OK and Cancel; its text comes from a language file
    // only.
    QCOMPARE(f.control<QCheckBox>(u"open_mci"_s)->text(), QString());
    QVERIFY(!f.control<QCheckBox>(u"open_mci"_s)->isChecked());
    QVERIFY(f.control<QCheckBox>(u"open_skin"_s)->isChecked());
    QCOMPARE(dialog.windowOpacity(), 128 / 255.0);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The dialog reports an absolute path, so the expected side is brought to the same form.
    QCOMPARE(dialog.folder(), QDir(f.dir.path()).absolutePath());

    // Font 1 of -11 at 1.5 is 16 pixels high: folder rows 20, file rows 18.
    QCOMPARE(dialog.font().pixelSize(), 16);
    QCOMPARE(f.control<QListWidget>(u"open_folder"_s)->sizeHintForRow(0), 20);
    QCOMPARE(f.files()->sizeHintForRow(0), 18);
}

// Checks both halves of the way from settings to dialog: first the fields that
// fileChooserOpening() fills in, then the captions a dialog built from them shows.
void TestFrmOpen::openingFromTheSettings()
{
    QTemporaryDir dir;
    const QString language = QDir(dir.path()).filePath(u"lang.str"_s);
    // Only two captions are given. The OK button has no key here, which lets the end of the test
    // check that a missing key keeps its default while its neighbours are translated.
    writeBytes(language, "[ctrls]\r\nopen_caption=Choose\r\nopen_mci=Play\r\n");
    hv::Settings settings;
    settings.langFileName = language;
    settings.fileMCI = 0;
    settings.fileSkin = 1;
    settings.transOpenCheck = 1;
    // Expected as 128 / 255, about 0.5. Had the message dialog's count below been read instead,
    // the opacity would be 16 / 255, about 0.06.
    settings.transOpenCount = 128;
    settings.transMsgCount = 16; // another dialog's
    settings.frmTopCheck = 1;
    hv::LanguageLoader loader(settings, dir.path());

    const FileChooserOpening o =
        hv::fileChooserOpening(settings, hv::LanguageTable(), loader, 1.0, skinFilter, dir.path());
    QCOMPARE(o.filter, skinFilter);
    QCOMPARE(o.startFolder, dir.path());
    QCOMPARE(o.fileMCI, 0);
    QCOMPARE(o.fileSkin, 1);
    QCOMPARE(o.opacity, 128 / 255.0);
    QVERIFY(o.stayOnTop);
    QCOMPARE(o.captions.title, u"Choose"_s);

    // Declared before the dialog so that it outlives it.
    hv::FakeMediaPlayer player;
    const Tfrm_open dialog(o, player);
    QCOMPARE(dialog.windowTitle(), u"Choose"_s);
    QCOMPARE(dialog.findChild<QCheckBox *>(u"open_mci"_s)->text(), u"Play"_s);
    QCOMPARE(dialog.findChild<QPushButton *>(u"open_btnOk"_s)->text(), u"OK"_s);
}

// The choice column is the index the box is set to, and listed holds the file rows expected after
// that, in order. The order ignores case: bell.wav stands before BROKEN.HM1, although capitals
// come first by character code.
void TestFrmOpen::filterBoxListsMatchingFiles_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("listed");

    const QStringList launcher{u"All File (*.*)"_s, u"Exe File (*.exe)"_s};
    // Taken literally, *.* would need a dot in the name; here it has to let README through.
    QTest::newRow("all files, also without a dot")
        << launcherFilter << 0 << launcher
        << QStringList{u"bell.wav"_s, u"BROKEN.HM1"_s, u"clock.hm1"_s, u"README"_s, u"tool.exe"_s};
    QTest::newRow("second filter") << launcherFilter << 1 << launcher << QStringList{u"tool.exe"_s};
    QTest::newRow("skins in either case") << skinFilter << 0 << QStringList{u"Horvane skin file (*.hm1)"_s}
                                          << QStringList{u"BROKEN.HM1"_s, u"clock.hm1"_s};
    QTest::newRow("nothing matches") << u"Str file (*.str)|*.str"_s << 0 << QStringList{u"Str file (*.str)"_s}
                                     << QStringList{};
    // With no filter the box stays empty, where a QComboBox has index -1, and every file is
    // listed.
    QTest::newRow("no filter string") << QString() << -1 << QStringList{}
                                      << QStringList{u"bell.wav"_s, u"BROKEN.HM1"_s, u"clock.hm1"_s, u"README"_s,
                                                     u"tool.exe"_s};
}

void TestFrmOpen::filterBoxListsMatchingFiles()
{
    QFETCH(QString, filter);
    QFETCH(int, choice);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, listed);

    ChooserFixture f;
    // The returned reference is not needed, as the fixture keeps the dialog alive and control()
    // finds its widgets.
    f.open(f.opening(filter));
    auto *box = f.control<QComboBox>(u"open_filter"_s);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    QCOMPARE(shown, descriptions);
    // Setting the index a box already has emits no change signal. The rows with choice 0 therefore
    // check the list as it was filled on opening, and the row with choice 1 checks the refilling.
    box->setCurrentIndex(choice);
    QCOMPARE(texts(*f.files()), listed);
}

// Follows one dialog through entering a folder, going back, choosing an unreadable drive and
// choosing a good one. A second dialog then checks the drive picked for a start folder.
void TestFrmOpen::foldersAndDrives()
{
    ChooserFixture f;
    FileChooserOpening o = f.opening();
    // The second entry is never created and serves as the drive that cannot be read. It still
    // takes a place in the box, which puts sub at index 2.
    o.drives = {f.dir.path(), f.path(u"missing"_s), f.path(u"sub"_s)};
    Tfrm_open &dialog = f.open(o);
    auto *folders = f.control<QListWidget>(u"open_folder"_s);
    auto *drive = f.control<QComboBox>(u"open_drive"_s);
    QCOMPARE(texts(*folders), (QStringList{u".."_s, u"sub"_s}));
    QCOMPARE(drive->currentIndex(), 0);

    // Into a folder and back up; the file name edit starts empty in each.
    f.select(u"tool.exe"_s);
    // Row 0 is .. and row 1 is sub, as compared above. Entering refills the list, so a row is
    // fetched afresh for each step instead of being kept.
    Q_EMIT folders->itemActivated(folders->item(1));
    QCOMPARE(dialog.folder(), f.path(u"sub"_s));
    QCOMPARE(texts(*f.files()), QStringList{u"inner.str"_s});
    // Selecting tool.exe had put its name here. Left standing, it would be a name from the
    // previous folder.
    QVERIFY(f.control<QLineEdit>(u"open_edtFile"_s)->text().isEmpty());
    Q_EMIT folders->itemActivated(folders->item(0));
    QCOMPARE(dialog.folder(), QDir(f.dir.path()).absolutePath());

    // A drive that cannot be read changes nothing, not even the box; a good one is taken.
    drive->setCurrentIndex(1);
    // The box itself had already moved to index 1, so the dialog has to set it back to 0.
    QCOMPARE(drive->currentIndex(), 0);
    QCOMPARE(dialog.folder(), QDir(f.dir.path()).absolutePath());
    QCOMPARE(texts(*folders), (QStringList{u".."_s, u"sub"_s}));
    // Unlike the attempt before, this folder exists, so the folder and the file list both follow.
    drive->setCurrentIndex(2);
    QCOMPARE(dialog.folder(), f.path(u"sub"_s));
    QCOMPARE(texts(*f.files()), QStringList{u"inner.str"_s});

    // A start folder inside a drive selects that drive.
    o.startFolder = f.path(u"sub"_s);
    // Replaces the first dialog, so the dialog, folders and drive variables above are dead from
    // here on; the next line looks the box up again. The first entry contains sub too, but index 2
    // is the closer match.
    f.open(o);
    QCOMPARE(f.control<QComboBox>(u"open_drive"_s)->currentIndex(), 2);
}

void TestFrmOpen::returnInTheFolderListEntersTheFolder_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("row");    // the folder list's current row
    QTest::addColumn<QString>("folder"); // relative to the temporary folder
    QTest::newRow("Return into a folder") << Qt::Key_Return << u"sub"_s << u"sub"_s;
    QTest::newRow("keypad Enter into a folder") << Qt::Key_Enter << u"sub"_s << u"sub"_s;
    QTest::newRow("Return on ..") << Qt::Key_Return << u".."_s << u".."_s;
}

// The file selected beforehand makes a wrong outcome visible: if the key reached the OK button,
// the dialog would close and deliver tool.exe.
void TestFrmOpen::returnInTheFolderListEntersTheFolder()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, row);
    QFETCH(QString, folder);

    ChooserFixture f;
    Tfrm_open &dialog = f.open(f.opening());
    // The window has to be on screen before the folder list can take the keyboard focus.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A file typed or selected before: the default button would take it.
    f.select(u"tool.exe"_s);
    auto *folders = f.control<QListWidget>(u"open_folder"_s);
    folders->setFocus();
    folders->setCurrentItem(folders->findItems(row, Qt::MatchExactly).value(0));

    // A QDialog answers Return and Enter by clicking its default button, unless the key is dealt
    // with before it gets there. Both keys must therefore be used up by the folder list.
    QTest::keyClick(folders, key);

    // The chooser stays open in the folder, with nothing chosen.
    QVERIFY(dialog.isVisible());
    // Joining gives a path such as /tmp/x/.. for the .. row; cleanPath turns it into /tmp, the
    // form the dialog reports.
    QCOMPARE(dialog.folder(), QDir::cleanPath(QDir(f.dir.path()).absoluteFilePath(folder)));
    QVERIFY(!dialog.chosen().path);
}

// Drive 0 is the temporary folder and drive 1 is its subfolder sub. In sub both would fit and the
// inner one is expected; above the temporary folder neither fits and the box shows no entry.
void TestFrmOpen::driveBoxAndPathFollowTheFolder_data()
{
    QTest::addColumn<QStringList>("entered"); // folder rows entered in turn
    QTest::addColumn<QString>("folder");      // relative to the temporary folder
    QTest::addColumn<int>("drive");           // -1: no drive holds the folder

    QTest::newRow("start") << QStringList{} << u"."_s << 0;
    QTest::newRow("into a folder that is a drive") << QStringList{u"sub"_s} << u"sub"_s << 1;
    QTest::newRow("back up") << QStringList{u"sub"_s, u".."_s} << u"."_s << 0;
    QTest::newRow("above every drive") << QStringList{u".."_s} << u".."_s << -1;
}

void TestFrmOpen::driveBoxAndPathFollowTheFolder()
{
    QFETCH(QStringList, entered);
    QFETCH(QString, folder);
    QFETCH(int, drive);

    ChooserFixture f;
    Tfrm_open &dialog = f.open(f.opening());
    auto *folders = f.control<QListWidget>(u"open_folder"_s);
    // Each step refills the folder list, so the next row is searched by name only after the
    // previous one was entered.
    for (const QString &name : entered)
        Q_EMIT folders->itemActivated(folders->findItems(name, Qt::MatchExactly).value(0));

    const QString expected = QDir::cleanPath(QDir(f.dir.path()).absoluteFilePath(folder));
    QCOMPARE(dialog.folder(), expected);
    QCOMPARE(f.control<QComboBox>(u"open_drive"_s)->currentIndex(), drive);
    const auto *path = f.control<QLineEdit>(u"open_edtFolder"_s);
    QVERIFY(path);
    // The edit shows the path with the platform's own separators, while folder() keeps forward
    // slashes.
    QCOMPARE(path->text(), QDir::toNativeSeparators(expected));
}

void TestFrmOpen::rootShownWhenReached()
{
    // The real drives, from the home folder: going up to the root shows the root's drive and path.
    if (!hv::chooserDrives().contains(QDir::rootPath()))
        QSKIP("the root is no mounted volume here");
    ChooserFixture f;
    FileChooserOpening o = f.opening();
    // An empty drive list and an empty start folder make the chooser fall back to the real drives
    // and the home folder.
    o.drives.clear();
    o.startFolder.clear();
    Tfrm_open &dialog = f.open(o);
    auto *folders = f.control<QListWidget>(u"open_folder"_s);
    // The root has no .. row, which ends the loop: /home/x goes to /home, then to /. The count is
    // tested first because a list without rows has no item 0 to ask.
    while (folders->count() > 0 && folders->item(0)->text() == u".."_s)
        Q_EMIT folders->itemActivated(folders->item(0));

    QCOMPARE(dialog.folder(), QDir::rootPath());
    auto *drives = f.control<QComboBox>(u"open_drive"_s);
    // The path is compared through the entry's data, so the test does not depend on how the box
    // words a drive.
    QCOMPARE(drives->currentData().toString(), QDir::rootPath());
    const auto *path = f.control<QLineEdit>(u"open_edtFolder"_s);
    QVERIFY(path);
    QCOMPARE(path->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

// The player's calls are split in two: those expected right after the click, and those that Cancel
// adds. A file that could not be opened needs no close, and one that opened but would not play is
// closed at once, so in both cases Cancel adds nothing.
void TestFrmOpen::clickPlaysThroughThePlayer_data()
{
    QTest::addColumn<bool>("mci");
    QTest::addColumn<bool>("failOpen");
    QTest::addColumn<bool>("failPlay");
    QTest::addColumn<QStringList>("onClick");
    QTest::addColumn<QStringList>("onCancel");

    // The folder's path is not known until the test runs, so the place for it is filled in there.
    const QString open = u"open %1"_s;
    QTest::newRow("plays") << true << false << false << QStringList{open, u"play"_s} << QStringList{u"close"_s};
    QTest::newRow("off") << false << false << false << QStringList{} << QStringList{};
    QTest::newRow("cannot open") << true << true << false << QStringList{open} << QStringList{};
    QTest::newRow("cannot play") << true << false << true << QStringList{open, u"play"_s, u"close"_s}
                                 << QStringList{};
}

void TestFrmOpen::clickPlaysThroughThePlayer()
{
    QFETCH(bool, mci);
    QFETCH(bool, failOpen);
    QFETCH(bool, failPlay);
    QFETCH(QStringList, onClick);
    QFETCH(QStringList, onCancel);

    ChooserFixture f;
    f.player.failOpen = failOpen;
    f.player.failPlay = failPlay;
    FileChooserOpening o = f.opening();
    o.fileMCI = mci ? 1 : 0;
    Tfrm_open &dialog = f.open(o);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A real click on the row.
    QListWidgetItem *bell = f.files()->findItems(u"bell.wav"_s, Qt::MatchExactly).value(0);
    QVERIFY(bell);
    // The row's rectangle is in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(f.files()->viewport(), Qt::LeftButton, {}, f.files()->visualItemRect(bell).center());
    QCOMPARE(f.control<QLineEdit>(u"open_edtFile"_s)->text(), u"bell.wav"_s);
    // The row with playing switched off expects no calls, and an empty list has no first entry to
    // fill in.
    if (!onClick.isEmpty())
        onClick[0] = onClick[0].arg(f.path(u"bell.wav"_s));
    // The whole sequence is compared. A click also makes the row current, so a dialog that acted
    // on both events would show a second open here.
    QCOMPARE(f.player.calls, onClick);

    f.control<QPushButton>(u"open_btnCan"_s)->click();
    QCOMPARE(f.player.calls, onClick + onCancel);
    QVERIFY(f.player.fileName().isEmpty());
}

void TestFrmOpen::clickPreviewsASkin_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("skin");
    QTest::addColumn<bool>("shown");

    QTest::newRow("skin on") << u"clock.hm1"_s << true << true;
    QTest::newRow("skin off") << u"clock.hm1"_s << false << false;
    QTest::newRow("damaged skin") << u"BROKEN.HM1"_s << true << false;
    QTest::newRow("not a skin") << u"tool.exe"_s << true << false;
}

// Checks first that a shown preview disappears when a file without one is selected, then the row's
// own case. The box is switched on for the first part and set to the row's value before the
// second.
void TestFrmOpen::clickPreviewsASkin()
{
    QFETCH(QString, file);
    QFETCH(bool, skin);
    QFETCH(bool, shown);

    ChooserFixture f;
    FileChooserOpening o = f.opening();
    // Playing is off so that the last check can demand that previewing leaves the player
    // untouched.
    o.fileMCI = 0;
    o.fileSkin = skin ? 1 : 0;
    f.open(o);
    auto *preview = f.control<QLabel>(u"open_preview"_s);

    // A preview goes with the next click.
    f.control<QCheckBox>(u"open_skin"_s)->setChecked(true);
    f.select(u"clock.hm1"_s);
    QVERIFY(!preview->pixmap().isNull());
    f.select(u"README"_s);
    QVERIFY(preview->pixmap().isNull());

    f.control<QCheckBox>(u"open_skin"_s)->setChecked(skin);
    f.select(file);

    const QImage image = preview->pixmap().toImage();
    // A damaged skin, a file of another kind and a switched-off box all end the same way, with an
    // empty pixmap and no message.
    QCOMPARE(!image.isNull(), shown);
    if (shown) {
        // 120 x 60 is wider than the panel: full width, centred top to bottom.
        QCOMPARE(image.size(), preview->contentsRect().size());
        // The bands around the picture are expected in the label's own background colour, so it is
        // read from the palette instead of being fixed here.
        const QRgb panel = preview->palette().color(preview->backgroundRole()).rgb();
        QCOMPARE(image.pixel(image.width() / 2, image.height() / 2), skinColour);
        // At full width a 120 x 60 skin is half as high as it is wide, so both left corners lie in
        // the bands above and below it.
        QCOMPARE(image.pixel(0, 0), panel);
        QCOMPARE(image.pixel(0, image.height() - 1), panel);
    }
    QVERIFY(f.player.calls.isEmpty());
}

// Typed text wins over a selected file, may contain a path relative to the shown folder, and
// delivers nothing unless it names an existing file. A folder does not count as one.
void TestFrmOpen::okDeliversTheFile_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed"); // after the selection; empty: not typed
    QTest::addColumn<QString>("delivered"); // in the temporary folder; empty: nothing

    QTest::newRow("selected file") << u"tool.exe"_s << QString() << u"tool.exe"_s;
    QTest::newRow("nothing selected") << QString() << QString() << QString();
    QTest::newRow("typed name") << QString() << u"README"_s << u"README"_s;
    QTest::newRow("typed path into a subfolder") << u"tool.exe"_s << u"sub/inner.str"_s << u"sub/inner.str"_s;
    QTest::newRow("typed name of no file") << u"tool.exe"_s << u"nothing.txt"_s << QString();
    QTest::newRow("typed name of a folder") << QString() << u"sub"_s << QString();
}

void TestFrmOpen::okDeliversTheFile()
{
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QString, delivered);

    ChooserFixture f;
    FileChooserOpening o = f.opening();
    o.fileMCI = 1;
    o.fileSkin = 0;
    Tfrm_open &dialog = f.open(o);
    if (!selected.isEmpty())
        f.select(selected);
    if (!typed.isEmpty())
        f.control<QLineEdit>(u"open_edtFile"_s)->setText(typed);
    f.control<QPushButton>(u"open_btnOk"_s)->click();

    // OK accepts the dialog even when there is nothing to deliver; callers have to look at the
    // path, not at the result code.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const hv::FileChooserResult result = dialog.chosen();
    QCOMPARE(result.path, delivered.isEmpty() ? std::optional<QString>() : std::optional(f.path(delivered)));
    QCOMPARE(result.fileMCI, 1);
    QCOMPARE(result.fileSkin, 0);
    // A selected file was playing; OK lets it go.
    QVERIFY(f.player.fileName().isEmpty());
    // Only selecting starts the player. A name that was merely typed leaves no calls at all, so
    // there is no close at the end.
    QCOMPARE(f.player.calls.endsWith(u"close"_s), !selected.isEmpty());
}

void TestFrmOpen::cancelDeliversNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Cancel and Escape drop the file but still return the state of the two boxes, so a caller can
// keep them whatever the user chose.
void TestFrmOpen::cancelDeliversNothing()
{
    QFETCH(bool, escape);

    ChooserFixture f;
    Tfrm_open &dialog = f.open(f.opening());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    f.select(u"bell.wav"_s);
    // Shows that the file really is open in the player; otherwise the checks for its release at
    // the end would prove nothing.
    QCOMPARE(f.player.fileName(), f.path(u"bell.wav"_s));
    // The boxes come back as the user left them.
    f.control<QCheckBox>(u"open_mci"_s)->setChecked(false);
    if (escape)
        QTest::keyClick(f.files(), Qt::Key_Escape);
    else
        f.control<QPushButton>(u"open_btnCan"_s)->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const hv::FileChooserResult result = dialog.chosen();
    QVERIFY(!result.path);
    // The box unticked above comes back as 0, while the untouched one still has its default of 1.
    QCOMPARE(result.fileMCI, 0);
    QCOMPARE(result.fileSkin, 1);
    QVERIFY(f.player.fileName().isEmpty());
    QCOMPARE(f.player.calls.last(), u"close"_s);
}

void TestFrmOpen::runFileChooserIsModal()
{
    ChooserFixture f;
    // runFileChooser() does not return until the dialog closes, so the user's part is queued
    // beforehand. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        // Finds the chooser only if it runs modally. The fixture's own dialog is never opened in
        // this test, so it cannot be mistaken for it.
        auto *chooser = qobject_cast<Tfrm_open *>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        auto *files = chooser->findChild<QListWidget *>(u"open_file"_s);
        files->setCurrentItem(files->findItems(u"README"_s, Qt::MatchExactly).value(0));
        // In the file list, unlike the folder list, Return takes the current file and closes the
        // chooser, which lets the call below return.
        QTest::keyClick(files, Qt::Key_Return);
    });
    const hv::FileChooserResult result = hv::runFileChooser(f.opening(), f.player, nullptr);
    QCOMPARE(result.path, std::optional(f.path(u"README"_s)));
    QCOMPARE(result.fileMCI, 1);
    QCOMPARE(result.fileSkin, 1);
}

// The generated main() creates the QApplication that the widgets need before the first test runs.
QTEST_MAIN(TestFrmOpen)
#include "tst_frm_open.moc"

/*
 * Drives the options dialog of a real main window and checks what OK, Cancel and the dialog's
 * buttons do to the session, the window and the files in the data folder. A test first writes the
 * files it needs, then builds the window, because settings and lists are read at its start. It
 * then hands withOptions() a function that works the dialog by control name and closes it; the
 * results are checked once the dialog has gone, or inside that function where the open dialog
 * matters. The folder is new for each test, while the fake platform is shared by them.
 */
#include "../common/filebytes.h"
#include "clock/ui/options/tfrm_open.h"
#include "clock/ui/options/tfrm_opt.h"
#include "clock/ui/options/timerinputpanel.h"
#include "clock/ui/options/timerpagewidget.h"
#include "clock/ui/tfrm_main.h"
#include "clock/ui/tfrm_msg.h"
#include "clock/platform/fake/fakeclockplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

// Opens the options dialog from the window and works it while it is shown.
void withOptions(Tfrm_main &window, const std::function<void(Tfrm_opt &)> &work)
{
    // Set from inside the dialog's event loop. Without it, a dialog that never opened would skip
    // the checks in work and the test would still pass.
    bool reached = false;
    // The timer has to be queued before openOptions(), which does not return until the dialog
    // closes; its event loop then runs this function. Capturing locals by reference works because
    // they outlive that call.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<Tfrm_opt *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        reached = true;
        // The work must end by closing the dialog through accept(), reject() or a button, or
        // openOptions() goes on waiting.
        work(*dialog);
    });
    window.openOptions();
    QVERIFY(reached);
}

// Looks a control up by object name and widget type, at whatever depth it sits in the dialog. A
// reference cannot report a missing control, so a wrong name or type ends the whole test program
// through qFatal() with the name in the message.
template<typename Widget>
Widget &control(const Tfrm_opt &dialog, const QString &name)
{
    auto *widget = dialog.findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return *widget;
}

// Adds the launcher entry https://example.org and takes the dialog's result.
void addLauncherEntry(Tfrm_opt &dialog)
{
    control<QLineEdit>(dialog, u"laun_edtFile"_s).setText(u"https://example.org"_s);
    control<QAbstractButton>(dialog, u"laun_btnAdd"_s).click();
    dialog.accept();
}

// Adds a standard record that runs "true" at 09:05:05 and takes the dialog's result.
void addCommandRecord(Tfrm_opt &dialog)
{
    auto *page = dialog.findChild<TimerPageWidget *>(u"tab_tmr"_s);
    // The reset panel fills the fields that are not set below, so the record differs from a fresh
    // one only in time, message, action and parameter. okHandsTheEngineItsNewLists() relies on the
    // exact line this produces.
    TimerPanel panel = resetPanel(TimerPageKind::Standard, QDate(2021, 3, 7));
    panel.hour = 9;
    panel.minute = 5;
    panel.second = 5;
    panel.message = false;
    panel.action = u"41"_s;
    panel.parameter = u"true"_s;
    // The values go to the page first, since the Add button takes the record from what the page
    // shows. The record reaches the window's own lists only with accept().
    page->panel().setValues(panel);
    control<QAbstractButton>(dialog, u"tmr_btnAdd"_s).click();
    dialog.accept();
}

} // namespace

class TestFrmMainOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cancelLeavesTheSettingsFile();
    void languageReloadsOnlyWhenThePathChanged();
    void unreadableSkinGivesTheBuiltInSkin();
    void okCompactsTheClipboardHistory();
    void deleteThatLeavesFilesIsTold();
    void columnWidthsNotSavedAreWarned();
    void okTakesTheLauncherList();
    void skinHandedOverDuringTheDialogWins();
    void skinHandedOverDuringTheDialogWins_data();
    void versionMessageClosesWhenTheDialogIsActivated();
    void autostartEntryGoesWhereTheDesktopLooks();
    void zoomChoiceResizesTheWindow();
    void bottomTickedLetsTopGo();
    void skinChooserOpensInTheShippedSkins();
    void testPlaybackStopsAtTheNoticesOk();
    void okHandsTheEngineItsNewLists();
    void foreignListsKeepTheirBytes();
    void listNotSavedIsTold();

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    // Replaced in init(). Dropping the old object deletes its folder, so no settings or list file
    // passes from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not renewed by init(): the fake time, the recorded calls and the failures carry over between
    // tests. A test that counts something here must first clear it or know that it starts empty.
    FakeClockPlatform m_fakes;
};

void TestFrmMainOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // An OK must never touch the desktop session of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"config"_s)));
}

void TestFrmMainOptions::cancelLeavesTheSettingsFile()
{
    writeBytes(path(u"s003All.dat"_s), "; mine\r\n[data]\r\nsoundTillSecond=45\r\nfrmTopCheck=0\r\n");
    // Read before the window exists, so the comparison also catches a start that rewrites the
    // file.
    const QByteArray before = readBytes(path(u"s003All.dat"_s));
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    const Settings settings = window.session().settings();
    withOptions(window, [](Tfrm_opt &dialog) {
        // Two edits are left pending, so that Cancel has something to discard.
        control<QLineEdit>(dialog, u"cus_edtSound"_s).setText(u"99"_s);
        control<QAbstractButton>(dialog, u"cus_chkSave"_s).setChecked(true);
        control<QAbstractButton>(dialog, u"opt_btnCancel"_s).click();
    });
    // Raw bytes are compared, so a rewrite with the same values but without the comment line or in
    // another order would fail too.
    QCOMPARE(readBytes(path(u"s003All.dat"_s)), before);
    QCOMPARE(window.session().settings(), settings);
}

void TestFrmMainOptions::languageReloadsOnlyWhenThePathChanged()
{
    const QString first = path(u"first.str"_s);
    const QString second = path(u"second.str"_s);
    // The texts "Leave", "Changed" and "Quit" differ from the default "Exit", so the text found
    // later tells which file was read, and when.
    writeBytes(first, "[all]\r\nlangPopupExit=Leave\r\n");
    writeBytes(second, "[all]\r\nlangPopupExit=Quit\r\n");
    writeBytes(path(u"s003All.dat"_s), "[data]\r\nlangFileName=" + first.toUtf8() + "\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    QCOMPARE(window.session().language().text(u"langPopupExit"), u"Leave"_s);

    // The file changes behind the clock's back: an OK with the same path reads nothing.
    writeBytes(first, "[all]\r\nlangPopupExit=Changed\r\n");
    withOptions(window, [](Tfrm_opt &dialog) { dialog.accept(); });
    // "Changed" here would mean that OK had read the file again although its path was the same.
    QCOMPARE(window.session().language().text(u"langPopupExit"), u"Leave"_s);

    withOptions(window, [&](Tfrm_opt &dialog) {
        control<QLineEdit>(dialog, u"lang_edtFile"_s).setText(second);
        dialog.accept();
    });
    QCOMPARE(window.session().settings().langFileName, second);
    QCOMPARE(window.session().language().text(u"langPopupExit"), u"Quit"_s);
    // OK saved the settings with the new path.
    QVERIFY(readBytes(path(u"s003All.dat"_s)).contains(second.toUtf8()));
}

void TestFrmMainOptions::unreadableSkinGivesTheBuiltInSkin()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    // With no settings file the window starts in the built-in skin, so this size is the reference
    // for the fallback below.
    const QSize builtIn = window.size();
    const QString damaged = path(u"damaged.hm1"_s);
    writeBytes(damaged, "not a skin");
    withOptions(window, [&](Tfrm_opt &dialog) {
        control<QLineEdit>(dialog, u"skin_edtMain"_s).setText(damaged);
        dialog.accept();
    });
    // The path is emptied as well as the skin replaced. A start with an unreadable file behaves
    // differently and keeps the path in the settings.
    QCOMPARE(window.session().settings().skinFileMain, QString());
    QCOMPARE(window.size(), builtIn);
}

void TestFrmMainOptions::okCompactsTheClipboardHistory()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    // Copied from oldest to newest; the ranking puts the newest first, so a limit of 2 must keep D
    // and C, in that order.
    for (const QString &text : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        m_fakes.clipboard.copy(text);
    // The limit of 10 is above the four copies. This shows that they were recorded, so the later
    // loss of A and B comes from OK.
    QCOMPARE(window.session().clipboardHistory().history().textsByRank(10).size(), size_t(4));
    withOptions(window, [](Tfrm_opt &dialog) {
        control<QLineEdit>(dialog, u"clip_edtRecCount"_s).setText(u"2"_s);
        dialog.accept();
    });
    QCOMPARE(window.session().settings().clipRecCount, 2);
    const std::vector<QString> kept = window.session().clipboardHistory().history().textsByRank(10);
    QCOMPARE(kept, (std::vector<QString>{u"D"_s, u"C"_s}));
}

void TestFrmMainOptions::deleteThatLeavesFilesIsTold()
{
    // The test brings its own wording, so the expected message does not hang on the default texts.
    // The second and third lines are joined to the file names and the folder with a space, giving
    // "Files: txt0002.dat".
    writeBytes(path(u"lang.str"_s), "[main]\r\nlangMainClipNotDelete1=Left behind.\r\nlangMainClipNotDelete2=Files:\r\n"
                                   "langMainClipNotDelete3=Folder:\r\nlangMainClipNotDeleteC=History\r\n");
    writeBytes(path(u"s003All.dat"_s), "[data]\r\nlangFileName=" + path(u"lang.str"_s).toUtf8() + "\r\n");
    writeBytes(path(u"txt0001.dat"_s), "one\r\n");
    writeBytes(path(u"txt0003.dat"_s), "three\r\n");
    writeBytes(path(u"bmp0004.dat"_s), "not even a picture");
    // A folder with a file in it: no file removal takes it, whoever runs the test.
    QVERIFY(QDir(m_dir->path()).mkpath(u"txt0002.dat/inside"_s));
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    // Only txt0001.dat and txt0003.dat count as texts; the folder named txt0002.dat is passed over
    // at loading, yet the delete still tries it.
    QCOMPARE(window.session().clipboardHistory().history().texts().used(), 2);

    withOptions(window, [&](Tfrm_opt &dialog) {
        // The delete acts at the click and does not wait for OK, so the reject() below does not
        // bring the history back.
        control<QAbstractButton>(dialog, u"clip_btnDel"_s).click();
        QVERIFY(window.messageWindow().isVisible());
        QCOMPARE(window.messageWindow().texts(),
                 (MessageTexts{u"History"_s, u"Left behind."_s, u"Files: txt0002.dat"_s,
                               u"Folder: "_s + QDir::toNativeSeparators(m_dir->path())}));
        dialog.reject();
    });
    // The other files went all the same.
    QCOMPARE(window.session().clipboardHistory().history().texts().used(), 0);
    // AllEntries lists folders as well as files, so the folder that stayed is seen. The bmp file
    // is gone although it held no picture.
    QCOMPARE(QDir(m_dir->path()).entryList({u"txt*.dat"_s, u"bmp*.dat"_s}, QDir::AllEntries), QStringList{u"txt0002.dat"_s});
}

void TestFrmMainOptions::columnWidthsNotSavedAreWarned()
{
    // With listColumn 0 OK removes the widths file; a folder in its place stays.
    QVERIFY(QDir(m_dir->path()).mkpath(u"s001List.dat/inside"_s));
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    // Has to be announced before the warning comes. Qt Test then swallows it, and fails the test
    // if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"s001List\\.dat could not be saved"_s));
    withOptions(window, [](Tfrm_opt &dialog) { dialog.accept(); });
    // No settings file existed before, so finding one shows that the failure with the widths did
    // not stop OK from saving the rest.
    QVERIFY(readBytes(path(u"s003All.dat"_s)).contains("[data]"));
}

// A later start hands a skin over while the dialog is open: the dialog's OK or Cancel must not
// put its own skin back over it.
// Before the user has unpacked or chosen any skin, the chooser shows the skins that came with the
// programs, found through the desktop's data folders as an install puts them.
void TestFrmMainOptions::skinChooserOpensInTheShippedSkins()
{
    const QString shipped = path(u"share/horvane/skins"_s);
    QVERIFY(QDir().mkpath(shipped));
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // HOME and XDG_DATA_HOME point to folders that are never created, which leaves the shipped
    // folder under XDG_DATA_DIRS as the one to be found. They must be set before the window looks
    // for skins.
    qputenv("HOME", QFile::encodeName(path(u"home"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(u"data"_s)));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path(u"share"_s)));
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    QString opened;
    withOptions(window, [&](Tfrm_opt &dialog) {
        // The click below blocks in the chooser's own event loop, so the function that reads and
        // closes the chooser is queued first. It runs while the options dialog is still open
        // underneath.
        QTimer::singleShot(0, &dialog, [&] {
            if (auto *chooser = qobject_cast<Tfrm_open *>(QApplication::activeModalWidget())) {
                opened = chooser->folder();
                chooser->reject();
            }
        });
        control<QAbstractButton>(dialog, u"skin_inputMain"_s).click();
        dialog.reject();
    });
    // The environment is put back before the comparison, because a failing QCOMPARE leaves the
    // function at once and later tests would inherit the changed folders.
    qputenv("HOME", home);
    qputenv("XDG_DATA_DIRS", dataDirs);
    qunsetenv("XDG_DATA_HOME");
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    QCOMPARE(QDir(opened).canonicalPath(), QDir(shipped).canonicalPath());
}

// Runs once with OK and once with Cancel. The skin handed over is held back while the dialog is
// open and applied after it closes, so it comes last either way. No file is written at that path;
// only the setting is checked.
void TestFrmMainOptions::skinHandedOverDuringTheDialogWins()
{
    QFETCH(bool, ok);
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    const QString handed = path(u"handed.hm1"_s);
    withOptions(window, [&](Tfrm_opt &dialog) {
        window.showHandedSkin(handed);
        QVERIFY(window.session().settings().skinFileMain != handed); // waits for the dialog
        control<QAbstractButton>(dialog, ok ? u"opt_btnOk"_s : u"opt_btnCancel"_s).click();
    });
    QCOMPARE(window.session().settings().skinFileMain, handed);
}

void TestFrmMainOptions::skinHandedOverDuringTheDialogWins_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestFrmMainOptions::okTakesTheLauncherList()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, addLauncherEntry);
    QCOMPARE(window.session().launcher().entries(), QStringList{u"https://example.org"_s});
    // The window is still open here, so the list was written by OK and not at the exit.
    QVERIFY(readBytes(path(u"s001Laun.dat"_s)).contains("https://example.org"));
}

void TestFrmMainOptions::versionMessageClosesWhenTheDialogIsActivated()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, [&](Tfrm_opt &dialog) {
        control<QAbstractButton>(dialog, u"opt_btnVersion"_s).click();
        QVERIFY(window.messageWindow().isVisible());
        QCOMPARE(window.messageWindow().texts().line1, u"Horvane Version5.11"_s);
        QVERIFY2(window.messageWindow().texts().line2.endsWith(u' ' + m_dir->path()),
                 qPrintable(window.messageWindow().texts().line2));
        QVERIFY(window.messageWindow().closeOnActivate());
        // Stands in for the user clicking back into the dialog. The message may close only once
        // events have been handled, so the next check polls for it.
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY(!window.messageWindow().isVisible());
        // The flag goes with the message it was set for; left on, it would also close a later
        // message as soon as another window became active.
        QVERIFY(!window.messageWindow().closeOnActivate());
        dialog.reject();
    });
}

// The entry names this program and lies in XDG_CONFIG_HOME/autostart.
void TestFrmMainOptions::autostartEntryGoesWhereTheDesktopLooks()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, [](Tfrm_opt &dialog) {
        control<QAbstractButton>(dialog, u"cus_chkAutostart"_s).setChecked(true);
        dialog.accept();
    });
    const QByteArray entry = readBytes(path(u"config/autostart/horvane.desktop"_s));
    // The line breaks on both sides make this match the whole Exec line, so a path with something
    // added would fail.
    QVERIFY2(entry.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"), entry.constData());
}

// The custom page shows a stored value that is no zoom as 100 %; OK with another size fits the
// window to it at once.
void TestFrmMainOptions::zoomChoiceResizesTheWindow()
{
    writeBytes(path(u"s003All.dat"_s), "[data]\r\nskinZoom=120\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    // Taken from the loaded skin, so the test holds for whatever size the background has. The
    // stored 120 must leave the window at this unscaled size.
    const QSize skin = window.session().skin().background[0].size();
    QCOMPARE(window.size(), skin);
    withOptions(window, [](Tfrm_opt &dialog) {
        auto &zoom = control<QComboBox>(dialog, u"cus_cmbZoom"_s);
        QCOMPARE(zoom.currentText(), u"100 %"_s);
        zoom.setCurrentIndex(zoom.findText(u"400 %"_s));
        dialog.accept();
    });
    QCOMPARE(window.session().settings().skinZoom, 400);
    // 400 % gives four times the background in both directions.
    QCOMPARE(window.size(), skin * 4);
    QVERIFY(readBytes(path(u"s003All.dat"_s)).contains("\r\nskinZoom=400\r\n"));
    // Opened again to see that the dialog now starts from the new zoom and not from its fallback
    // of 100 %.
    withOptions(window, [](Tfrm_opt &dialog) {
        QCOMPARE(control<QComboBox>(dialog, u"cus_cmbZoom"_s).currentText(), u"400 %"_s);
        dialog.reject();
    });
}

// The custom page has no Top box: Bottom ticked at OK puts the clock below, and Top goes.
void TestFrmMainOptions::bottomTickedLetsTopGo()
{
    writeBytes(path(u"s003All.dat"_s), "[data]\r\nfrmTopCheck=1\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, [](Tfrm_opt &dialog) {
        auto &bottom = control<QAbstractButton>(dialog, u"cus_chkBottom"_s);
        QVERIFY(!bottom.isChecked());
        bottom.setChecked(true);
        dialog.accept();
    });
    QCOMPARE(window.session().settings().frmTopCheck, 0);
    QCOMPARE(window.session().settings().frmBottomCheck, 1);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    const QByteArray saved = readBytes(path(u"s003All.dat"_s));
    // The line breaks around each entry keep a value such as 10 from passing for 1.
    QVERIFY2(saved.contains("\r\nfrmTopCheck=0\r\n") && saved.contains("\r\nfrmBottomCheck=1\r\n"), saved.constData());
}

// The notice of a test playback comes while the modal dialog is open; a click on its OK, sent
// through the window system as the user's would be, stops the sound.
void TestFrmMainOptions::testPlaybackStopsAtTheNoticesOk()
{
    const QString sound = path(u"bell.wav"_s);
    writeBytes(sound, "RIFF");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, [&](Tfrm_opt &dialog) {
        auto *page = dialog.findChild<TimerPageWidget *>(u"tab_tmr"_s);
        TimerPanel panel = resetPanel(TimerPageKind::Standard, QDate(2021, 3, 7));
        panel.action = u"01"_s;
        panel.parameter = sound;
        page->panel().setValues(panel);
        control<QAbstractButton>(dialog, u"tmr_test"_s).click();
        const Tfrm_msg &notice = window.messageWindow();
        QVERIFY(notice.isVisible());
        // The player is a fake that notes the name it was given, so the four bytes in the file
        // need not be playable sound.
        QCOMPARE(m_fakes.alarms.player.fileName(), sound);

        const auto *ok = notice.findChild<QAbstractButton *>(u"msg_btnOk"_s);
        // The click goes to the native window, where a modal dialog can block input; calling
        // click() on the button would pass even if the user could not reach it. The button's
        // geometry serves as window coordinates only while it is a direct child of the notice.
        QTest::mouseClick(notice.windowHandle(), Qt::LeftButton, {}, ok->geometry().center());
        QVERIFY(!notice.isVisible());
        QVERIFY(m_fakes.alarms.player.fileName().isEmpty());
        QCOMPARE(m_fakes.alarms.player.calls.last(), u"close"_s);
        dialog.reject();
    });
}

void TestFrmMainOptions::okHandsTheEngineItsNewLists()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, addCommandRecord);
    // The fields before "true" take 42 characters, so the parameter starts at 43, counted from
    // one. Its length of 4 gives 0004 and puts the message at 43 + 4 = 0047; the message is empty,
    // hence 0000.
    QVERIFY(readBytes(path(u"s001Stan.dat"_s)).startsWith("1111111_0_09_05_05_0_41_01_0004_0047_0000_true"));
    // The clock reads 9:05:02 on a Sunday: the new record fires three seconds on.
    while (m_fakes.alarms.shell.calls.isEmpty() && m_fakes.time.now().time() < QTime(9, 5, 10)) {
        m_fakes.time.advance(100);
        // The tick is called by hand after each 100 ms of fake time, so no real time passes. The
        // bound at 9:05:10 ends the loop if the record never fires.
        window.timer1_Timer();
    }
    QCOMPARE(m_fakes.alarms.shell.calls, QStringList{u"command true"_s});
    QCOMPARE(m_fakes.time.now().time().second(), 5);
}

// Lists carried over in code page 932 or Latin-1 survive an OK that changed nothing and the
// exit byte for byte, unwritten; a record added later is UTF-8 beside the untouched ones.
void TestFrmMainOptions::foreignListsKeepTheirBytes()
{
    // The length fields count characters, not bytes: the first message has 8 bytes in code page
    // 932 but 4 characters, hence 0004.
    const std::pair<QString, QByteArray> lists[] = {
        {u"s001Stan.dat"_s, "1111111_1_09_00_00_0_00_01_0000_0043_0004_\x83\x41\x83\x89\x81\x5B\x83\x80\r\n"},
        {u"s001Peri.dat"_s, "0100000_1_22_00_02_00_0030_00_01_0000_0049_0004_caf\xE9\r\n"},
        {u"s001Laun.dat"_s, "/home/u/latin1-\xE9\xE8.txt\r\n"},
    };
    for (const auto &[name, bytes] : lists)
        writeBytes(path(name), bytes);
    // Ten seconds back, so that a rewrite with the very same bytes would still show in the file
    // time.
    const QDateTime written = QFileInfo(path(lists[0].first)).lastModified().addSecs(-10);
    for (const auto &[name, bytes] : lists) {
        QFile file(path(name));
        // ReadWrite opens the file without emptying it, and the file must be open for its time to
        // be set.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    {
        // The inner block destroys the window before the files are checked, so whatever closing
        // and destruction might write is covered too.
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        withOptions(window, [](Tfrm_opt &dialog) { dialog.accept(); });
        window.close();
    }
    for (const auto &[name, bytes] : lists) {
        QCOMPARE(readBytes(path(name)), bytes);
        QCOMPARE(QFileInfo(path(name)).lastModified(), written);
    }

    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, addCommandRecord);
    const QByteArray standard = readBytes(path(u"s001Stan.dat"_s));
    // The old record must stay in front in its original bytes; converting the whole list to UTF-8
    // when the new one is added would break this.
    QVERIFY(standard.startsWith(lists[0].second));
    QVERIFY(standard.contains("_true\r\n"));
}

// A list whose file cannot be replaced is told like the settings file, and its place is kept.
void TestFrmMainOptions::listNotSavedIsTold()
{
    // A folder under the list's name cannot be replaced by a file, even when the tests run with
    // full rights.
    QVERIFY(QDir(m_dir->path()).mkdir(u"s001Laun.dat"_s));
    m_fakes.notifier.failures.clear();
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    withOptions(window, addLauncherEntry);
    // Exactly one report: the settings and the other lists must still be saved without complaint.
    QCOMPARE(m_fakes.notifier.failures.size(), 1);
    QVERIFY2(m_fakes.notifier.failures.first().contains(u"s001Laun.dat"_s), qPrintable(m_fakes.notifier.failures.first()));
    QVERIFY(QFileInfo(path(u"s001Laun.dat"_s)).isDir());
}

QTEST_MAIN(TestFrmMainOptions)
#include "tst_frm_main_options.moc"

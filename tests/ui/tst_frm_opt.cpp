/*
 * Runs the options dialog against a temporary folder, a generated language file and a fake host
 * that supplies the time and records notices, alarm stops and opened pages. init() rebuilds all of
 * that before each test; a test then adjusts m_settings, m_host or the paths, calls open(), works
 * the controls by name and compares the widgets, the dialog's result or the host's records.
 * Settings are copied into the dialog as it opens, so changes to them must come first, while the
 * host is consulted throughout. Tables with one row per case cover the number limits, the session
 * autostart entry and the search for the guide.
 */
#include "clock/core/settings/ctrlssection.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/optionsforms.h"
#include "clock/core/settings/autostartentry.h"
#include "clock/ui/options/tfrm_opt.h"
#include "common/inidocument.h"
#include "../common/filebytes.h"
#include "../common/guidefolders.h"
#include "fakeoptionshost.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

// The timer pages and their menus are laid into the dialog on their own.
bool onTimerPages(const QString &control)
{
    // A name belongs to those pages if it begins with one of these prefixes; the caption test
    // leaves such names out.
    for (const QString &prefix : {u"tmr_"_s, u"tmp_"_s, u"tms_"_s, u"tmc_"_s, u"opt_pop"_s}) {
        if (control.startsWith(prefix))
            return true;
    }
    return false;
}

// Finds the text a user would see for a control, wherever its kind keeps it. The markers for a
// missing or captionless control match no expected caption, so they turn up in the failure
// message.
QString shownCaption(const QWidget &dialog, const QString &control)
{
    const auto *widget = dialog.findChild<const QWidget *>(control);
    if (!widget)
        return u"<missing>"_s;
    // A tab page is itself a plain widget, and its caption sits on the tab. This is asked before
    // the widget kinds; indexOf() gives -1 for anything that is not a page.
    if (const auto *tabs = dialog.findChild<const QTabWidget *>(u"opt_page"_s); tabs && tabs->indexOf(widget) >= 0)
        return tabs->tabText(tabs->indexOf(widget));
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // Covers push buttons, check boxes and radio buttons alike, as they share this base class.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (const auto *choice = qobject_cast<const QComboBox *>(widget)) // its items are its own
        return choice->toolTip();
    return u"<no caption>"_s;
}

} // namespace

// The members are the dialog's surroundings and are shared by all tests, but init() resets them
// each time. Every dialog is a local variable of its test, so it is gone before the host and the
// language table it was given are replaced.
class TestFrmOpt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void everyControlTakesItsCaption();
    void formTablesFindTheirControls();
    void numberEditsClamp_data();
    void numberEditsClamp();
    void minusTypedKeyByKey();
    void runTimeLinesAndTimePreview();
    void scheduleStartsOnTheClocksDate();
    void colourChangeOffStoresZero();
    void missingFilesShowEmptyEdits();
    void okTakesOverPages();
    void cancelStopsTheAlarm();
    void damagedTimerKeepsTheDialogOpen();
    void versionMessage();
    void autostartBox_data();
    void autostartBox();
    void autostartFailureIsTold();
    void helpOpensTheGuide_data();
    void helpOpensTheGuide();

private:
    std::unique_ptr<Tfrm_opt> open();
    std::unique_ptr<Tfrm_opt> open(const std::array<QStringList, 4> &timerLines);
    // Stops the whole run when the control is missing, so callers can use the pointer without
    // checking it. A wrong widget type counts as missing too.
    template<typename Widget>
    Widget *control(const Tfrm_opt &dialog, const QString &name)
    {
        auto *widget = dialog.findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    // Held by pointer so that init() can put a new, empty folder in place of the last one, which
    // is deleted with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_languagePath;
    // Where the search for the guide begins; only the help test points it elsewhere.
    QString m_programDir;
    LanguageTable m_language;
    FakeOptionsHost m_host;
    Settings m_settings;
};

// Qt Test calls this before each test function and before each row of a table, so nothing written
// or recorded by one case reaches the next.
void TestFrmOpt::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_languagePath = QDir(m_dir->path()).filePath(u"test.str"_s);
    m_programDir = m_dir->path();
    IniDocument ini;
    // Each caption is made from its own key, for example C:opt_caption for opt_caption. A control
    // that took the wrong key's text shows at once which one it was. Keys marked as widths are
    // left out.
    for (const CtrlsKey &key : ctrlsKeys(CaptionForm::Options)) {
        if (!key.width)
            ini.writeString(ctrlsSection, key.key, u"C:"_s + key.key);
    }
    // The texts outside the controls' section, short enough to be recognised in the composed lines
    // that the tests compare.
    const std::pair<QString, QString> texts[] = {
        {u"langOptStartingHvTitle"_s, u"Clock"_s},   {u"langOptStartingHvHour"_s, u"h"_s},
        {u"langOptStartingHvMinute"_s, u"m"_s},      {u"langOptStartingHvSecond"_s, u"s"_s},
        {u"langOptStartingWinTitle"_s, u"System"_s}, {u"langOptStartingWinHour"_s, u"h"_s},
        {u"langOptStartingWinMinute"_s, u"m"_s},     {u"langOptStartingWinSecond"_s, u"s"_s},
        {u"langOptDifferenceTitleNow"_s, u"Now"_s},  {u"langOptDifferenceTitleRev"_s, u"Corrected"_s},
        {u"langOptDifferenceHour"_s, u"h"_s},        {u"langOptDifferenceMinute"_s, u"m"_s},
        {u"langOptDifferenceSecond"_s, u"s"_s},      {u"langOptVersionMsg3"_s, u"Third line"_s},
        {u"langOptVersionMsgC"_s, u"About"_s},       {u"langOptVersionDataFolder"_s, u"Files in"_s},
    };
    for (const auto &[key, value] : texts)
        ini.writeString(u"opt", key, value);
    // Must come before the load below, which reads the file back from disk.
    QVERIFY(ini.save(m_languagePath));
    m_language = LanguageTable::load(m_languagePath);
    m_settings = Settings();
    m_settings.langFileName = m_languagePath;
    m_host = FakeOptionsHost();
    // A folder inside the temporary one keeps the tests away from the real session's autostart
    // entries. It is not created here, so it is missing unless a test makes it.
    m_host.autostartFolder = QDir(m_dir->path()).filePath(u"autostart"_s);
    // The tests look for this path in the Exec line of a written entry; nothing has to exist
    // there.
    m_host.programFile = u"/opt/horvane/bin/hv"_s;
}

// The empty braces become four empty lists, so the dialog opens without timers.
std::unique_ptr<Tfrm_opt> TestFrmOpt::open()
{
    return open({});
}

// The four lists stand for the timer pages. Everything else comes from the members as they are at
// this moment, so a test has to change its settings and paths before calling.
std::unique_ptr<Tfrm_opt> TestFrmOpt::open(const std::array<QStringList, 4> &timerLines)
{
    OptionsOpening opening;
    opening.timerLines = timerLines;
    opening.settings = m_settings;
    opening.launcher = {u"/bin/sh"_s};
    opening.dataDir = m_dir->path();
    opening.languagePath = m_languagePath;
    opening.programDir = m_programDir;
    // With the window size on the next line this gives the position limits: 1920 - 200 = 1720 for
    // the left edge and 1080 - 100 = 980 for the top.
    opening.screen = QSize(1920, 1080);
    opening.clockWindow = QSize(200, 100);
    return std::make_unique<Tfrm_opt>(opening, m_language, m_host);
}

// Takes the list of controls from the caption loader, so a caption added there is checked here
// without changing the test.
void TestFrmOpt::everyControlTakesItsCaption()
{
    const auto dialog = open();
    QCOMPARE(dialog->windowTitle(), u"C:opt_caption"_s);
    const ControlCaptions captions = loadControlCaptions(m_languagePath, CaptionForm::Options, 1.0);
    for (const ControlCaption &caption : captions.controls) {
        if (!onTimerPages(caption.control))
            QCOMPARE(shownCaption(*dialog, caption.control), caption.text);
    }
    // One key captions a label on each of the two time-window rows.
    QCOMPARE(shownCaption(*dialog, u"cus_lblOpenHr2"_s), u"C:cus_lblOpenHr"_s);
}

// A page reads and shows its settings through its table and skips a row whose control it does
// not find: every row's name must be one control of the dialog, of the kind the row works.
void TestFrmOpt::formTablesFindTheirControls()
{
    const auto dialog = open();
    // Faults are gathered and reported together at the end, so one run names every wrong row
    // instead of the first one only.
    QStringList faults;
    auto check = [&](QStringView name, const char *kind) {
        // Asks for all matches, because a name used twice is as much a fault as a missing one. The
        // inherits() check below also accepts derived classes.
        const QList<QWidget *> found = dialog->findChildren<QWidget *>(name.toString());
        if (found.size() != 1)
            faults.append(u"%1: %2 controls"_s.arg(name).arg(found.size()));
        else if (!found.front()->inherits(kind))
            faults.append(u"%1: a %2, not a %3"_s.arg(name, QLatin1String(found.front()->metaObject()->className()),
                                                      QLatin1String(kind)));
    };
    // Walks both tables through the same four kinds of rows. Controls that are merely enabled or
    // disabled along with a row may be of any widget class.
    for (const FormTable *table : {&customPageTable(), &skinColourTable()}) {
        for (const EditRow &row : table->edits) {
            check(row.edit, "QLineEdit");
            check(row.upDown, "QWidget");
        }
        for (const CheckRow &row : table->checks) {
            check(row.check, "QCheckBox");
            for (QStringView name : row.dependents)
                check(name, "QWidget");
        }
        for (const ChoiceRow &row : table->choices) {
            for (QStringView name : row.buttons)
                check(name, "QRadioButton");
            for (QStringView name : row.lastButtonDependents)
                check(name, "QWidget");
        }
        for (const SliderRow &row : table->sliders) {
            check(row.slider, "QAbstractSlider");
            check(row.label, "QLabel");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

// The rows show the limits: sound starts at 1, sleep allows 0, snooze runs from 1 to 60 and hours
// go down to -23. Text that is no number becomes the minimum. The last two rows depend on the
// screen and window sizes set in open().
void TestFrmOpt::numberEditsClamp_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters in sound") << u"cus_edtSound"_s << u"abc"_s << u"1"_s;
    QTest::newRow("0 in sound") << u"cus_edtSound"_s << u"0"_s << u"1"_s;
    QTest::newRow("0 in sleep") << u"cus_edtSleep"_s << u"0"_s << u"0"_s;
    QTest::newRow("0 in snooze") << u"cus_edtSnooze"_s << u"0"_s << u"1"_s;
    QTest::newRow("90 in snooze") << u"cus_edtSnooze"_s << u"90"_s << u"60"_s;
    QTest::newRow("-5 hours") << u"cus_edtTimeHr"_s << u"-5"_s << u"-5"_s;
    QTest::newRow("-30 hours") << u"cus_edtTimeHr"_s << u"-30"_s << u"-23"_s;
    QTest::newRow("left past the screen") << u"cus_edtLeft"_s << u"5000"_s << u"1720"_s;
    QTest::newRow("top past the screen") << u"cus_edtTop"_s << u"5000"_s << u"980"_s;
}

void TestFrmOpt::numberEditsClamp()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const auto dialog = open();
    auto *line = control<QLineEdit>(*dialog, edit);
    // The correction happens while the text is being set; the edit need not lose the focus first.
    line->setText(typed);
    QCOMPARE(line->text(), shown);
}

// While a negative number is being typed, the text is a lone minus for a moment. Were that
// replaced by the minimum at once, the digit would land behind -23 and -5 could never be typed.
void TestFrmOpt::minusTypedKeyByKey()
{
    const auto dialog = open();
    auto *pages = control<QTabWidget>(*dialog, u"opt_page"_s);
    // An edit takes keys only when it is visible, enabled and focused, so its page is brought to
    // the front and the window shown first.
    pages->setCurrentWidget(control<QWidget>(*dialog, u"tab_custom"_s));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    control<QAbstractButton>(*dialog, u"cus_chkTime"_s)->setChecked(true); // enables the edits
    auto *hours = control<QLineEdit>(*dialog, u"cus_edtTimeHr"_s);
    hours->setFocus();
    // With the old value selected, the first key replaces it instead of being added to it.
    hours->selectAll();
    QTest::keyClicks(hours, u"-5"_s);
    QCOMPARE(hours->text(), u"-5"_s);
    // A lone minus left behind is no number: the minimum.
    hours->setText(u"-"_s);
    QCOMPARE(hours->text(), u"-"_s);
    // Stands for leaving the edit, the moment when an unfinished entry has to be settled.
    Q_EMIT hours->editingFinished();
    QCOMPARE(hours->text(), u"-23"_s);
    // Where no negative number is allowed the minus is no number at once.
    auto *sound = control<QLineEdit>(*dialog, u"cus_edtSound"_s);
    sound->setText(u"-"_s);
    QCOMPARE(sound->text(), u"1"_s);
}

// The times come from the fake host, which makes the lines predictable. Hours are not padded,
// minutes and seconds have two digits, and hours run on past a day: the system line shows 25h
// instead of starting again at 1h.
void TestFrmOpt::runTimeLinesAndTimePreview()
{
    const auto dialog = open();
    QCOMPARE(control<QLabel>(*dialog, u"opt_tickHv"_s)->text(), u"Clock 1h 02m 03s"_s);
    QCOMPARE(control<QLabel>(*dialog, u"opt_tickWin"_s)->text(), u"System 25h 01m 01s"_s);

    auto *now = control<QLabel>(*dialog, u"cus_lblTimeNow"_s);
    auto *corrected = control<QLabel>(*dialog, u"cus_lblTimeRev"_s);
    // With the correction switched off, both labels show their titles without a time.
    QCOMPARE(now->text(), u"Now"_s);
    control<QLineEdit>(*dialog, u"cus_edtTimeSd"_s)->setText(u"30"_s);
    control<QAbstractButton>(*dialog, u"cus_chkTime"_s)->setChecked(true); // refreshes at once
    // The host's clock stands at 10:59:45. With 30 seconds added the corrected line must carry
    // into the minutes and the hour, giving 11:00:15.
    QCOMPARE(now->text(), u"Now  10h 59m 45s"_s);
    QCOMPARE(corrected->text(), u"Corrected  11h 00m 15s"_s);

    // The host is read again at the next tick, so the new time takes effect in the dialog that is
    // already open.
    m_host.now = QTime(5, 0, 0);
    control<QLineEdit>(*dialog, u"cus_edtTimeSd"_s)->setText(u"0"_s);
    control<QLineEdit>(*dialog, u"cus_edtTimeHr"_s)->setText(u"-23"_s);
    // Calls the tick directly instead of waiting for the timer. 5 - 23 is -18 hours, which wraps
    // around midnight to 6 o'clock.
    dialog->timer1_Timer();
    QCOMPARE(corrected->text(), u"Corrected  6h 00m 00s"_s);

    control<QAbstractButton>(*dialog, u"cus_chkTime"_s)->setChecked(false);
    QCOMPARE(now->text(), u"Now"_s);
    QCOMPARE(corrected->text(), u"Corrected"_s);
}

// A new schedule starts on the clock's date, not the system's.
void TestFrmOpt::scheduleStartsOnTheClocksDate()
{
    // Has to be set before opening. A date far from today makes sure that the edits cannot match
    // the system's date by chance.
    m_host.date = QDate(2031, 4, 30);
    const auto dialog = open();
    QCOMPARE(control<QLineEdit>(*dialog, u"tms_edtYear"_s)->text(), u"2031"_s);
    QCOMPARE(control<QLineEdit>(*dialog, u"tms_edtMonth"_s)->text(), u"4"_s);
    QCOMPARE(control<QLineEdit>(*dialog, u"tms_edtDay"_s)->text(), u"30"_s);
}

// One colour has its box off but values stored, the other has its box on. On OK the first loses
// its values and the second keeps them, so an unused colour never carries leftovers into the
// settings.
void TestFrmOpt::colourChangeOffStoresZero()
{
    m_settings.baseColorCheck = 0;
    m_settings.baseColorHLS_H = 120;
    m_settings.baseColorHLS_S = 50;
    m_settings.cstrColorCheck = 1;
    m_settings.cstrColorHLS_H = 300;
    const auto dialog = open();
    // The sliders follow their box as soon as the dialog opens, before anything is clicked.
    QVERIFY(!control<QWidget>(*dialog, u"skin_scrMainH"_s)->isEnabled());
    QVERIFY(control<QWidget>(*dialog, u"skin_scrCstrH"_s)->isEnabled());
    QCOMPARE(control<QLabel>(*dialog, u"skin_lblCstrH2"_s)->text(), u"300"_s);
    dialog->accept();
    QCOMPARE(dialog->result().settings.baseColorHLS_H, 0);
    QCOMPARE(dialog->result().settings.baseColorHLS_S, 0);
    QCOMPARE(dialog->result().settings.cstrColorHLS_H, 300);
}

// The paths name files that do not exist. The edits start empty, and OK then stores the empty
// text, so the dead path leaves the settings.
void TestFrmOpt::missingFilesShowEmptyEdits()
{
    m_settings.skinFileMain = QDir(m_dir->path()).filePath(u"gone.hm1"_s);
    // Only the stored setting points nowhere; the dialog still takes its captions from
    // m_languagePath.
    m_settings.langFileName = QDir(m_dir->path()).filePath(u"gone.str"_s);
    const auto dialog = open();
    QCOMPARE(control<QLineEdit>(*dialog, u"skin_edtMain"_s)->text(), QString());
    QCOMPARE(control<QLineEdit>(*dialog, u"lang_edtFile"_s)->text(), QString());
    QCOMPARE(control<QLabel>(*dialog, u"skin_lblMain1"_s)->text(), u"1."_s);
    dialog->accept();
    QCOMPARE(dialog->result().settings.skinFileMain, QString());
}

// Changes controls on several pages, accepts, and checks that each change arrives in the result
// under its own setting.
void TestFrmOpt::okTakesOverPages()
{
    const auto dialog = open();
    // The edit takes this path although no such file exists; files are checked on opening, not
    // while typing.
    control<QLineEdit>(*dialog, u"lang_edtFile"_s)->setText(u"/elsewhere/other.str"_s);
    control<QAbstractButton>(*dialog, u"cus_rdoMove5"_s)->setChecked(true);
    control<QLineEdit>(*dialog, u"cus_edtLeft"_s)->setText(u"100"_s);
    control<QAbstractButton>(*dialog, u"cus_chkTransMain"_s)->setChecked(true);
    control<QAbstractSlider>(*dialog, u"cus_scrTransMain"_s)->setValue(64);
    QCOMPARE(control<QLabel>(*dialog, u"cus_lblTransMain"_s)->text(), u"64"_s);
    control<QAbstractButton>(*dialog, u"cus_chkSave"_s)->setChecked(true);
    dialog->accept();
    const OptionsResult &result = dialog->result();
    // Tfrm_opt has a result() of its own that returns the options, so the dialog code has to be
    // asked for through the base class.
    QCOMPARE(dialog->QDialog::result(), int(QDialog::Accepted));
    QVERIFY(result.languageChanged());
    // Keeps the language file used at opening beside the new one, which lets languageChanged()
    // tell whether they differ.
    QCOMPARE(result.languageAtShow, m_languagePath);
    // The choice is stored counting from zero, so the fifth button gives 4.
    QCOMPARE(result.settings.popMoveCount, 4);
    QCOMPARE(result.settings.popMoveLeft, 100);
    QCOMPARE(result.settings.transMainCheck, 1);
    QCOMPARE(result.settings.transMainCount, 64);
    QCOMPARE(result.settings.hvSaveLimit, 1);
    // Launcher entries that were not touched come back as they were handed in.
    QCOMPARE(result.launcher, QStringList{u"/bin/sh"_s});
    // Only leaving through Cancel stops the alarm; see the next test.
    QCOMPARE(m_host.alarmStops, 0);
}

// Escape has to take the same path as the Cancel button, including the call to the host that stops
// a sounding alarm.
void TestFrmOpt::cancelStopsTheAlarm()
{
    const auto dialog = open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(dialog->QDialog::result(), int(QDialog::Rejected));
    QCOMPARE(m_host.alarmStops, 1);
}

// A list line the clock could not read is not dropped by OK: the row is shown with the reason.
void TestFrmOpt::damagedTimerKeepsTheDialogOpen()
{
    const QString good = u"1_0_2027_01_02_03_04_05_41_01_0004_0050_0000_true"_s;
    // The damaged line is the second one in the third list, after a readable one. Its row number,
    // 1, is what the dialog must select in the end.
    const auto dialog = open({QStringList(), QStringList(), QStringList{good, u"1_1_20x7_01"_s}, QStringList()});
    dialog->accept();
    // Rejected is 0, which is also the code of a dialog that has not finished, so this shows only
    // that OK did not go through.
    QCOMPARE(dialog->QDialog::result(), int(QDialog::Rejected)); // still open, not accepted
    QCOMPARE(control<QTabWidget>(*dialog, u"opt_page"_s)->currentWidget()->objectName(), u"tab_tms"_s);
    QCOMPARE(m_host.notices.size(), size_t(1));
    // The language file of this test has none of the notice's keys: the English defaults, with
    // the column by its caption and the cell as it shows.
    const QTreeView *list = control<QTreeView>(*dialog, u"tms_list"_s);
    // The bad cell is read from the list itself, as the notice has to quote it the way the user
    // sees it.
    const QString year = list->model()->index(1, 1).data().toString();
    QCOMPARE(m_host.notices.front().texts,
             (MessageTexts{u"Timers"_s, u"This timer cannot be saved."_s,
                           u"\"%1\" in \"C:tms_listC1\" does not fit the timer list."_s.arg(year),
                           u"Correct it or delete it, then press OK again."_s}));
    // The row in question is made current, so the user can correct or delete it straight away.
    QCOMPARE(list->currentIndex().row(), 1);
}

void TestFrmOpt::versionMessage()
{
    const auto dialog = open();
    control<QAbstractButton>(*dialog, u"opt_btnVersion"_s)->click();
    QCOMPARE(m_host.notices.size(), size_t(1));
    const Notice &notice = m_host.notices.front();
    // The caption, the third line and the words before the folder come from the language file; the
    // version line does not. The folder is the data folder given in open().
    QCOMPARE(notice.texts, (MessageTexts{u"About"_s, u"Horvane Version5.11"_s, u"Files in "_s + m_dir->path(),
                                         u"Third line"_s}));
    QCOMPARE(notice.icon, 0);
    QVERIFY(notice.closeOnActivate);
}

// The box counts an entry as on even if it starts a program at another path, and a hidden entry as
// off. OK with the box on rewrites such an entry for this program, while a hidden entry that is
// left off is not touched.
void TestFrmOpt::autostartBox_data()
{
    // A null array means that no file exists, which differs from an existing but empty one; the
    // test asks isNull() for that reason.
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after"); // "none", "ours" or "unchanged"
    const QByteArray other = "[Desktop Entry]\nType=Application\nExec=/usr/local/bin/hv\n";
    // Hidden=true marks a desktop entry as deleted, so the session does not start it although the
    // file is there.
    const QByteArray hidden = other + "Hidden=true\n";
    QTest::newRow("none, checked, OK") << QByteArray() << false << true << true << u"ours"_s;
    QTest::newRow("none, checked, Cancel") << QByteArray() << false << true << false << u"none"_s;
    QTest::newRow("none, left off, OK") << QByteArray() << false << false << true << u"none"_s;
    QTest::newRow("another path, left on, OK") << other << true << false << true << u"ours"_s;
    QTest::newRow("another path, unchecked, OK") << other << true << true << true << u"none"_s;
    QTest::newRow("another path, unchecked, Cancel") << other << true << true << false << u"unchanged"_s;
    QTest::newRow("hidden, left off, OK") << hidden << false << false << true << u"unchanged"_s;
    QTest::newRow("hidden, checked, OK") << hidden << false << true << true << u"ours"_s;
}

// The box shows the entry's file as the dialog opens; only OK changes the file.
void TestFrmOpt::autostartBox()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, shown);
    QFETCH(bool, click);
    QFETCH(bool, ok);
    QFETCH(QString, after);
    const QString file = QDir(m_host.autostartFolder).filePath(u"horvane.desktop"_s);
    // Without an earlier entry the folder is missing too, so checking the box and pressing OK has
    // to create it along with the file.
    if (!before.isNull()) {
        QVERIFY(QDir().mkpath(m_host.autostartFolder));
        writeBytes(file, before);
    }
    const auto dialog = open();
    auto *box = control<QAbstractButton>(*dialog, u"cus_chkAutostart"_s);
    QCOMPARE(box->isChecked(), shown);
    if (click)
        box->click();
    control<QAbstractButton>(*dialog, ok ? u"opt_btnOk"_s : u"opt_btnCancel"_s)->click();
    QCOMPARE(dialog->QDialog::result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(m_host.notices.empty());
    if (after == u"none") {
        QVERIFY(!QFileInfo::exists(file));
    } else if (after == u"unchanged") {
        QCOMPARE(readBytes(file), before);
    } else {
        // The line breaks on both sides make sure that the whole Exec line matches, not just a
        // part of a longer path.
        QVERIFY2(readBytes(file).contains("\nExec=/opt/horvane/bin/hv\n"), readBytes(file).constData());
        // Reads the file back through the class that decides the box's state, so the entry will
        // show as on the next time.
        QVERIFY(AutostartEntry(m_host.autostartFolder, m_host.programFile).isOn());
    }
}

// An entry that cannot be written is told; the dialog's other changes are taken over all the same.
void TestFrmOpt::autostartFailureIsTold()
{
    const QString file = QDir(m_host.autostartFolder).filePath(u"horvane.desktop"_s);
    // A folder with the entry's name makes writing fail whatever rights the user running the tests
    // has.
    QVERIFY(QDir().mkpath(file)); // a folder in the entry's place
    const auto dialog = open();
    control<QAbstractButton>(*dialog, u"cus_chkAutostart"_s)->setChecked(true);
    control<QAbstractButton>(*dialog, u"cus_chkSave"_s)->setChecked(true);
    control<QAbstractButton>(*dialog, u"opt_btnOk"_s)->click();
    QCOMPARE(dialog->QDialog::result(), int(QDialog::Accepted));
    QCOMPARE(dialog->result().settings.hvSaveLimit, 1);
    QCOMPARE(m_host.notices.size(), size_t(1));
    const MessageTexts &texts = m_host.notices.front().texts;
    QCOMPARE(texts.caption, u"Start with the desktop session"_s);
    QCOMPARE(texts.line1, u"The desktop session's start entry could not be changed:"_s);
    // The line goes on with the reason after the colon, whose wording depends on the system, so
    // only the beginning is fixed.
    QVERIFY2(texts.line2.startsWith(file + u": "_s), qPrintable(texts.line2));
    QVERIFY(QFileInfo(file).isDir());
}

// The guide is looked for beside the program, in the installed share folder and in the desktop's
// data folders; its Japanese page goes with the Japanese language file, the English page stands in
// for a missing one, and without any page a message names the folders looked in.
void TestFrmOpt::helpOpensTheGuide_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("opened");

    const QStringList both{u"prog/bin/help/index.html"_s, u"prog/bin/help/index.ja.html"_s};
    QTest::newRow("beside the program") << both << u"test.str"_s << u"prog/bin/help/index.html"_s;
    QTest::newRow("japanese") << both << u"lang_hv_japanese.str"_s << u"prog/bin/help/index.ja.html"_s;
    QTest::newRow("english named") << both << u"lang_hv_english.str"_s << u"prog/bin/help/index.html"_s;
    // A nearer folder wins over a better language: the English page in the share folder is taken
    // although a Japanese one lies in the desktop's data folder.
    QTest::newRow("installed, japanese missing")
        << QStringList{u"prog/share/horvane/help/index.html"_s, u"xdg/horvane/help/index.ja.html"_s}
        << u"lang_hv_japanese.str"_s << u"prog/share/horvane/help/index.html"_s;
    QTest::newRow("desktop data folder")
        << QStringList{u"xdg/horvane/help/index.html"_s, u"xdg/horvane/help/index.ja.html"_s}
        << u"lang_hv_japanese.str"_s << u"xdg/horvane/help/index.ja.html"_s;
    // A help folder alone is not enough; without an index page it counts as not found.
    QTest::newRow("only the editor's page")
        << QStringList{u"prog/bin/help/hs_create.html"_s} << u"test.str"_s << QString();
    QTest::newRow("none") << QStringList() << u"lang_hv_japanese.str"_s << QString();
}

// Each row creates its own set of pages, opens the dialog from there and presses Help. Either the
// expected page is handed to the host or one notice is shown, never both.
void TestFrmOpt::helpOpensTheGuide()
{
    QFETCH(QStringList, files);
    QFETCH(QString, languageFile);
    QFETCH(QString, opened);
    const GuideFolders folders(files);
    m_programDir = folders.programDir();
    const QString languagePath = folders.path(languageFile);
    // The copy has the same content under the row's name, so the choice of page can depend on
    // nothing but the name of the language file.
    QVERIFY(QFile::copy(m_languagePath, languagePath));
    m_languagePath = languagePath;

    const auto dialog = open();
    control<QAbstractButton>(*dialog, u"opt_btnHelp"_s)->click();
    if (!opened.isEmpty()) {
        QCOMPARE(m_host.shellDoor.calls, QStringList{u"open "_s + folders.path(opened)});
        QVERIFY(m_host.notices.empty());
        return;
    }
    QVERIFY(m_host.shellDoor.calls.isEmpty());
    QCOMPARE(m_host.notices.size(), size_t(1));
    const MessageTexts &texts = m_host.notices.front().texts;
    QCOMPARE(texts.caption, u"Help"_s);
    QCOMPARE(texts.line1, u"The guide was not found in these folders:"_s);
    // The notice lists the folders in the order in which they were searched, so the joined string
    // checks that order too.
    QCOMPARE(texts.line2, folders.helpFolders().join(u", "_s));
}

QTEST_MAIN(TestFrmOpt)
#include "tst_frm_opt.moc"

/*
 * Checks the popup menus as plain data: which items are built, in what order, with which captions,
 * images, states and commands, and at which point a menu opens. MenuFixture holds what the builder
 * reads; a test changes the fields it is about, calls build() and picks items out by name with
 * findMenuItem. Tests with a table get their rows from the slot of the same name ending in _data,
 * which QtTest calls first. Menus are examined without being shown, so a main without a GUI is
 * enough.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/menus/clockmenus.h"
#include "clock/core/menus/menuplacement.h"
#include "clock/core/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

using namespace Qt::StringLiterals;
using hv::CountdownState;
using hv::MenuCommand;
using hv::MenuItem;

// Table columns pass through Qt's meta-type system, hence the declarations. The one for MenuItem
// also serves the std::vector<MenuItem> column of clipboard_data().
Q_DECLARE_METATYPE(CountdownState)
Q_DECLARE_METATYPE(MenuCommand)
Q_DECLARE_METATYPE(MenuItem)

namespace {

// Makes a preset line through CountdownRecord itself, so the tests need not spell out the stored
// format.
QString preset(int minutes, int seconds, const QString &parameter = {}, const QString &message = {})
{
    hv::CountdownRecord record;
    record.minutes = minutes;
    record.seconds = seconds;
    record.parameter = parameter;
    record.message = message;
    // toLine() returns a variant. If it holds something other than the line, std::get throws, so
    // pass only values that toLine() can turn into a line.
    return std::get<QString>(record.toLine());
}

// What popupMenu1 reads at its opening, with the defaults of a fresh clock.
struct MenuFixture
{
    hv::Settings settings;
    CountdownState state = CountdownState::Stopped;
    QStringList presets;
    QStringList launcher;
    hv::LanguageTable language;
    std::vector<MenuItem> clipTexts;
    bool snoozePending = false;

    std::vector<MenuItem> build() const
    {
        // The presets are parsed anew on each call, so a field changed between two calls takes
        // effect in the next menu, as cancelSnoozeWhilePending() relies on.
        const hv::ParsedList<hv::CountdownRecord> countdown(presets);
        hv::MenuInput input{settings, state, countdown, launcher, language, clipTexts, {}};
        input.snoozePending = snoozePending;
        return hv::buildPopupMenu1(input);
    }
};

// Reads one level only; for a submenu, pass the children of its item.
QStringList captionsOf(const std::vector<MenuItem> &items)
{
    QStringList captions;
    for (const MenuItem &item : items)
        captions << item.caption;
    return captions;
}

QStringList hintsOf(const std::vector<MenuItem> &items)
{
    QStringList hints;
    for (const MenuItem &item : items)
        hints << item.hint;
    return hints;
}

} // namespace

class TestClockMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsInOrder();
    void countdownItems_data();
    void countdownItems();
    void presetCaption_data();
    void presetCaption();
    void cancelSnoozeWhilePending();
    void topAndLock_data();
    void topAndLock();
    void sizeTicksTheZoomInUse_data();
    void sizeTicksTheZoomInUse();
    void clipboard_data();
    void clipboard();
    void launcherEntries_data();
    void launcherEntries();
    void longLauncherEntriesCutInTheMiddle_data();
    void longLauncherEntriesCutInTheMiddle();
    void launcherMenuAtItsButton_data();
    void launcherMenuAtItsButton();
    void captionsFromALanguageFile_data();
    void captionsFromALanguageFile();
};

void TestClockMenus::itemsInOrder()
{
    // Kept in a variable because findMenuItem hands out pointers to items, which must not outlive
    // the menu they belong to.
    const std::vector<MenuItem> menu = MenuFixture().build();
    QStringList names;
    QList<int> groups;
    for (const MenuItem &item : menu) {
        // Separators are noted as "-", so the comparison below fixes their places as well as those
        // of the named items.
        names << (item.separator ? u"-"_s : item.name);
        groups << item.group;
    }
    // Hidden items count too: popupCancelSnooze is listed although no snooze is pending in a fresh
    // fixture.
    QCOMPARE(names, (QStringList{u"popupClip"_s, u"popupLaun"_s, u"popupMove"_s, u"popupMini"_s, u"popupSize"_s,
                                 u"-"_s, u"popupStart"_s, u"popupPause"_s, u"popupStop"_s, u"popupCancelSnooze"_s,
                                 u"-"_s, u"popupBottom"_s, u"popupTop"_s, u"popupLock"_s, u"-"_s, u"popupOpt"_s, u"-"_s,
                                 u"popupExit"_s}));
    // One number per entry, separators included: the first 14 are in group 0, and group 3 starts
    // at the separator before popupOpt.
    QCOMPARE(groups, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3}));

    // popupClipClear is not in the top-level list above, so finding it here also shows that
    // findMenuItem descends into submenus.
    const QList<std::pair<QString, MenuCommand>> commands{
        {u"popupClipClear"_s, MenuCommand::ClipClear}, {u"popupMove"_s, MenuCommand::Move},
        {u"popupMini"_s, MenuCommand::Minimum},        {u"popupStart"_s, MenuCommand::Start},
        {u"popupPause"_s, MenuCommand::Pause},         {u"popupStop"_s, MenuCommand::Stop},
        {u"popupTop"_s, MenuCommand::Top},             {u"popupLock"_s, MenuCommand::Lock},
        {u"popupBottom"_s, MenuCommand::Bottom},
        {u"popupOpt"_s, MenuCommand::Option},          {u"popupExit"_s, MenuCommand::Exit},
        {u"popupCancelSnooze"_s, MenuCommand::CancelSnooze},
    };
    for (const auto &[name, command] : commands) {
        const MenuItem *item = hv::findMenuItem(menu, name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->command, command);
    }
    const QList<std::pair<QString, int>> images{{u"popupClip"_s, 1}, {u"popupLaun"_s, 0}, {u"popupMove"_s, 2},
                                                {u"popupMini"_s, 3}, {u"popupOpt"_s, 14}, {u"popupExit"_s, 15}};
    for (const auto &[name, image] : images)
        QCOMPARE(hv::findMenuItem(menu, name)->image, image);
}

void TestClockMenus::countdownItems_data()
{
    QTest::addColumn<CountdownState>("state");
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<QList<bool>>("enabled"); // Start, Pause, Stop
    QTest::addColumn<QList<int>>("images");
    QTest::addColumn<QStringList>("captions"); // of the Start submenu
    QTest::addColumn<QStringList>("hints");

    using S = CountdownState;
    // The same list is the input and, in the stopped state, the expected hints: a hint is the
    // stored line, not the shortened caption.
    const QStringList two{preset(3, 0, u"tea.wav"_s, u"Tea"_s), preset(5, 30, QString(), u"Eggs"_s)};
    // The images follow the enabled flags: Start has 4 when enabled and 5 when not, Pause 6 and 7,
    // Stop 8 and 9. In the captions, an empty parameter still leaves its blank, so "5:30" is
    // followed by three blanks before "Eggs".
    QTest::newRow("stopped, two presets")
        << S::Stopped << two << QList<bool>{true, false, false} << QList<int>{4, 7, 9}
        << QStringList{u"0. 3:00  tea.wav Tea"_s, u"1. 5:30   Eggs"_s} << two;
    // With no preset to choose, Start is disabled even though the countdown is stopped.
    QTest::newRow("stopped, empty list") << S::Stopped << QStringList() << QList<bool>{false, false, false}
                                         << QList<int>{5, 7, 9} << QStringList() << QStringList();
    QTest::newRow("started") << S::Started << two << QList<bool>{false, true, true} << QList<int>{5, 6, 8}
                             << QStringList() << QStringList();
    QTest::newRow("running") << S::Running << two << QList<bool>{false, true, true} << QList<int>{5, 6, 8}
                             << QStringList() << QStringList();
    // While paused, a single Restart takes the place of the presets. Start therefore stays enabled
    // in the next row too, where the list is empty.
    QTest::newRow("paused") << S::Paused << two << QList<bool>{true, false, true} << QList<int>{4, 7, 8}
                            << QStringList{u"Restart"_s} << QStringList{u"Restart"_s};
    QTest::newRow("paused, empty list") << S::Paused << QStringList() << QList<bool>{true, false, true}
                                        << QList<int>{4, 7, 8} << QStringList{u"Restart"_s}
                                        << QStringList{u"Restart"_s};
    // Unlike the stopped state, a finished countdown lists no presets although there are two, yet
    // Start remains enabled.
    QTest::newRow("finished") << S::Finished << two << QList<bool>{true, false, false} << QList<int>{4, 7, 9}
                              << QStringList() << QStringList();
}

void TestClockMenus::countdownItems()
{
    QFETCH(CountdownState, state);
    QFETCH(QStringList, presets);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<int>, images);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, hints);
    MenuFixture fixture;
    fixture.state = state;
    fixture.presets = presets;
    const std::vector<MenuItem> menu = fixture.build();

    const MenuItem *start = hv::findMenuItem(menu, u"popupStart");
    const MenuItem *pause = hv::findMenuItem(menu, u"popupPause");
    const MenuItem *stop = hv::findMenuItem(menu, u"popupStop");
    QVERIFY(start && pause && stop);
    QCOMPARE((QList<bool>{start->enabled, pause->enabled, stop->enabled}), enabled);
    QCOMPARE((QList<int>{start->image, pause->image, stop->image}), images);
    QCOMPARE(captionsOf(start->children), captions);
    QCOMPARE(hintsOf(start->children), hints);
    // Restart carries the same command as a preset, so whoever handles StartCountdown has to tell
    // the two apart by something else, such as the countdown state. States without children pass
    // through this loop unchecked.
    for (const MenuItem &child : start->children)
        QCOMPARE(child.command, MenuCommand::StartCountdown);
}

void TestClockMenus::presetCaption_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no texts") << 10 << 0 << QString() << QString() << u"0. 10:00   "_s;
    // Seconds are padded to two digits, minutes are not: 120 and 5 give "120:05".
    QTest::newRow("three-digit minutes, one-digit seconds") << 120 << 5 << u"a"_s << u"b"_s << u"0. 120:05  a b"_s;
    QTest::newRow("parameter of 20 characters")
        << 1 << 0 << u"abcdefghijklmnopqrst"_s << u"Tea"_s << u"0. 1:00  abcdefghijklmno... Tea"_s;
    QTest::newRow("message of 20 characters")
        << 1 << 0 << u"x"_s << u"The eggs are done now"_s << u"0. 1:00  x The eggs are do..."_s;
    // Up to 15 UTF-16 units a text is taken over untouched. The message here is exactly 15 long
    // with its outer blanks, and keeps them.
    QTest::newRow("15 characters stay whole")
        << 1 << 0 << u"abcdefghijklmno"_s << u"  fifteen long "_s << u"0. 1:00  abcdefghijklmno   fifteen long "_s;
    // The text has 21 units, four of them leading blanks. Trimming leaves 17, of which the first
    // 15 are kept; cutting first would have spent four places on blanks.
    QTest::newRow("blanks trimmed before the cut")
        << 1 << 0 << u"    abcdefghijklmnopq"_s << QString() << u"0. 1:00  abcdefghijklmno... "_s;
    // The length is judged before trimming: 16 units exceed 15, so the text is trimmed to 14
    // letters and still gets the dots although nothing but blanks was lost.
    QTest::newRow("16 with blanks: trimmed, still marked")
        << 1 << 0 << u" abcdefghijklmn "_s << QString() << u"0. 1:00  abcdefghijklmn... "_s;
    // Fourteen letters are followed by a character of two UTF-16 units. A cut after 15 would keep
    // half of it, so the cut moves back to 14.
    QTest::newRow("pair at the cut stays whole")
        << 1 << 0 << u"abcdefghijklmn\U0001F95Az"_s << QString() << u"0. 1:00  abcdefghijklmn... "_s;
}

void TestClockMenus::presetCaption()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, parameter);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    MenuFixture fixture;
    fixture.presets = {preset(minutes, seconds, parameter, message)};
    // The children are copied within this expression, before the temporary menu is destroyed.
    // Keeping the pointer instead would leave it dangling.
    const std::vector<MenuItem> presets = hv::findMenuItem(fixture.build(), u"popupStart")->children;
    QCOMPARE(presets.size(), std::size_t(1));
    QCOMPARE(presets.front().caption, caption);
    // The hint holds the stored line in full, also in the rows where the caption is cut.
    QCOMPARE(presets.front().hint, fixture.presets.front());
    // Text entered by the user is marked literal; launcherEntries() checks that the fixed "[none]"
    // item is not.
    QVERIFY(presets.front().literal);
}

void TestClockMenus::cancelSnoozeWhilePending()
{
    MenuFixture fixture;
    const std::vector<MenuItem> idleMenu = fixture.build();
    // Without a pending snooze the item is still built, but both hidden and disabled. Code looking
    // it up by name finds it either way.
    const MenuItem *idle = hv::findMenuItem(idleMenu, u"popupCancelSnooze");
    QVERIFY(idle && !idle->visible && !idle->enabled);
    fixture.snoozePending = true;
    const std::vector<MenuItem> menu = fixture.build();
    const MenuItem *pending = hv::findMenuItem(menu, u"popupCancelSnooze");
    QVERIFY(pending && pending->visible && pending->enabled);
    QCOMPARE(pending->caption, fixture.language.text(u"langPopupCancelSnooze"));
}

void TestClockMenus::topAndLock_data()
{
    QTest::addColumn<int>("frmTopCheck");
    QTest::addColumn<int>("frmBottomCheck");
    QTest::addColumn<int>("frmMoveCheck");
    QTest::addColumn<QString>("bottomCaption");
    QTest::addColumn<QString>("topCaption");
    QTest::addColumn<int>("topImage");
    QTest::addColumn<QString>("lockCaption");
    QTest::addColumn<int>("lockImage");

    // A leading "* " marks the state in force. The image changes along with it for Top, 10 when on
    // top and 11 otherwise, and for Lock, 12 when locked and 13 otherwise.
    QTest::newRow("normal, locked") << 0 << 0 << 0 << u"Bottom"_s << u"Top"_s << 11 << u"* Lock"_s << 12;
    QTest::newRow("on top, movable") << 1 << 0 << 1 << u"Bottom"_s << u"* Top"_s << 10 << u"Lock"_s << 13;
    // The window counts as locked only when frmMoveCheck is 0: the values 1 and 2 both give the
    // plain "Lock" caption and image 13.
    QTest::newRow("on top, system move") << 1 << 0 << 2 << u"Bottom"_s << u"* Top"_s << 10 << u"Lock"_s << 13;
    QTest::newRow("bottom, movable") << 0 << 1 << 1 << u"* Bottom"_s << u"Top"_s << 11 << u"Lock"_s << 13;
}

void TestClockMenus::topAndLock()
{
    QFETCH(int, frmTopCheck);
    QFETCH(int, frmBottomCheck);
    QFETCH(int, frmMoveCheck);
    MenuFixture fixture;
    fixture.settings.frmTopCheck = frmTopCheck;
    fixture.settings.frmBottomCheck = frmBottomCheck;
    fixture.settings.frmMoveCheck = frmMoveCheck;
    const std::vector<MenuItem> menu = fixture.build();
    const MenuItem *bottom = hv::findMenuItem(menu, u"popupBottom");
    const MenuItem *top = hv::findMenuItem(menu, u"popupTop");
    const MenuItem *lock = hv::findMenuItem(menu, u"popupLock");
    QVERIFY(bottom && top && lock);
    // QTEST fetches the expected value by column name, so these strings must match the columns in
    // topAndLock_data().
    QTEST(bottom->caption, "bottomCaption");
    QTEST(top->caption, "topCaption");
    QTEST(top->image, "topImage");
    QTEST(lock->caption, "lockCaption");
    QTEST(lock->image, "lockImage");
}

void TestClockMenus::sizeTicksTheZoomInUse_data()
{
    QTest::addColumn<int>("skinZoom");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("default") << 100 << u"popupSize100"_s;
    QTest::newRow("150") << 150 << u"popupSize150"_s;
    QTest::newRow("400") << 400 << u"popupSize400"_s;
    // 250 is not among the sizes offered. The tick falls back to 100 %, so the menu never shows
    // without one.
    QTest::newRow("a value from a hand-edited file") << 250 << u"popupSize100"_s;
}

void TestClockMenus::sizeTicksTheZoomInUse()
{
    QFETCH(int, skinZoom);
    QFETCH(QString, ticked);
    MenuFixture fixture;
    fixture.settings.skinZoom = skinZoom;
    const std::vector<MenuItem> menu = fixture.build();
    const MenuItem *size = hv::findMenuItem(menu, u"popupSize");
    QVERIFY(size);
    QStringList names, captions, checked;
    for (const MenuItem &item : size->children) {
        QVERIFY(item.checkable);
        QCOMPARE(item.command, MenuCommand::Size);
        names << item.name;
        captions << item.caption;
        if (item.checked)
            checked << item.name;
    }
    QCOMPARE(names, (QStringList{u"popupSize100"_s, u"popupSize150"_s, u"popupSize200"_s, u"popupSize300"_s,
                                 u"popupSize400"_s}));
    QCOMPARE(captions, (QStringList{u"100 %"_s, u"150 %"_s, u"200 %"_s, u"300 %"_s, u"400 %"_s}));
    // Comparing the whole list of ticked names also proves that no second size is ticked.
    QCOMPARE(checked, QStringList{ticked});
}

void TestClockMenus::clipboard_data()
{
    QTest::addColumn<int>("clipRecUse");
    QTest::addColumn<std::vector<MenuItem>>("texts");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("textCaptions");

    // Built by hand because the menu receives the clipboard texts as finished items. The fixture
    // passes them on, and they should appear unchanged under popupClipTxt.
    MenuItem copied;
    copied.caption = u"0. copied"_s;
    copied.command = MenuCommand::ClipEntry;
    copied.index = 0;
    // Switching the history off hides and disables popupClip as a whole; its submenus are still
    // built, with "[none]" as the placeholder.
    QTest::newRow("history off") << 0 << std::vector<MenuItem>() << false << QStringList{u"[none]"_s};
    QTest::newRow("history on, empty") << 1 << std::vector<MenuItem>() << true << QStringList{u"[none]"_s};
    QTest::newRow("history on, one text") << 1 << std::vector<MenuItem>{copied} << true << QStringList{u"0. copied"_s};
}

void TestClockMenus::clipboard()
{
    QFETCH(int, clipRecUse);
    QFETCH(std::vector<MenuItem>, texts);
    QFETCH(bool, shown);
    QFETCH(QStringList, textCaptions);
    MenuFixture fixture;
    fixture.settings.clipRecUse = clipRecUse;
    fixture.clipTexts = texts;
    const std::vector<MenuItem> menu = fixture.build();

    const MenuItem *clip = hv::findMenuItem(menu, u"popupClip");
    QVERIFY(clip);
    QCOMPARE(clip->visible, shown);
    QCOMPARE(clip->enabled, shown);
    const MenuItem *text = hv::findMenuItem(menu, u"popupClipTxt");
    const MenuItem *bitmap = hv::findMenuItem(menu, u"popupClipBmp");
    QVERIFY(text && bitmap);
    QCOMPARE(captionsOf(text->children), textCaptions);
    // Only texts are supplied in this table, so the picture submenu shows its placeholder in each
    // row, whatever popupClipTxt holds.
    QCOMPARE(captionsOf(bitmap->children), QStringList{u"[none]"_s});
    // "[none]" does nothing.
    QCOMPARE(bitmap->children.front().command, MenuCommand::None);
    QCOMPARE(hv::findMenuItem(menu, u"popupClipClear")->command, MenuCommand::ClipClear);
}

void TestClockMenus::launcherEntries_data()
{
    QTest::addColumn<bool>("ownMenu"); // popupMenu2 rather than the Launcher submenu
    QTest::addColumn<QStringList>("launcher");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<MenuCommand>("command");

    const QStringList two{u"a"_s, u"b"_s};
    // Both launcher menus must list the same entries in the same way, so the two rows run once for
    // each of them. The prefix keeps the row names distinct.
    for (const bool own : {false, true}) {
        const QByteArray menu = own ? "popupMenu2, " : "popupLaun, ";
        // The placeholder has no hint, since there is no entry behind it.
        QTest::newRow(menu + "empty") << own << QStringList() << QStringList{u"[none]"_s} << QStringList{QString()}
                                      << MenuCommand::None;
        QTest::newRow(menu + "two entries")
            << own << two << QStringList{u"0. a"_s, u"1. b"_s} << two << MenuCommand::Launch;
    }
    // Entries are stored as entered: nothing trimmed.
    const QString spaced = u" /home/user/Tom & Jerry's folder/a file name.txt "_s;
    // The outer blanks and the "&" must come through unchanged. At 49 units the entry is below the
    // length at which captions are cut, so only the number is added.
    QTest::newRow("an entry as entered") << false << QStringList{spaced} << QStringList{u"0. "_s + spaced}
                                         << QStringList{spaced} << MenuCommand::Launch;
}

void TestClockMenus::launcherEntries()
{
    QFETCH(bool, ownMenu);
    QFETCH(QStringList, launcher);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, hints);
    QFETCH(MenuCommand, command);
    MenuFixture fixture;
    fixture.launcher = launcher;
    // popupLaun sits inside a temporary menu; its children are copied before that menu goes away.
    const std::vector<MenuItem> entries = ownMenu ? hv::buildPopupMenu2(launcher, fixture.language)
                                            : hv::findMenuItem(fixture.build(), u"popupLaun")->children;
    QCOMPARE(captionsOf(entries), captions);
    QCOMPARE(hintsOf(entries), hints);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i).command, command);
        // The launcher's icon table is indexed like the list.
        QCOMPARE(entries.at(i).index, command == MenuCommand::Launch ? int(i) : -1);
        // Entries come from the user and are literal; "[none]" is the menu's own text, with index
        // -1 and no command.
        QCOMPARE(entries.at(i).literal, command == MenuCommand::Launch);
    }
}

void TestClockMenus::longLauncherEntriesCutInTheMiddle_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown"); // after "0. "

    const QString smile = u"\U0001F600"_s; // two UTF-16 units
    // Chosen so that a cut at a fixed number of units can fall inside one character.
    const QString sixty = u"/home/user/"_s + QString(45, u'f') + u".txt"_s;
    // 11 + 45 + 4 units make exactly 60, the longest entry shown whole. The next rows build on
    // this length, so the check guards against a change to one of the pieces.
    QVERIFY(sixty.size() == 60);
    QTest::newRow("short") << u"/home/user/a.txt"_s << u"/home/user/a.txt"_s;
    QTest::newRow("exactly at the limit") << sixty << sixty;
    const QString sixtyOne = sixty + u'x';
    // 61 units become 29 from the front, the ellipsis and 30 from the back, which is 60 again.
    QTest::newRow("one past the limit") << sixtyOne << sixtyOne.left(29) + u'…' + sixtyOne.right(30);
    // The front 29 units are the 11 of the folder and 18 x; the back 30 are 22 x and the 8 of
    // "/end.txt". Start and file name both stay readable however long the entry is.
    const QString huge = u"/home/user/"_s + QString(100000, u'x') + u"/end.txt"_s;
    QTest::newRow("100,000 characters") << huge << u"/home/user/"_s + QString(18, u'x') + u'…'
                                                      + QString(22, u'x') + u"/end.txt"_s;
    // The cuts fall after 29 units and before the last 30: a pair across either is left out.
    QTest::newRow("pair across the first cut") << QString(28, u'a') + smile + QString(100, u'b')
                                               << QString(28, u'a') + u'…' + QString(30, u'b');
    // The last 30 units would begin with the second half of the pair, so that half is dropped as
    // well and 29 remain.
    QTest::newRow("pair across the second cut") << QString(100, u'a') + smile + QString(29, u'b')
                                                << QString(29, u'a') + u'…' + QString(29, u'b');
    // One letter and 14 pairs fill the front 29 units exactly, and 15 pairs fill the back 30.
    // Pairs that merely touch a cut must not be dropped.
    QTest::newRow("pairs ending at the cuts") << u'a' + smile.repeated(14) + QString(50, u'c') + smile.repeated(15)
                                              << u'a' + smile.repeated(14) + u'…' + smile.repeated(15);
}

void TestClockMenus::longLauncherEntriesCutInTheMiddle()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    MenuFixture fixture;
    fixture.launcher = {entry};
    // The same cut applies to both launcher menus. The braced list holds copies, so the children
    // outlive the temporary menu they are taken from.
    for (const std::vector<MenuItem> &items :
         {hv::buildPopupMenu2(fixture.launcher, fixture.language), hv::findMenuItem(fixture.build(), u"popupLaun")->children}) {
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(items.front().caption, u"0. "_s + shown);
        // Half a surrogate pair left at a cut would make the caption invalid UTF-16.
        QVERIFY(items.front().caption.isValidUtf16());
        // Launching and the tooltip take the entry whole.
        QCOMPARE(items.front().hint, entry);
    }
}

void TestClockMenus::launcherMenuAtItsButton_data()
{
    QTest::addColumn<QRect>("area"); // the work area of the button's monitor
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QSize>("menu");
    QTest::addColumn<QPoint>("at");

    // The rows follow one rule: the menu opens at the button's top left corner, moves above the
    // button if it would pass the lower edge, and is then pushed back inside the area.
    const QRect area(0, 0, 1920, 1040); // a 40 px taskbar below
    const QSize menu(250, 400);
    QTest::newRow("room below and right") << area << QPoint(500, 300) << menu << QPoint(500, 300);
    // 640 + 400 is 1040, the lower edge itself, which still counts as fitting.
    QTest::newRow("ends on the bottom edge") << area << QPoint(500, 640) << menu << QPoint(500, 640);
    // 900 + 400 would pass 1040, so the menu's lower edge goes to the button's top: 900 - 400 =
    // 500.
    QTest::newRow("near the bottom: above the button") << area << QPoint(500, 900) << menu << QPoint(500, 500);
    // 1800 + 250 passes the right edge, so x becomes 1920 - 250 = 1670.
    QTest::newRow("near the right: shifted left") << area << QPoint(1800, 300) << menu << QPoint(1670, 300);
    QTest::newRow("bottom right corner") << area << QPoint(1900, 1020) << menu << QPoint(1670, 620);
    QTest::newRow("button partly past the left edge") << area << QPoint(-8, 300) << menu << QPoint(0, 300);
    QTest::newRow("near the top") << area << QPoint(500, 0) << menu << QPoint(500, 0);
    // A menu 700 high fits neither below 500 nor above it. It is moved up just enough to end on
    // the lower edge: 1040 - 700 = 340.
    QTest::newRow("room neither below nor above") << area << QPoint(500, 500) << QSize(250, 700) << QPoint(500, 340);
    // Ending on the lower edge would put the top at a negative y. The top edge wins, so the first
    // items stay visible; the next row does the same for the left edge.
    QTest::newRow("taller than the area") << area << QPoint(500, 500) << QSize(250, 2200) << QPoint(500, 0);
    QTest::newRow("wider than the area") << area << QPoint(500, 300) << QSize(4000, 400) << QPoint(0, 300);
    // The area does not start at 0, so its right edge is 1920 + 1280 = 3200 and x becomes 3200 -
    // 250 = 2950.
    QTest::newRow("second monitor, bottom right") << QRect(1920, 0, 1280, 1024) << QPoint(3190, 1000) << menu
                                                  << QPoint(2950, 600);
    // Here the lower edge is y = 0 and coordinates are negative: -20 + 400 passes it, so the menu
    // goes to -20 - 400 = -420.
    QTest::newRow("monitor above the primary") << QRect(0, -1080, 1920, 1080) << QPoint(100, -20) << menu
                                               << QPoint(100, -420);
}

void TestClockMenus::launcherMenuAtItsButton()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, button);
    QFETCH(QSize, menu);
    QFETCH(QPoint, at);
    // None of the expected points depends on the button's size, only on its top left corner.
    QCOMPARE(hv::menuAtButton(QRect(button, QSize(16, 16)), menu, area), at);
}

void TestClockMenus::captionsFromALanguageFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Top and Lock expect their starred texts, and popupStart/0 the Restart text, because the test
    // below sets up the state that selects them.
    const std::pair<const char16_t *, const char16_t *> rows[] = {
        {u"popupClip", u"Zwischenablage"}, {u"popupClipTxt", u"Texte"},     {u"popupClipBmp", u"Bilder"},
        {u"popupClipClear", u"Leeren"},    {u"popupLaun", u"Starter"},      {u"popupMove", u"Verschieben..."},
        {u"popupMini", u"Minimieren"},     {u"popupStart", u"Starten"},     {u"popupPause", u"Anhalten"},
        {u"popupStop", u"Beenden"},        {u"popupTop", u"* Vorne"},       {u"popupLock", u"* Fest"},
        {u"popupOpt", u"Optionen..."},     {u"popupExit", u"終了"},
        // Generated items have no name: the first child of the Launcher and Start submenus.
        {u"popupLaun/0", u"[leer]"},       {u"popupStart/0", u"Weiter"},
    };
    for (const auto &[name, caption] : rows)
        QTest::newRow(QString::fromUtf16(name).toUtf8()) << QString::fromUtf16(name) << QString::fromUtf16(caption);
}

void TestClockMenus::captionsFromALanguageFile()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(u"deutsch.str"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so the CRLF line ends reach the disk as written on
    // every platform. The escaped bytes are the UTF-8 form of the caption expected for popupExit.
    file.write("[all]\r\n"
               "langPopupLauncher=Starter\r\nlangPopupClip=Zwischenablage\r\nlangPopupClipText=Texte\r\n"
               "langPopupClipBitmap=Bilder\r\nlangPopupClipClear=Leeren\r\nlangPopupClipNone=[leer]\r\n"
               "langPopupMove=Verschieben...\r\nlangPopupMinimum=Minimieren\r\nlangPopupStart=Starten\r\n"
               "langPopupRestart=Weiter\r\nlangPopupPause=Anhalten\r\nlangPopupStop=Beenden\r\n"
               "langPopupTop1=Vorne\r\nlangPopupTop2=* Vorne\r\nlangPopupLock1=Fest\r\nlangPopupLock2=* Fest\r\n"
               "langPopupOption=Optionen...\r\nlangPopupExit=\xE7\xB5\x82\xE4\xBA\x86\r\n");
    // Closing writes out what is still buffered; loading before that could find an incomplete
    // file.
    file.close();

    MenuFixture fixture;
    fixture.language = hv::LanguageTable::load(path);
    // On top and not movable selects the second text of each pair, langPopupTop2 and
    // langPopupLock2.
    fixture.settings.frmTopCheck = 1;
    fixture.settings.frmMoveCheck = 0;
    // Paused gives the Start submenu its single Restart child without any preset, so popupStart/0
    // exists. The empty launcher list likewise provides popupLaun/0 as the "[none]" item.
    fixture.state = CountdownState::Paused;
    const std::vector<MenuItem> menu = fixture.build();

    // "popupLaun/0" splits into the name to look up and the position of the child; a name without
    // a slash gives one part and stands for the item itself.
    const QStringList parts = name.split(u'/');
    const MenuItem *item = hv::findMenuItem(menu, parts.first());
    QVERIFY(item);
    if (parts.size() > 1)
        item = &item->children.at(std::size_t(parts.at(1).toInt()));
    QCOMPARE(item->caption, caption);
}

QTEST_GUILESS_MAIN(TestClockMenus)
#include "tst_clockmenus.moc"

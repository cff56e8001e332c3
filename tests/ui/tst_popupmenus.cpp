/*
 * Checks how a hv::PopupMenuFiller turns a list of MenuItem into the actions and submenus of a
 * QMenu. A test takes its items from Opening, or from hv::buildPopupMenu2 for the launcher menu,
 * fills a local menu with them, and then inspects the actions or triggers one and looks at what
 * the handler received. What the handler receives is the MenuItem itself, so command and hint can
 * be checked without a window. Anything that shapes the menu, such as settings, icons or a submenu
 * factory, has to be set before fill, because that is when the actions are made.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/popupmenufiller.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <variant>

using namespace Qt::StringLiterals;
using hv::CountdownState;
using hv::MenuCommand;
using hv::MenuItem;

// The data tables carry both enums through QVariant, as columns and as fetched values. The macro
// specialises a Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(CountdownState)
Q_DECLARE_METATYPE(MenuCommand)

namespace {

// Lets the record write its own line, so the tests need not know the line format. std::get throws
// if toLine gives anything but a line, which fails the test at once.
QString preset(int minutes, const QString &message)
{
    hv::CountdownRecord record;
    record.minutes = minutes;
    record.message = message;
    return std::get<QString>(record.toLine());
}

// The inputs of one menu, with defaults a test overrides before it calls popupMenu1. Both lists
// hold two entries, so index 1 can be told from index 0, and each second entry has an '&' to
// exercise the escaping of captions.
struct Opening
{
    hv::Settings settings;
    CountdownState state = CountdownState::Stopped;
    QStringList presets{preset(3, u"Tea"_s), preset(5, u"Eggs & toast"_s)};
    QStringList launcher{u"/home/user/a.txt"_s, u"/home/user/Tom & Jerry"_s};
    hv::LanguageTable language;

    std::vector<MenuItem> popupMenu1() const
    {
        // Parsed on each call from the current presets, so a later change of a field shows only in
        // the next list built.
        const hv::ParsedList<hv::CountdownRecord> countdown(presets);
        return hv::buildPopupMenu1({settings, state, countdown, launcher, language, {}, {}});
    }
};

// The menu shows the model item for item, submenus included.
void compareWithModel(const QMenu &menu, const std::vector<MenuItem> &items)
{
    const QList<QAction *> actions = menu.actions();
    // Checked first, since the loop indexes both lists by the same i. A failing QCOMPARE returns
    // from this function only, not from the test that called it.
    QCOMPARE(std::size_t(actions.size()), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QAction &action = *actions.at(qsizetype(i));
        const MenuItem &item = items.at(i);
        QCOMPARE(action.isSeparator(), item.separator);
        QCOMPARE(action.isVisible(), item.visible);
        // A separator has no caption, hint or submenu to compare; its kind and visibility are
        // enough.
        if (item.separator)
            continue;
        QCOMPARE(action.objectName(), item.name);
        // Qt reads a single '&' as a mnemonic mark, so a literal caption must have it doubled:
        // "Tom & Jerry" becomes "Tom && Jerry". Other captions keep their marks. replace changes
        // its string in place, hence the copy.
        QCOMPARE(action.text(), item.literal ? QString(item.caption).replace(u"&"_s, u"&&"_s) : item.caption);
        QCOMPARE(action.isEnabled(), item.enabled);
        QCOMPARE(action.statusTip(), item.hint);
        // A negative image number stands for no picture.
        QCOMPARE(action.icon().isNull(), item.image < 0);
        QMenu *submenu = action.menu();
        QCOMPARE(submenu != nullptr, !item.children.empty());
        if (submenu) {
            QCOMPARE(submenu->objectName(), item.name);
            // The menu must own its submenus; findChild relies on this parent link to reach them
            // and what is in them.
            QCOMPARE(submenu->parent(), &menu);
            compareWithModel(*submenu, item.children);
            // A failure in the nested call ends only that call, so each level has to stop itself.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// "popupExit", or "popupLaun/1" for the second action of the Launcher submenu.
QAction *actionAt(const QMenu &menu, const QString &path)
{
    const QStringList parts = path.split(u'/');
    // A plain name is searched for at any depth, so it also finds an action inside a submenu.
    if (parts.size() == 1)
        return menu.findChild<QAction *>(path);
    const auto *submenu = menu.findChild<QMenu *>(parts.first());
    // The number is a position among all actions of the submenu, separators and hidden ones
    // included. value gives null when it is out of range, so callers check the result.
    return submenu ? submenu->actions().value(parts.at(1).toInt()) : nullptr;
}

} // namespace

class TestPopupMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuMirrorsTheModel_data();
    void menuMirrorsTheModel();
    void picturesKeepTheirLook();
    void choosingAnItemCallsTheHandler_data();
    void choosingAnItemCallsTheHandler();
    void launcherMenuWithIcons();
    void longEntriesCutWithTheirTooltipsWhole();
    void refillingLeavesNothingStale();
    void submenuOfItsOwnKind();
    void ampersands_data();
    void ampersands();
};

void TestPopupMenus::menuMirrorsTheModel_data()
{
    QTest::addColumn<CountdownState>("state");
    QTest::addColumn<bool>("emptyLists");
    QTest::addColumn<int>("clipRecUse");

    QTest::newRow("stopped with presets") << CountdownState::Stopped << false << 1;
    QTest::newRow("stopped, empty lists, history off") << CountdownState::Stopped << true << 0;
    QTest::newRow("running") << CountdownState::Running << false << 1;
    QTest::newRow("paused") << CountdownState::Paused << false << 1;
}

void TestPopupMenus::menuMirrorsTheModel()
{
    QFETCH(CountdownState, state);
    QFETCH(bool, emptyLists);
    QFETCH(int, clipRecUse);
    Opening opening;
    opening.state = state;
    opening.settings.clipRecUse = clipRecUse;
    if (emptyLists) {
        opening.presets.clear();
        opening.launcher.clear();
    }
    QMenu menu;
    // The filler works on the menu it was given, so the menu is declared first and outlives it.
    hv::PopupMenuFiller filler(menu, [](const MenuItem &) {});
    const std::vector<MenuItem> items = opening.popupMenu1();
    filler.fill(items);
    compareWithModel(menu, items);
}

void TestPopupMenus::picturesKeepTheirLook()
{
    Opening opening;
    opening.presets.clear(); // Start disabled: picture 5
    QMenu menu;
    hv::PopupMenuFiller filler(menu, [](const MenuItem &) {});
    filler.fill(opening.popupMenu1());

    for (const QString &name : {u"popupStart"_s, u"popupMove"_s}) {
        const QAction *action = menu.findChild<QAction *>(name);
        QVERIFY(action);
        // Qt makes a greyed copy for the Disabled mode when an icon has none of its own, so the
        // two modes match only if the icon supplies both. The pixel positions below count on 16 by
        // 16 pixels: row 15 is the last.
        const QImage normal = action->icon().pixmap(16, QIcon::Normal).toImage();
        // Pictures 5, 7 and 9 are drawn greyed; Qt must not grey them again.
        QCOMPARE(action->icon().pixmap(16, QIcon::Disabled).toImage(), normal);
        // The key colour (bottom-left pixel) is see-through, the drawing is not.
        QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
        QCOMPARE(qAlpha(normal.pixel(8, 8)), 255);
    }
}

void TestPopupMenus::choosingAnItemCallsTheHandler_data()
{
    QTest::addColumn<CountdownState>("state");
    QTest::addColumn<QString>("path");
    QTest::addColumn<MenuCommand>("command");
    QTest::addColumn<QString>("hint");

    // Supplies the expected hints. A launcher entry's hint is the path as stored, with its single
    // '&', and a preset's hint is its whole record line.
    const Opening opening;
    QTest::newRow("Move") << CountdownState::Stopped << u"popupMove"_s << MenuCommand::Move << QString();
    QTest::newRow("Exit") << CountdownState::Stopped << u"popupExit"_s << MenuCommand::Exit << QString();
    QTest::newRow("Clear") << CountdownState::Stopped << u"popupClipClear"_s << MenuCommand::ClipClear << QString();
    QTest::newRow("Pause") << CountdownState::Running << u"popupPause"_s << MenuCommand::Pause << QString();
    QTest::newRow("launcher entry") << CountdownState::Stopped << u"popupLaun/1"_s << MenuCommand::Launch
                                    << opening.launcher.at(1);
    QTest::newRow("preset") << CountdownState::Stopped << u"popupStart/1"_s << MenuCommand::StartCountdown
                            << opening.presets.at(1);
    // While paused, the first entry of the submenu is Restart, whose hint is that word and not a
    // record.
    QTest::newRow("Restart") << CountdownState::Paused << u"popupStart/0"_s << MenuCommand::StartCountdown
                             << u"Restart"_s;
}

void TestPopupMenus::choosingAnItemCallsTheHandler()
{
    QFETCH(CountdownState, state);
    QFETCH(QString, path);
    Opening opening;
    opening.state = state;
    QMenu menu;
    QList<MenuItem> chosen;
    hv::PopupMenuFiller filler(menu, [&chosen](const MenuItem &item) { chosen.append(item); });
    filler.fill(opening.popupMenu1());

    QAction *action = actionAt(menu, path);
    QVERIFY(action);
    // trigger calls the handler before it returns, and does nothing on a disabled action, so the
    // count of 1 also shows that the item was enabled.
    action->trigger();
    QCOMPARE(chosen.size(), 1);
    QTEST(chosen.first().command, "command");
    QTEST(chosen.first().hint, "hint");
}

void TestPopupMenus::launcherMenuWithIcons()
{
    const Opening opening;
    QMenu menu;
    QList<MenuItem> chosen;
    hv::PopupMenuFiller filler(menu, [&chosen](const MenuItem &item) { chosen.append(item); });
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    const QList<QIcon> icons{QIcon(red), QIcon(blue)};
    // Icons are matched to entries by position. Copies of a QIcon share their cacheKey, so equal
    // keys below mean the very icon passed in and not a lookalike.
    filler.setLauncherIcons(icons);
    filler.fill(hv::buildPopupMenu2(opening.launcher, opening.language));

    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 2);
    for (qsizetype i = 0; i < actions.size(); ++i)
        QCOMPARE(actions.at(i)->icon().cacheKey(), icons.at(i).cacheKey());
    actions.at(0)->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().command, MenuCommand::Launch);
    QCOMPARE(chosen.first().hint, opening.launcher.at(0));

    // "[none]" has no icon and does nothing the window acts on.
    filler.fill(hv::buildPopupMenu2({}, opening.language));
    QCOMPARE(menu.actions().size(), 1);
    QVERIFY(menu.actions().first()->icon().isNull());
    menu.actions().first()->trigger();
    // The last item recorded before was a Launch, so None here shows that the handler did run for
    // this entry.
    QCOMPARE(chosen.last().command, MenuCommand::None);
}

void TestPopupMenus::longEntriesCutWithTheirTooltipsWhole()
{
    Opening opening;
    // 11 characters of path and 300 of filler make 311, far beyond the width of 100 that the menus
    // are held to below.
    const QString entry = u"/home/user/"_s + QString(300, u'x');
    opening.launcher = {entry, u"/home/user/a.txt"_s};
    QMenu menu1;
    hv::PopupMenuFiller filler1(menu1, [](const MenuItem &) {});
    filler1.fill(opening.popupMenu1());
    QMenu menu2;
    hv::PopupMenuFiller filler2(menu2, [](const MenuItem &) {});
    filler2.fill(hv::buildPopupMenu2(opening.launcher, opening.language));

    // Tooltips in the launcher menus only: the presets' hints are records, not texts to read.
    const auto *launcher = menu1.findChild<QMenu *>(u"popupLaun"_s);
    QVERIFY(launcher->toolTipsVisible());
    QVERIFY(menu2.toolTipsVisible());
    QVERIFY(!menu1.toolTipsVisible());
    QVERIFY(!menu1.findChild<QMenu *>(u"popupStart"_s)->toolTipsVisible());

    // As narrow as a caption of about 60 characters, not as wide as the entry.
    const QFontMetrics metrics(menu2.font());
    // The bound of 100 characters leaves room for icon and margins around a cut caption, yet an
    // uncut entry would exceed it.
    QVERIFY2(menu2.sizeHint().width() < metrics.horizontalAdvance(QString(100, u'x')),
             qPrintable(QString::number(menu2.sizeHint().width())));
    QVERIFY(launcher->sizeHint().width() < metrics.horizontalAdvance(QString(100, u'x')));

    // Hovering the entry shows it whole.
    menu2.popup(QPoint(0, 0));
    // The menu has to be on screen and laid out before the position of an action means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&menu2));
    const QPoint over = menu2.actionGeometry(menu2.actions().at(0)).center();
    QHelpEvent help(QEvent::ToolTip, over, menu2.mapToGlobal(over));
    // sendEvent delivers the event before it returns, so the tooltip text can be read straight
    // away.
    QApplication::sendEvent(&menu2, &help);
    QCOMPARE(QToolTip::text(), entry);
    QToolTip::hideText();
    menu2.close();
}

void TestPopupMenus::refillingLeavesNothingStale()
{
    const Opening opening;
    QMenu menu;
    int calls = 0;
    // Declared empty so that the handler can capture it by reference before the filler exists.
    std::unique_ptr<hv::PopupMenuFiller> filler;
    // A handler may refill the menu whose action it runs for.
    filler = std::make_unique<hv::PopupMenuFiller>(menu, [&](const MenuItem &) {
        ++calls;
        filler->fill(opening.popupMenu1());
    });

    filler->fill(opening.popupMenu1());
    const qsizetype actions = menu.findChildren<QAction *>().size();
    const qsizetype submenus = menu.findChildren<QMenu *>().size();
    // A QPointer turns null when its object is deleted. No event loop runs between the refill and
    // the checks, so a deletion that was only queued would fail them.
    const QPointer<QAction> oldEntry = actionAt(menu, u"popupLaun/0"_s);
    const QPointer<QMenu> oldLauncher = menu.findChild<QMenu *>(u"popupLaun"_s);
    QVERIFY(oldEntry && oldLauncher);

    filler->fill(opening.popupMenu1());
    QVERIFY(!oldEntry);
    QVERIFY(!oldLauncher);
    // The same model must give the same totals; a higher count would mean leftovers from the first
    // fill.
    QCOMPARE(menu.findChildren<QAction *>().size(), actions);
    QCOMPARE(menu.findChildren<QMenu *>().size(), submenus);

    actionAt(menu, u"popupExit"_s)->trigger();
    // Looked up afresh, because the trigger before it refilled the menu and pointers taken earlier
    // may be dead.
    actionAt(menu, u"popupLaun/1"_s)->trigger();
    QCOMPARE(calls, 2);

    filler->fill(hv::buildPopupMenu2({}, opening.language));
    QCOMPARE(menu.actions().size(), 1);
    QVERIFY(menu.findChildren<QMenu *>().isEmpty());

    // The actions keep their handler when the filler is gone.
    QMenu other;
    int later = 0;
    {
        // The inner block destroys the filler while the menu and the counter live on, so the
        // trigger after it runs the handler without a filler.
        hv::PopupMenuFiller shortLived(other, [&later](const MenuItem &) { ++later; });
        shortLived.fill(opening.popupMenu1());
    }
    actionAt(other, u"popupMove"_s)->trigger();
    QCOMPARE(later, 1);
}

void TestPopupMenus::submenuOfItsOwnKind()
{
    const Opening opening;
    QMenu menu;
    hv::PopupMenuFiller filler(menu, [](const MenuItem &) {});
    QStringList asked;
    filler.setSubmenuFactory([&asked](const MenuItem &item, QWidget *parent) -> QMenu * {
        asked << item.name;
        // Null declines the item and the filler makes a plain QMenu instead.
        if (item.name != u"popupLaun")
            return nullptr;
        auto *own = new QMenu(parent);
        // Marks the menu as the factory's; on any other menu this property is not valid.
        own->setProperty("own", true);
        return own;
    });
    filler.fill(opening.popupMenu1());
    // Comparing the whole list also checks that the factory is asked once for each submenu, in
    // this order.
    QCOMPARE(asked, (QStringList{u"popupClip"_s, u"popupClipTxt"_s, u"popupClipBmp"_s, u"popupLaun"_s,
                                 u"popupSize"_s, u"popupStart"_s}));
    // The factory gave its menu no name, so finding it by name shows that the filler sets one on
    // it.
    const QPointer<QMenu> own = menu.findChild<QMenu *>(u"popupLaun"_s);
    QVERIFY(own && own->property("own").toBool());
    QVERIFY(!menu.findChild<QMenu *>(u"popupStart"_s)->property("own").isValid());
    // Filled like any other submenu.
    compareWithModel(menu, opening.popupMenu1());

    filler.fill(opening.popupMenu1());
    QVERIFY(!own); // a refill deletes it with the others
}

void TestPopupMenus::ampersands_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("entryShown");
    QTest::addColumn<QString>("exitShown");

    QTest::newRow("entry with '&'") << u"Tom & Jerry"_s << u"Exit"_s << u"0. Tom & Jerry"_s << u"Exit"_s;
    // Shown as typed, because both marks are doubled: "R&&D" is stored as "R&&&&D" and drawn as
    // "R&&D". The "0. " in front is the entry's number in the menu.
    QTest::newRow("entry with '&&'") << u"R&&D"_s << u"Exit"_s << u"0. R&&D"_s << u"Exit"_s;
    // A caption from the language file is not literal, so its '&' marks the mnemonic and is not
    // drawn.
    QTest::newRow("mnemonic in the language file") << u"a"_s << u"E&xit"_s << u"0. a"_s << u"Exit"_s;
}

void TestPopupMenus::ampersands()
{
    QFETCH(QString, entry);
    QFETCH(QString, exitCaption);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(u"lang.str"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[all]\r\nlangPopupExit=" + exitCaption.toUtf8() + "\r\n");
    // Closing writes out what is still buffered; load opens the file by name and would otherwise
    // miss it.
    file.close();
    Opening opening;
    opening.language = hv::LanguageTable::load(file.fileName());
    opening.launcher = {entry};
    QMenu menu;
    hv::PopupMenuFiller filler(menu, [](const MenuItem &) {});
    filler.fill(opening.popupMenu1());

    // iconText is the text as drawn: mnemonic marks removed, "&&" shown as "&".
    QTEST(actionAt(menu, u"popupLaun/0"_s)->iconText(), "entryShown");
    QTEST(actionAt(menu, u"popupExit"_s)->iconText(), "exitShown");
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPopupMenus)
#include "tst_popupmenus.moc"

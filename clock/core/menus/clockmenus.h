#pragma once

#include "clock/core/timers/timerlists.h"
#include "skin/model/countdownstate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hv {

class LanguageTable;
struct Settings;

// What choosing an item does; the window maps each to its handler (popupMove_Click, ...).
enum class MenuCommand {
    None,
    ClipClear,
    Move,
    Minimum,
    Start, // does nothing: the item only holds the countdown presets
    Pause,
    Stop,
    Top,
    Lock,
    Option,
    Exit,
    StartCountdown, // startCountdown with the item's hint
    Launch,         // launches the entry in the item's hint
    ClipEntry,      // puts text history entry `index` back on the clipboard
    ClipPicture,    // puts picture history entry `index` back on the clipboard
    CancelSnooze,
    Size,           // the skin zoom SkinZoom::percents[index]
    Bottom,
};

// One entry of a context menu as it is to be shown. An item with children opens a submenu.
struct MenuItem
{
    QString name; // the control's name ("popupStart"); empty for items built from lists
    QString caption;
    bool separator = false;
    bool enabled = true;
    bool visible = true;
    int image = -1;       // 0-15 of the menu pictures; -1 none
    bool literal = false; // caption from the user's lists: an '&' in it is no mnemonic
    QString hint;
    int group = 0;
    int index = -1; // position in its list: launcher entry, countdown preset, history rank
    MenuCommand command = MenuCommand::None;
    bool checkable = false; // shown with a tick when `checked`
    bool checked = false;
    // A vector: in Qt 6.4 a QList of its own type keeps the item from being a QMetaType.
    std::vector<MenuItem> children;

    bool operator==(const MenuItem &) const = default;
};

// What popupMenu1 shows, read at each opening.
struct MenuInput
{
    const Settings &settings;
    CountdownState countdownState;
    const ParsedList<CountdownRecord> &countdownList;
    const QStringList &launcher;
    const LanguageTable &language;
    // The clipboard history's items, newest first; none shows a "[none]" item.
    std::vector<MenuItem> clipTexts;
    std::vector<MenuItem> clipBitmaps;
    // Alarms wait on the message window's Snooze: "Cancel snooze" shows.
    bool snoozePending = false;
};

// The clock's context menu, built fresh for each opening.
std::vector<MenuItem> buildPopupMenu1(const MenuInput &input);
// The Launcher skin button's menu. Here and in popupMenu1's Launcher submenu an entry longer
// than 60 characters is shown cut in the middle; its hint holds it whole.
std::vector<MenuItem> buildPopupMenu2(const QStringList &launcher, const LanguageTable &language);

// The first item named `name` at any depth; null when there is none.
const MenuItem *findMenuItem(const std::vector<MenuItem> &items, QStringView name);

} // namespace hv

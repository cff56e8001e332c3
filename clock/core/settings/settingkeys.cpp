/*
 * Holds the table that ties each settings key to its Settings field, type, default and range, and
 * the lookups over it. Each row sets one of its two member pointers and leaves the other null, so
 * a non-null number is how loops tell an int field from a QString field. The Settings constructor,
 * the name and field lookups and the clamp all read this one table, so a changed default or range
 * needs changing only here. Flag rows run from 0 to 1. The popMoveLeft and popMoveTop rows hold 0
 * to 0 because their upper bound depends on the screen, so their minimum and maximum must not be
 * used for clamping.
 */
#include "clock/core/settings/settingkeys.h"

#include <algorithm>


namespace hv {

namespace {

// clang-format off
constexpr SettingKey keys[] = {
    // key, type, default, minimum, maximum, screen limit, field
    {u"skinFileMain", SettingType::Text, 0, 0, 0, SettingLimit::Fixed, nullptr, &Settings::skinFileMain},
    {u"skinFilePop", SettingType::Text, 0, 0, 0, SettingLimit::Fixed, nullptr, &Settings::skinFilePop},
    {u"langFileName", SettingType::Text, 0, 0, 0, SettingLimit::Fixed, nullptr, &Settings::langFileName},
    {u"frmTopCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::frmTopCheck, nullptr},
    {u"frmMoveCheck", SettingType::Choice, 1, 0, 2, SettingLimit::Fixed, &Settings::frmMoveCheck, nullptr},
    {u"frmMoveWindow", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::frmMoveWindow, nullptr},
    {u"clipRecUse", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::clipRecUse, nullptr},
    {u"clipRecCount", SettingType::Number, 10, 1, 100, SettingLimit::Fixed, &Settings::clipRecCount, nullptr},
    {u"clipRecSize", SettingType::Number, 48, 16, 200, SettingLimit::Fixed, &Settings::clipRecSize, nullptr},
    {u"clipRecText", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::clipRecText, nullptr},
    {u"clipRecBitmap", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::clipRecBitmap, nullptr},
    {u"clipRecLength", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::clipRecLength, nullptr},
    {u"baseColorCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::baseColorCheck, nullptr},
    {u"baseColorHLS_H", SettingType::Number, 0, 0, 320, SettingLimit::Fixed, &Settings::baseColorHLS_H, nullptr},
    {u"baseColorHLS_S", SettingType::Number, 0, -100, 100, SettingLimit::Fixed, &Settings::baseColorHLS_S, nullptr},
    {u"baseColorGray", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::baseColorGray, nullptr},
    {u"cstrColorCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::cstrColorCheck, nullptr},
    {u"cstrColorHLS_H", SettingType::Number, 0, 0, 320, SettingLimit::Fixed, &Settings::cstrColorHLS_H, nullptr},
    {u"cstrColorHLS_S", SettingType::Number, 0, -100, 100, SettingLimit::Fixed, &Settings::cstrColorHLS_S, nullptr},
    {u"popMoveCount", SettingType::Choice, 0, 0, 4, SettingLimit::Fixed, &Settings::popMoveCount, nullptr},
    {u"popMoveLeft", SettingType::Number, 0, 0, 0, SettingLimit::ScreenWidth, &Settings::popMoveLeft, nullptr},
    {u"popMoveTop", SettingType::Number, 0, 0, 0, SettingLimit::ScreenHeight, &Settings::popMoveTop, nullptr},
    {u"soundTillCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::soundTillCheck, nullptr},
    {u"soundTillSecond", SettingType::Number, 30, 1, 9999, SettingLimit::Fixed, &Settings::soundTillSecond, nullptr},
    {u"otherTillCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::otherTillCheck, nullptr},
    {u"otherTillSecond", SettingType::Number, 10, 1, 9999, SettingLimit::Fixed, &Settings::otherTillSecond, nullptr},
    {u"countDrawPos", SettingType::Choice, 1, 0, 3, SettingLimit::Fixed, &Settings::countDrawPos, nullptr},
    {u"timeDiffeCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::timeDiffeCheck, nullptr},
    {u"timeDiffeHr", SettingType::Number, 0, -23, 23, SettingLimit::Fixed, &Settings::timeDiffeHr, nullptr},
    {u"timeDiffeMn", SettingType::Number, 0, -59, 59, SettingLimit::Fixed, &Settings::timeDiffeMn, nullptr},
    {u"timeDiffeSd", SettingType::Number, 0, -59, 59, SettingLimit::Fixed, &Settings::timeDiffeSd, nullptr},
    {u"tmrLimitCheck1", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::tmrLimitCheck1, nullptr},
    {u"tmrLimitOpenHr1", SettingType::Number, 0, 0, 23, SettingLimit::Fixed, &Settings::tmrLimitOpenHr1, nullptr},
    {u"tmrLimitOpenMn1", SettingType::Number, 0, 0, 59, SettingLimit::Fixed, &Settings::tmrLimitOpenMn1, nullptr},
    {u"tmrLimitEndHr1", SettingType::Number, 6, 0, 23, SettingLimit::Fixed, &Settings::tmrLimitEndHr1, nullptr},
    {u"tmrLimitEndMn1", SettingType::Number, 0, 0, 59, SettingLimit::Fixed, &Settings::tmrLimitEndMn1, nullptr},
    {u"tmrLimitCheck2", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::tmrLimitCheck2, nullptr},
    {u"tmrLimitOpenHr2", SettingType::Number, 12, 0, 23, SettingLimit::Fixed, &Settings::tmrLimitOpenHr2, nullptr},
    {u"tmrLimitOpenMn2", SettingType::Number, 0, 0, 59, SettingLimit::Fixed, &Settings::tmrLimitOpenMn2, nullptr},
    {u"tmrLimitEndHr2", SettingType::Number, 18, 0, 23, SettingLimit::Fixed, &Settings::tmrLimitEndHr2, nullptr},
    {u"tmrLimitEndMn2", SettingType::Number, 0, 0, 59, SettingLimit::Fixed, &Settings::tmrLimitEndMn2, nullptr},
    {u"transMainCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::transMainCheck, nullptr},
    {u"transMainCount", SettingType::Number, 255, 16, 255, SettingLimit::Fixed, &Settings::transMainCount, nullptr},
    {u"transOptCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::transOptCheck, nullptr},
    {u"transOptCount", SettingType::Number, 255, 16, 255, SettingLimit::Fixed, &Settings::transOptCount, nullptr},
    {u"transOpenCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::transOpenCheck, nullptr},
    {u"transOpenCount", SettingType::Number, 255, 16, 255, SettingLimit::Fixed, &Settings::transOpenCount, nullptr},
    {u"transMsgCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::transMsgCheck, nullptr},
    {u"transMsgCount", SettingType::Number, 255, 16, 255, SettingLimit::Fixed, &Settings::transMsgCount, nullptr},
    {u"sleepCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::sleepCheck, nullptr},
    {u"sleepMinute", SettingType::Number, 60, 0, 9999, SettingLimit::Fixed, &Settings::sleepMinute, nullptr},
    {u"cursorEscape", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::cursorEscape, nullptr},
    {u"titleChange", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::titleChange, nullptr},
    {u"miniTasktray", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::miniTasktray, nullptr},
    {u"hvSaveLimit", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::hvSaveLimit, nullptr},
    {u"taskbarPos", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::taskbarPos, nullptr},
    {u"hourHalf", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::hourHalf, nullptr},
    {u"colonFrash", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::colonFrash, nullptr},
    {u"listColumn", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::listColumn, nullptr},
    {u"messagePos", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::messagePos, nullptr},
    {u"handsSmooth", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::handsSmooth, nullptr},
    {u"fileMCI", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::fileMCI, nullptr},
    {u"fileSkin", SettingType::Flag, 1, 0, 1, SettingLimit::Fixed, &Settings::fileSkin, nullptr},
    {u"snoozeMinutes", SettingType::Number, 5, 1, 60, SettingLimit::Fixed, &Settings::snoozeMinutes, nullptr},
    {u"skinZoom", SettingType::Number, 100, 100, 400, SettingLimit::Fixed, &Settings::skinZoom, nullptr},
    {u"frmBottomCheck", SettingType::Flag, 0, 0, 1, SettingLimit::Fixed, &Settings::frmBottomCheck, nullptr},
};
// clang-format on

} // namespace

// The span is a view of the static table: nothing is copied, and it stays valid as long as the
// program runs. Its length comes from the array itself, so a new row reaches the loops that load
// and save settings without a count to update.
std::span<const SettingKey> settingKeys()
{
    return keys;
}

// Searches the table from the top and returns the first match, or null for a name that has no row,
// so callers must check the result before using it. The pointer leads into the static table and is
// not the caller's to delete.
const SettingKey *findSettingKey(QStringView key)
{
    const auto it = std::find_if(std::begin(keys), std::end(keys), [key](const SettingKey &k) {
        // Case is ignored, so "CLIPRECUSE" finds the clipRecUse row. Two keys that differ only in
        // case would therefore count as one, and the later row could not be found by name.
        return k.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    return it == std::end(keys) ? nullptr : &*it;
}

// Finds the row by the field it fills instead of by name, which lets code that works with a
// Settings member reach its default and range without spelling the key. Works for int fields only;
// an int field without a row gives null.
const SettingKey *findSettingKey(int Settings::*field)
{
    // Text rows hold a null number, so a null field would match the first of them rather than
    // nothing. Pass the address of a real member, such as &Settings::sleepMinute.
    const auto it =
        std::find_if(std::begin(keys), std::end(keys), [field](const SettingKey &k) { return k.number == field; });
    return it == std::end(keys) ? nullptr : &*it;
}

// Limits the value only in the result and leaves the Settings object as it was, so a later save
// still writes the number that was loaded. Use it where an out-of-range number from the file would
// upset a calculation, as ActiveWindows does for its hours and minutes.
int clampedSetting(const Settings &settings, int Settings::*field)
{
    const SettingKey *key = findSettingKey(field);
    // The field must have a row, and its range must be Fixed: clamping popMoveLeft to its 0 to 0
    // would turn every position into 0. Q_ASSERT does nothing in a release build, so this states
    // the caller's duty and does not handle a null key at run time.
    Q_ASSERT(key && key->limit == SettingLimit::Fixed);
    // For example, a tmrLimitEndHr1 of 30 gives 23, a transMainCount of 5 gives 16, and a
    // timeDiffeHr of -40 gives -23. std::clamp needs minimum <= maximum, which a new row has to
    // respect.
    return std::clamp(settings.*field, key->minimum, key->maximum);
}

// The int members have no initialisers of their own, so this loop is what gives them a value: a
// new int field without a row in the table would stay indeterminate, and even comparing two
// Settings would read it. The table is constexpr and so is ready before any constructor runs,
// including that of a static Settings object.
Settings::Settings()
{
    for (const SettingKey &k : keys) {
        // Text rows are skipped, as their QString members already start out empty. For a number
        // row the pointer picks the member: the clipRecCount row sets clipRecCount to 10.
        if (k.number)
            this->*k.number = k.defaultValue;
    }
}

} // namespace hv

#pragma once

#include "clock/core/settings/settings.h"

#include <QStringView>

#include <span>

namespace hv {

enum class SettingType {
    Text,   // a path or other free text
    Flag,   // 0 or 1
    Choice, // one of the codes minimum..maximum
    Number, // an integer in minimum..maximum
};

// Ranges that depend on the screen: 0 to screen size minus the main window's size.
enum class SettingLimit { Fixed, ScreenWidth, ScreenHeight };

// One row of the settings table: loading, saving and the options dialog all read it.
struct SettingKey
{
    QStringView key;
    SettingType type;
    int defaultValue;
    int minimum;
    int maximum;
    SettingLimit limit;
    int Settings::*number;   // null for text keys
    QString Settings::*text; // null for number keys
};

inline constexpr QStringView settingsDataSection = u"data";
inline constexpr QStringView settingsPosSection = u"pos";

// The keys of section "data" in the order they are read and written.
std::span<const SettingKey> settingKeys();
const SettingKey *findSettingKey(QStringView key);
const SettingKey *findSettingKey(int Settings::*field);

// A number field's value kept within its key's fixed range: files are not range-checked on load.
int clampedSetting(const Settings &settings, int Settings::*field);

} // namespace hv

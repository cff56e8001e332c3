#pragma once

#include "clock/core/options/timerpages/timerpagetable.h"

#include <QString>

#include <array>

namespace hv {

inline constexpr QStringView columnWidthsFileName = u"s001List.dat";

// Remembered column widths of the three timer lists (s001List.dat, section "ctrls"), one per
// column of their pages.
struct ColumnWidths
{
    std::array<int, timerColumnCount(TimerPageKind::Standard)> standard{};     // keys tmr_listW0..
    std::array<int, timerColumnCount(TimerPageKind::Periodical)> periodical{}; // keys tmp_listW0..
    std::array<int, timerColumnCount(TimerPageKind::Schedule)> schedule{};     // keys tms_listW0..

    bool operator==(const ColumnWidths &) const = default;
};

// The widths to use when the timer pages open: those of the file when listColumn is 1 and the
// file exists, each missing or broken key falling back to its entry in defaults.
ColumnWidths readColumnWidths(const QString &dataDir, int listColumn, const ColumnWidths &defaults);

// Applying the options: the widths are kept only while listColumn is 1 and the language file
// stayed the same; otherwise the file is removed so the language file's widths take effect.
bool storeColumnWidths(const QString &dataDir, const ColumnWidths &widths, int listColumn, bool languageChanged);

} // namespace hv

#pragma once

#include "clock/core/settings/filefailures.h"
#include "clock/core/timers/alarmstate.h"

#include <optional>

namespace hv {

class LanguageTable;

// The message window's notice when the options dialog's Delete left files of the history behind,
// which would bring it back at the next start: which files, and in which folder. None when every
// file went.
std::optional<Notice> clipDeleteNotice(const FileFailures &notRemoved, const LanguageTable &language);

} // namespace hv

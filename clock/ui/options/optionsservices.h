#pragma once

#include "clock/core/timers/alarmstate.h"

#include <QDate>
#include <QString>

#include <optional>

namespace hv {

class FileIcons;
class LanguageTable;

// Where the file chooser puts the path it delivers; the options pages pass it with the filter.
enum class FilePurpose {
    StandardInput = 11,
    StandardReplace = 12,
    PeriodicalInput = 21,
    PeriodicalReplace = 22,
    ScheduleInput = 31,
    ScheduleReplace = 32,
    CountdownInput = 41,
    CountdownReplace = 42,
    Launcher = 101,
    MainSkin = 102,
    Language = 103,
};

// What a page of the options dialog may ask of the dialog while it is open. The dialog answers
// from the clock window; tests answer with fakes.
class OptionsServices
{
public:
    virtual ~OptionsServices() = default;

    virtual const LanguageTable &language() const = 0;
    // The clock's date, where a new schedule starts.
    virtual QDate today() const = 0;
    // A notice in the clock's message window (a full list, an empty entry).
    virtual void showNotice(const Notice &notice) = 0;
    // The file chooser, modal; nothing when it was cancelled or no file was chosen. `filter`
    // holds descriptions and patterns alternating, separated by '|'.
    virtual std::optional<QString> chooseFile(FilePurpose purpose, const QString &filter) = 0;
    // The desktop's icons of files, for the launcher page's preview.
    virtual FileIcons &fileIcons() = 0;
    // The clipboard page's Delete: the clock's history goes at once, whatever the dialog's end.
    virtual void clearClipboardHistory() = 0;
    // A timer page's test button: plays what the action would play.
    virtual void testAction(const QString &action, const QString &parameter, bool message) = 0;
};

} // namespace hv

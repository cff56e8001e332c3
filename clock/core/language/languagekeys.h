/*
 * Holds the table of language file values, with section, key, type and default for each, and a key
 * type that names one row by its index. Code names a key with a literal, which the compiler turns
 * into an index by searching the table; from then on the row is reached directly, without
 * comparing strings. Because the table is constexpr and in the header, each source file that
 * includes it can do that search while compiling. Keys are searched by name alone, without the
 * section, so a name has to be unique across all sections.
 */
#pragma once

#include <QStringView>

#include <cstddef>
#include <optional>
#include <string_view>

namespace hv {

inline constexpr QStringView languageFileDefaultName = u"lang_hv_english.str";
inline constexpr QStringView languageFileJapaneseName = u"lang_hv_japanese.str";

// Tells which of the two defaults in a row counts.
enum class LanguageValue { Text, Number };

// One value of sections "all", "main" and "opt" of a language file.
struct LanguageKeyInfo
{
    // A row with only a section and a key lands here and becomes a text whose default is empty, as
    // langFontName1 does.
    constexpr LanguageKeyInfo(std::u16string_view inSection, std::u16string_view name,
                              std::u16string_view fallback = {})
        : section(inSection), key(name), type(LanguageValue::Text), defaultText(fallback)
    {
    }
    // Chosen when the third value is an integer, as with -11 for langFontHeight1; the type follows
    // from the overload, so a row never states it.
    constexpr LanguageKeyInfo(std::u16string_view inSection, std::u16string_view name, int fallback)
        : section(inSection), key(name), type(LanguageValue::Number), defaultNumber(fallback)
    {
    }

    // The strings are views and own nothing. The table's rows point at literals, which live as
    // long as the program; a row built from a temporary string would be left dangling.
    std::u16string_view section;
    std::u16string_view key;
    LanguageValue type;
    // Empty for a number row, and also for a text row given no default, so emptiness alone does
    // not tell the type.
    std::u16string_view defaultText;
    // Stays 0 for text rows.
    int defaultNumber = 0;
};

// The values in the order they are read. The table lives in the header so that a key named in
// code is checked when the program is compiled (see LanguageKey).
// clang-format off
inline constexpr LanguageKeyInfo languageKeys[] = {
    {u"all", u"langFontName1"},
    {u"all", u"langFontName2"},
    {u"all", u"langFontHeight1", -11},
    {u"all", u"langFontHeight2", -11},
    {u"all", u"langTimerCountdownMinute"},
    {u"all", u"langTimerCountdownSecond"},
    {u"all", u"langTimerSetYear"},
    {u"all", u"langTimerSetMonth"},
    {u"all", u"langTimerSetDay"},
    {u"all", u"langTimerSetHour"},
    {u"all", u"langTimerSetMinute"},
    {u"all", u"langTimerSetSecond"},
    {u"all", u"langPopupLauncher", u"Launcher"},
    {u"all", u"langPopupClip", u"Clipboard"},
    {u"all", u"langPopupClipText", u"Text"},
    {u"all", u"langPopupClipBitmap", u"Bitmap"},
    {u"all", u"langPopupClipClear", u"Clear"},
    {u"all", u"langPopupClipNone", u"[none]"},
    {u"all", u"langPopupMove", u"Move"},
    {u"all", u"langPopupMinimum", u"Minimum"},
    {u"all", u"langPopupStart", u"Start"},
    {u"all", u"langPopupRestart", u"Restart"},
    {u"all", u"langPopupPause", u"Pause"},
    {u"all", u"langPopupStop", u"Stop"},
    {u"all", u"langPopupTop1", u"Top"},
    {u"all", u"langPopupTop2", u"* Top"},
    {u"all", u"langPopupLock1", u"Lock"},
    {u"all", u"langPopupLock2", u"* Lock"},
    {u"all", u"langPopupOption", u"Option"},
    {u"all", u"langPopupExit", u"Exit"},
    {u"all", u"langMsgSnooze", u"&Snooze"},
    {u"all", u"langPopupCancelSnooze", u"Cancel snooze"},
    {u"all", u"langPopupSize", u"Size"},
    {u"all", u"langPopupBottom1", u"Bottom"},
    {u"all", u"langPopupBottom2", u"* Bottom"},

    {u"main", u"langMainCountdownNotUse1"},
    {u"main", u"langMainCountdownNotUse2"},
    {u"main", u"langMainCountdownNotUse3"},
    {u"main", u"langMainCountdownNotUseC"},
    {u"main", u"langMainCountdownExeMsg1"},
    {u"main", u"langMainCountdownExeCap1"},
    {u"main", u"langMainLauncherNotAdd1"},
    {u"main", u"langMainLauncherNotAdd2"},
    {u"main", u"langMainLauncherNotAdd3"},
    {u"main", u"langMainLauncherNotAddC"},
    {u"main", u"langMainClipNotDelete1"},
    {u"main", u"langMainClipNotDelete2"},
    {u"main", u"langMainClipNotDelete3"},
    {u"main", u"langMainClipNotDeleteC"},
    {u"main", u"langMainSetStandardCap1"},
    {u"main", u"langMainSetStandardCap2"},
    {u"main", u"langMainSetStandardMsg0"},
    {u"main", u"langMainSetStandardMsg1"},
    {u"main", u"langMainSetStandardMsg2"},
    {u"main", u"langMainSetStandardMsg3"},
    {u"main", u"langMainSetPeriodicalCap1"},
    {u"main", u"langMainSetPeriodicalCap2"},
    {u"main", u"langMainSetPeriodicalMsg1"},
    {u"main", u"langMainSetScheduleCap1"},
    {u"main", u"langMainSetScheduleCap2"},
    {u"main", u"langMainSetScheduleMsg1"},
    {u"main", u"langMainTimerSoundError1"},
    {u"main", u"langMainTimerSoundError2"},
    {u"main", u"langMainTimerSoundError3"},
    {u"main", u"langMainTimerSoundErrorC"},
    {u"main", u"langMainSettingsNotSave1", u"The settings could not be saved:"},
    {u"main", u"langMainSettingsNotSave3", u"The previous settings file is kept."},
    {u"main", u"langMainMoveLeft", u"Left"},
    {u"main", u"langMainMoveTop", u"Top"},

    {u"opt", u"langOptStartingHvTitle"},
    {u"opt", u"langOptStartingHvHour"},
    {u"opt", u"langOptStartingHvMinute"},
    {u"opt", u"langOptStartingHvSecond"},
    {u"opt", u"langOptStartingWinTitle"},
    {u"opt", u"langOptStartingWinHour"},
    {u"opt", u"langOptStartingWinMinute"},
    {u"opt", u"langOptStartingWinSecond"},
    {u"opt", u"langOptStandardTimerSort0"},
    {u"opt", u"langOptStandardTimerSort1"},
    {u"opt", u"langOptStandardTimerSort2"},
    {u"opt", u"langOptStandardTimerSort3"},
    {u"opt", u"langOptAllTimerFormat00"},
    {u"opt", u"langOptAllTimerFormat01"},
    {u"opt", u"langOptAllTimerFormat02"},
    {u"opt", u"langOptAllTimerFormat03"},
    {u"opt", u"langOptAllTimerFormat04"},
    {u"opt", u"langOptAllTimerFormat11"},
    {u"opt", u"langOptAllTimerFormat12"},
    {u"opt", u"langOptAllTimerFormat13"},
    {u"opt", u"langOptAllTimerFormat14"},
    {u"opt", u"langOptAllTimerFormat21"},
    {u"opt", u"langOptAllTimerFormat22"},
    {u"opt", u"langOptAllTimerFormat31"},
    {u"opt", u"langOptAllTimerFormat32"},
    {u"opt", u"langOptAllTimerFormat41"},
    {u"opt", u"langOptAllTimerFormat42"},
    {u"opt", u"langOptDifferenceTitleNow"},
    {u"opt", u"langOptDifferenceTitleRev"},
    {u"opt", u"langOptDifferenceHour"},
    {u"opt", u"langOptDifferenceMinute"},
    {u"opt", u"langOptDifferenceSecond"},
    {u"opt", u"langOptVersionMsg3"},
    {u"opt", u"langOptVersionMsgC"},
    {u"opt", u"langOptAllTimerNotWeek1"},
    {u"opt", u"langOptAllTimerNotWeek2"},
    {u"opt", u"langOptAllTimerNotWeek3"},
    {u"opt", u"langOptAllTimerNotWeekC"},
    {u"opt", u"langOptAllTimerNotView1"},
    {u"opt", u"langOptAllTimerNotView21"},
    {u"opt", u"langOptAllTimerNotView22"},
    {u"opt", u"langOptAllTimerNotView3"},
    {u"opt", u"langOptAllTimerNotViewC"},
    {u"opt", u"langOptAllTimerTestIn1"},
    {u"opt", u"langOptAllTimerTestIn21"},
    {u"opt", u"langOptAllTimerTestIn22"},
    {u"opt", u"langOptAllTimerTestIn3"},
    {u"opt", u"langOptAllTimerTestInC"},
    {u"opt", u"langOptAllTimerTestOut1"},
    {u"opt", u"langOptAllTimerTestOut21"},
    {u"opt", u"langOptAllTimerTestOut22"},
    {u"opt", u"langOptAllTimerTestOut3"},
    {u"opt", u"langOptAllTimerTestOutC"},
    {u"opt", u"langOptAllTimerTestError1"},
    {u"opt", u"langOptAllTimerTestError2"},
    {u"opt", u"langOptAllTimerTestError3"},
    {u"opt", u"langOptAllTimerTestErrorC"},
    {u"opt", u"langOptStandardNotAdd1"},
    {u"opt", u"langOptStandardNotAdd2"},
    {u"opt", u"langOptStandardNotAdd3"},
    {u"opt", u"langOptStandardNotAddC"},
    {u"opt", u"langOptPeriodicalNotAdd1"},
    {u"opt", u"langOptPeriodicalNotAdd2"},
    {u"opt", u"langOptPeriodicalNotAdd3"},
    {u"opt", u"langOptPeriodicalNotAddC"},
    {u"opt", u"langOptCountdownNotAdd1"},
    {u"opt", u"langOptCountdownNotAdd2"},
    {u"opt", u"langOptCountdownNotAdd3"},
    {u"opt", u"langOptCountdownNotAddC"},
    {u"opt", u"langOptScheduleNotAdd1"},
    {u"opt", u"langOptScheduleNotAdd2"},
    {u"opt", u"langOptScheduleNotAdd3"},
    {u"opt", u"langOptScheduleNotAddC"},
    {u"opt", u"langOptLauncherNotAdd1"},
    {u"opt", u"langOptLauncherNotAdd2"},
    {u"opt", u"langOptLauncherNotAdd3"},
    {u"opt", u"langOptLauncherNotAddC"},
    {u"opt", u"langOptSkinViewMsg11"},
    {u"opt", u"langOptSkinViewMsg12"},
    {u"opt", u"langOptAllTimerTextCut1", u"The pasted or dropped text was too long."},
    {u"opt", u"langOptAllTimerTextCut2", u"Characters kept:"},
    {u"opt", u"langOptAllTimerTextCut3", u"The rest was left out."},
    {u"opt", u"langOptAllTimerTextCutC", u"Text too long"},
    {u"opt", u"langOptAllTimerNotSave1", u"This timer cannot be saved."},
    {u"opt", u"langOptAllTimerNotSave21", u"The text in \"%1\" has %2 characters; at most %3 fit."},
    {u"opt", u"langOptAllTimerNotSave22", u"The text in \"%1\" holds a line break."},
    {u"opt", u"langOptAllTimerNotSave23", u"\"%2\" in \"%1\" does not fit the timer list."},
    {u"opt", u"langOptAllTimerNotSave3", u"Correct it or delete it, then press OK again."},
    {u"opt", u"langOptAllTimerNotSaveC", u"Timers"},
    {u"opt", u"langOptAllTimerUse", u"Use"},
    {u"opt", u"langOptFileClear", u"Clear"},
    {u"opt", u"langOptLauncherUp", u"Up"},
    {u"opt", u"langOptLauncherDown", u"Down"},
    {u"opt", u"langOptVersionDataFolder", u"Data folder:"},
    {u"opt", u"langOptAutostartNotSave1", u"The desktop session's start entry could not be changed:"},
    {u"opt", u"langOptAutostartNotSave3", u"The other options were taken over."},
    {u"opt", u"langOptAutostartNotSaveC", u"Start with the desktop session"},
    {u"opt", u"langOptHelpMissing1", u"The guide was not found in these folders:"},
    {u"opt", u"langOptHelpMissing3", u"Installing Horvane again brings it back."},
    {u"opt", u"langOptHelpMissingC", u"Help"},
};
// clang-format on

inline constexpr std::size_t languageKeyCount = std::size(languageKeys);

// A key of the language table. Built from a literal, the name is looked up while the program
// compiles, so a misspelt key does not build and a lookup costs one array index.
class LanguageKey
{
public:
    // N counts the literal's closing null, so N - 1 is the name's length: u"langPopupExit" has 13
    // characters and N is 14. The constructor is not explicit, so a function taking a LanguageKey
    // can be called with the bare literal.
    template<std::size_t N>
    consteval LanguageKey(const char16_t (&name)[N])
        : m_index(indexOf(std::u16string_view(name, N - 1)))
    {
        // This throw never runs in the finished program. The constructor is consteval, and
        // reaching a throw during constant evaluation makes the call ill-formed, which is what
        // stops the build.
        if (m_index == languageKeyCount)
            throw "not a key of the language table";
    }

    // Names that arrive at run time; keys match without regard to case, as in the file.
    static std::optional<LanguageKey> find(QStringView name);

    // The key named `stem` followed by `end`, looked up while the program compiles; none when the
    // table has no such key.
    static consteval std::optional<LanguageKey> joined(std::u16string_view stem, std::u16string_view end)
    {
        // Compares in place instead of joining the two parts into a string. Upper and lower case
        // must match exactly here, as they must for a key given as a literal.
        for (std::size_t i = 0; i < languageKeyCount; ++i) {
            const std::u16string_view key = languageKeys[i].key;
            // The length test makes the two parts meet without a gap or an overlap. The stem
            // "langPopup" and the end "Text" would otherwise match "langPopupClipText", which has
            // 17 characters where the parts have 13. With the stem "langPopupClip" the sum is 17
            // and the row is taken.
            if (key.size() == stem.size() + end.size() && key.starts_with(stem) && key.ends_with(end))
                return LanguageKey(i);
        }
        // Unlike the literal constructor, a missing key is an ordinary result here and the program
        // still builds, so the caller has to test for it.
        return std::nullopt;
    }

    // The row's position in the table, below languageKeyCount for a key made from a literal or by
    // joined, so it can also index an array holding one value per row.
    constexpr std::size_t index() const { return m_index; }
    // Refers to the row in the table itself, so the reference stays valid for the whole run and
    // nothing is copied.
    constexpr const LanguageKeyInfo &info() const { return languageKeys[m_index]; }

private:
    // Takes the index unchecked, and info() relies on it being in range, so it is private and
    // meant for code that has just found the row. Explicit keeps a plain number from turning into
    // a key unnoticed.
    constexpr explicit LanguageKey(std::size_t index) : m_index(index) {}

    // Returns languageKeyCount, one past the last row, when the name is missing; the literal
    // constructor tests for exactly that value. If a name stood in the table twice, the first row
    // would win and the second could not be reached by a literal.
    static constexpr std::size_t indexOf(std::u16string_view name)
    {
        for (std::size_t i = 0; i < languageKeyCount; ++i) {
            if (languageKeys[i].key == name)
                return i;
        }
        return languageKeyCount;
    }

    // Follows the order of the table: a row inserted in the middle moves each index after it by
    // one. Keys in code adjust when they are recompiled, but a number stored outside the program
    // would then point at another row.
    std::size_t m_index;
};

} // namespace hv

#pragma once

#include "clock/core/language/languagekeys.h"
#include "clock/core/timers/alarmstate.h"

#include <optional>

namespace hv {

class LanguageTable;

// The language keys of one message after their common stem: caption "C", lines "1" to "3"
// ("langOptLauncherNotAdd" names langOptLauncherNotAddC, ...1, ...2 and ...3). Looked up while
// the program compiles, so a stem without its first and third line does not build. A message
// whose stem has no caption or no second line key shows that text empty.
class MessageKeys
{
public:
    template<std::size_t N>
    consteval MessageKeys(const char16_t (&stem)[N])
        : MessageKeys(std::u16string_view(stem, N - 1), LanguageKey::joined(std::u16string_view(stem, N - 1), u"2"))
    {
    }

    // The second line from the stem's key that ends in `secondLine` ("21", "22") instead of "2".
    template<std::size_t N, std::size_t M>
    consteval MessageKeys(const char16_t (&stem)[N], const char16_t (&secondLine)[M])
        : MessageKeys(std::u16string_view(stem, N - 1),
                      LanguageKey::joined(std::u16string_view(stem, N - 1), std::u16string_view(secondLine, M - 1)))
    {
        if (!line2)
            throw "not a key of the language table";
    }

    std::optional<LanguageKey> caption;
    LanguageKey line1;
    std::optional<LanguageKey> line2;
    LanguageKey line3;

private:
    consteval MessageKeys(std::u16string_view stem, std::optional<LanguageKey> secondLine)
        : caption(LanguageKey::joined(stem, u"C"))
        , line1(required(stem, u"1"))
        , line2(secondLine)
        , line3(required(stem, u"3"))
    {
    }

    static consteval LanguageKey required(std::u16string_view stem, std::u16string_view end)
    {
        const std::optional<LanguageKey> key = LanguageKey::joined(stem, end);
        if (!key)
            throw "not a key of the language table";
        return *key;
    }
};

// The message window's texts for a message, in the table's language.
//
//     Notice{messageTexts(language, u"langOptLauncherNotAdd"), warningIcon};
MessageTexts messageTexts(const LanguageTable &language, const MessageKeys &keys);
// The same with a second line made at run time (what went wrong, and where) in place of the
// stem's own.
MessageTexts messageTexts(const LanguageTable &language, const MessageKeys &keys, const QString &secondLine);

// The three lines one under another, for a notification that has a title of its own.
QString messageLines(const MessageTexts &texts);

} // namespace hv

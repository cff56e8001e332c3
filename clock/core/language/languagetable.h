#pragma once

#include "clock/core/language/languagekeys.h"

#include <QString>

#include <array>
#include <initializer_list>

namespace hv {

class IniDocument;

// A face name and a height in the platform's font convention (negative: character height in
// pixels), as the language file gives them.
struct LanguageFont
{
    QString face;
    int height = 0;

    bool operator==(const LanguageFont &) const = default;
};

// The texts and fonts of sections "all", "main" and "opt" of a language file. A key the file
// lacks, or a height that is not a number, holds its default.
class LanguageTable
{
public:
    LanguageTable();

    static LanguageTable read(const IniDocument &file);
    // A missing or unreadable file gives the defaults.
    static LanguageTable load(const QString &path);

    const QString &text(LanguageKey key) const;
    int number(LanguageKey key) const;
    // The text with "%1", "%2", ... replaced by the values, in one pass so that a value holding
    // "%2" stays as it is. A translation may leave a placeholder out or repeat it; one without a
    // value stays as written.
    QString filled(LanguageKey key, std::initializer_list<QStringView> values) const;

    // Font 1 is the dialogs' font, font 2 the timer lists'.
    LanguageFont font1() const;
    LanguageFont font2() const;

    bool operator==(const LanguageTable &) const = default;

private:
    std::array<QString, languageKeyCount> m_texts;
    std::array<int, languageKeyCount> m_numbers{};
};

} // namespace hv

/*
 * Holds the language's texts and numbers in two arrays that share the key's index. A table starts
 * out with the built-in defaults, and read() then lays the file's values over them, so a lookup
 * needs no case for a missing key.
 */
#include "clock/core/language/languagetable.h"

#include "common/inidocument.h"

namespace hv {

namespace {

QStringView view(std::u16string_view text)
{
    // The view owns nothing: the characters must outlive it, and callers that keep the text copy
    // it with toString().
    return QStringView(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<LanguageKey> LanguageKey::find(QStringView name)
{
    // Case is ignored, and the first match in table order wins; its position becomes the key's
    // index into both arrays.
    for (std::size_t i = 0; i < languageKeyCount; ++i) {
        if (view(languageKeys[i].key).compare(name, Qt::CaseInsensitive) == 0)
            return LanguageKey(i);
    }
    return std::nullopt;
}

LanguageTable::LanguageTable()
{
    for (std::size_t i = 0; i < languageKeyCount; ++i) {
        m_texts[i] = view(languageKeys[i].defaultText).toString();
        m_numbers[i] = languageKeys[i].defaultNumber;
    }
}

LanguageTable LanguageTable::read(const IniDocument &file)
{
    LanguageTable table;
    for (std::size_t i = 0; i < languageKeyCount; ++i) {
        const LanguageKeyInfo &key = languageKeys[i];
        if (key.type == LanguageValue::Number)
            table.m_numbers[i] = file.readInt(view(key.section), view(key.key), key.defaultNumber);
        else if (std::optional<QString> value = file.value(view(key.section), view(key.key)))
            table.m_texts[i] = std::move(*value);
    }
    return table;
}

LanguageTable LanguageTable::load(const QString &path)
{
    return read(IniDocument::load(path));
}

const QString &LanguageTable::text(LanguageKey key) const
{
    Q_ASSERT(key.info().type == LanguageValue::Text);
    return m_texts[key.index()];
}

int LanguageTable::number(LanguageKey key) const
{
    Q_ASSERT(key.info().type == LanguageValue::Number);
    return m_numbers[key.index()];
}

QString LanguageTable::filled(LanguageKey key, std::initializer_list<QStringView> values) const
{
    const QString &pattern = text(key);
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Only one digit is read, and digitValue() gives -1 for anything else. With one value "x",
        // "%10" becomes "x0", while "%0", "%2" and a '%' at the end stay as written.
        const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (c == u'%' && n >= 1 && n <= int(values.size())) {
            result += values.begin()[n - 1];
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

LanguageFont LanguageTable::font1() const
{
    return {text(u"langFontName1"), number(u"langFontHeight1")};
}

LanguageFont LanguageTable::font2() const
{
    return {text(u"langFontName2"), number(u"langFontHeight2")};
}

} // namespace hv

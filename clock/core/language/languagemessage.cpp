/*
 * Looks up the texts of one message by its keys and joins its lines.
 */
#include "clock/core/language/languagemessage.h"

#include "clock/core/language/languagetable.h"

namespace hv {

MessageTexts messageTexts(const LanguageTable &language, const MessageKeys &keys)
{
    return messageTexts(language, keys, keys.line2 ? language.text(*keys.line2) : QString());
}

MessageTexts messageTexts(const LanguageTable &language, const MessageKeys &keys, const QString &secondLine)
{
    return {keys.caption ? language.text(*keys.caption) : QString(), language.text(keys.line1), secondLine,
            language.text(keys.line3)};
}

QString messageLines(const MessageTexts &texts)
{
    // An empty second line keeps its line break, so "a", "" and "b" come out with a blank line
    // between them.
    return texts.line1 + u'\n' + texts.line2 + u'\n' + texts.line3;
}

} // namespace hv

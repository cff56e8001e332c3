#include "clock/core/clipboard/clipdeletenotice.h"

#include "clock/core/language/languagemessage.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int warningIcon = 1;
// A read-only folder leaves every file: the line names a few, as the window does not wrap.
constexpr std::size_t namesShown = 3;

} // namespace

std::optional<Notice> clipDeleteNotice(const FileFailures &notRemoved, const LanguageTable &language)
{
    if (notRemoved.empty())
        return std::nullopt;
    QStringList names;
    for (std::size_t i = 0; i < std::min(notRemoved.size(), namesShown); ++i)
        names << QFileInfo(notRemoved[i].path).fileName();
    if (notRemoved.size() > namesShown)
        names << u"..."_s;
    const QString folder = QDir::toNativeSeparators(QFileInfo(notRemoved.front().path).absolutePath());
    MessageTexts texts = messageTexts(language, u"langMainClipNotDelete");
    texts.line2 += u' ' + names.join(u", "_s);
    texts.line3 += u' ' + folder;
    return Notice{texts, warningIcon, false};
}

} // namespace hv

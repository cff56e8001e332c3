/*
 * Builds three label lines from the head of a skin file: a size-limited read, a parse of the head,
 * then decoding of its byte fields as UTF-8.
 */
#include "clock/core/options/skinsummary.h"

#include "common/saferead.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"

using namespace Qt::StringLiterals;

namespace hv {

SkinSummary skinSummary(const QString &path, const QString &msg11, const QString &msg12)
{
    if (path.isEmpty())
        return {u"1."_s, u"2."_s, u"3."_s};
    SkinFileHead head;
    // A failed read leaves the head as constructed, and the labels are then built from it the same
    // way.
    if (const SafeRead read = readFileSafely(path, skinFileMaxBytes); read.ok())
        head = parseSkinFileHead(read.bytes);
    const auto text = [](const QByteArray &bytes) { return QString::fromUtf8(bytes); };
    return {
        u"1. "_s + msg11 + u' ' + text(head.version1) + u'.' + text(head.version2) + u"    "_s + msg12 + u' '
            + text(head.creditText),
        u"2. "_s,
        u"3. "_s + text(head.userText),
    };
}

} // namespace hv

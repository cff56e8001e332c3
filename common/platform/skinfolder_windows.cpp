#include "common/platform/skinfolder.h"

namespace hv {

QString chooseSkinFolder(const SkinFolderFacts &)
{
    return QStringLiteral("c:\\hv\\skin");
}

SkinFolderFacts observeSkinFolder(const QString &)
{
    return {};
}

QString defaultSkinFolder()
{
    return chooseSkinFolder({});
}

} // namespace hv

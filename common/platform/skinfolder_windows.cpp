/*
 * Offers one fixed folder for skins, so no facts are gathered, and the current skin alone decides
 * where the file chooser opens.
 */
#include "common/platform/skinfolder.h"

#include <QFileInfo>

namespace hv {

QString chooseSkinFolder(const SkinFolderFacts &)
{
    return QStringLiteral("c:\\hv\\skin");
}

SkinFolderFacts observeSkinFolder(const QString &)
{
    return {};
}

QString skinChooserFolder(const QString &currentSkinFile, const QString &, const QStringList &)
{
    return currentSkinFile.isEmpty() ? QString() : QFileInfo(currentSkinFile).absolutePath();
}

QString defaultSkinFolder()
{
    return chooseSkinFolder({});
}

} // namespace hv

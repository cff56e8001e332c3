#include "common/platform/skinfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hv {

QString chooseSkinFolder(const SkinFolderFacts &facts)
{
    if (facts.programDirWritable)
        return QDir(facts.homeDir).filePath(QStringLiteral("hv/skin"));
    return facts.perUserSkinsDir;
}

SkinFolderFacts observeSkinFolder(const QString &programDir)
{
    const QFileInfo folder(programDir);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return SkinFolderFacts{!programDir.isEmpty() && folder.isDir() && folder.isWritable(), QDir::homePath(),
                           QDir(dataHome).filePath(QStringLiteral("horvane/skins"))};
}

QString defaultSkinFolder()
{
    return chooseSkinFolder(observeSkinFolder(QCoreApplication::applicationDirPath()));
}

} // namespace hv

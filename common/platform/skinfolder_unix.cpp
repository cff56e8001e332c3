/*
 * Picks the folders offered for storing skins and for choosing one. chooseSkinFolder decides from
 * plain facts alone, observeSkinFolder gathers those facts from the file system and the desktop,
 * and defaultSkinFolder joins the two for the running program.
 */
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
    // The generic location contains no application name, so each program of one user gets the same
    // folder.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return SkinFolderFacts{!programDir.isEmpty() && folder.isDir() && folder.isWritable(), QDir::homePath(),
                           QDir(dataHome).filePath(QStringLiteral("horvane/skins"))};
}

QString skinChooserFolder(const QString &currentSkinFile, const QString &userSkinFolder,
                          const QStringList &shippedSkinFolders)
{
    QStringList candidates;
    if (!currentSkinFile.isEmpty())
        candidates.append(QFileInfo(currentSkinFile).absolutePath());
    candidates.append(userSkinFolder);
    candidates.append(shippedSkinFolders);
    // Best candidate first. A skin file that was deleted still counts here as long as its folder
    // exists.
    for (const QString &folder : std::as_const(candidates)) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

QString defaultSkinFolder()
{
    return chooseSkinFolder(observeSkinFolder(QCoreApplication::applicationDirPath()));
}

} // namespace hv

#include "clock/core/settings/datafolder.h"

#include "clock/core/settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

QString chooseDataFolder(const DataFolderFacts &facts)
{
    if (!facts.overrideDir.isEmpty())
        return QDir(facts.overrideDir).absolutePath();
    // An installed program's folder is shared and often writable by root alone: only a folder
    // that is already the clock's is used.
    if (facts.programDirWritable && (facts.programDirHoldsSettings || facts.programDirPortable))
        return facts.programDir;
    return facts.perUserDir;
}

DataFolderFacts observeDataFolder(const QString &overrideDir, const QString &programDir, const QString &perUserDir)
{
    const QDir program(programDir);
    const QFileInfo folder(programDir);
    return DataFolderFacts{overrideDir,
                           programDir,
                           folder.isDir() && folder.isWritable(),
                           QFileInfo(program.filePath(settingsFileName.toString())).isFile(),
                           QFileInfo::exists(program.filePath(portableMarkerName.toString())),
                           perUserDir};
}

} // namespace hv

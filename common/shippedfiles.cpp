/*
 * Builds ordered folder lists by working on the path text alone; whether a folder exists first
 * matters in findShippedFile, which takes the earliest match.
 */
#include "common/shippedfiles.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

QStringList shippedDataFolders(const QString &programDir, const QStringList &desktopDataDirs)
{
    // For a program in /usr/bin these are /usr/bin and /usr/share/horvane.
    QStringList folders{QDir::cleanPath(programDir), QDir::cleanPath(programDir + QStringLiteral("/../share/horvane"))};
    for (const QString &dir : desktopDataDirs) {
        const QString folder = QDir::cleanPath(dir + QStringLiteral("/horvane"));
        // With /usr/share among the desktop's folders, /usr/share/horvane comes up again; it keeps
        // its earlier, better place.
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

QStringList shippedLibraryFolders(const QString &programDir)
{
    return {QDir::cleanPath(programDir), QDir::cleanPath(programDir + QStringLiteral("/../lib/horvane"))};
}

QString findShippedFile(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace hv

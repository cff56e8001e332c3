/*
 * Finds a guide page by probing the help folders in the order given, trying both languages in one
 * folder before going on to the next.
 */
#include "common/guidepage.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

QString guidePage(const QStringList &folders, QStringView page, bool japanese)
{
    const QString english = page.toString() + QStringLiteral(".html");
    const QString local = page.toString() + QStringLiteral(".ja.html");
    for (const QString &folder : guideFolders(folders)) {
        const QDir help(folder);
        // A first folder with only the English page wins over a later one that has the Japanese
        // page.
        if (japanese && QFileInfo(help.filePath(local)).isFile())
            return help.filePath(local);
        if (QFileInfo(help.filePath(english)).isFile())
            return help.filePath(english);
    }
    return {};
}

QStringList guideFolders(const QStringList &folders)
{
    QStringList help;
    help.reserve(folders.size());
    for (const QString &folder : folders)
        help.append(QDir(folder).filePath(guideFolderName.toString()));
    return help;
}

} // namespace hv

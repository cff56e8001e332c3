/*
 * Decides what kind of thing a launcher entry names. fileFacts asks the disk, and the classifying
 * functions work only on the text and those facts. The first match wins: program, then web, then
 * mail.
 */
#include "clock/core/launcher/launcherclass.h"

#include <QFileInfo>

namespace hv {

namespace {

bool namesProgram(const QString &entry)
{
    // A prefix test lets arguments follow: "tool.exe -x" has the extension ".exe -x" and counts,
    // but "tool.exe a.txt" yields ".txt" and does not.
    return launcherExtension(entry).startsWith(u".exe");
}

bool isWebAddress(const QString &entry)
{
    return entry.startsWith(u"http", Qt::CaseInsensitive) || entry.startsWith(u"ttp", Qt::CaseInsensitive);
}

bool isMailAddress(const QString &entry, const FileFacts &facts)
{
    // The '@' needs at least two characters after it: "a@bc", never "ab@c".
    return !facts.exists && entry.first(std::max<qsizetype>(entry.size() - 2, 0)).contains(u'@');
}

LauncherClass notProgram(const QString &entry, const FileFacts &facts)
{
    if (isWebAddress(entry))
        return LauncherClass::Web;
    if (isMailAddress(entry, facts))
        return LauncherClass::Mail;
    return LauncherClass::Other;
}

} // namespace

FileFacts fileFacts(const QString &entry)
{
    if (entry.isEmpty())
        return {};
    const QFileInfo info(entry);
    // A folder can carry the executable permission too, so isFile() keeps it from counting as a
    // program.
    return {info.exists(), info.isFile() && info.isExecutable()};
}

QString launcherExtension(const QString &entry)
{
    // With no separator both searches give -1 and the name starts at 0. In "a.b/c" the name starts
    // at 4 and the dot is at 1, so there is no extension.
    const qsizetype nameStart = std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = entry.lastIndexOf(u'.');
    return dot >= nameStart ? entry.sliced(dot).toLower() : QString();
}

bool isProgram(const QString &path, const FileFacts &facts)
{
    return namesProgram(path) || facts.executable;
}

LauncherClass classify(const QString &entry, const FileFacts &facts)
{
    if (isProgram(entry, facts))
        return LauncherClass::Program;
    return notProgram(entry, facts);
}

LauncherClass iconClass(const QString &entry, const FileFacts &facts)
{
    // For a missing "gone.exe" classify says Program, but this falls through to Other.
    if ((namesProgram(entry) && facts.exists) || facts.executable)
        return LauncherClass::Program;
    return notProgram(entry, facts);
}

} // namespace hv

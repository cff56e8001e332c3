/*
 * Builds, checks, writes and removes the desktop entry that starts the clock with the session. An
 * AutostartEntry holds only a folder and a program path, so the file on disk is the state, and
 * isOn and apply read it afresh on each call. Switching on composes the whole text through
 * desktopExecValue and autostartEntryText and writes it only if the file differs. Switching off
 * lets autostartEnabled decide whether there is an entry to remove.
 */
#include "clock/core/settings/autostartentry.h"

#include "common/atomicfile.h"
#include "common/inidocument.h"
#include "common/saferead.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// A desktop entry is a few hundred bytes; anything far larger is not ours.
constexpr qint64 entryMaxBytes = 64 * 1024;

constexpr QStringView entryGroup = u"Desktop Entry";

// Not the opposite of isFalse: an absent key, or another spelling such as "True", makes both
// answer false.
bool isTrue(const std::optional<QString> &value)
{
    return value && value->trimmed() == u"true";
}

bool isFalse(const std::optional<QString> &value)
{
    return value && value->trimmed() == u"false";
}

QString failure(const QString &path, const QString &reason)
{
    return path + u": "_s + reason;
}

} // namespace

QString desktopExecValue(const QString &programFile)
{
    // The characters the desktop entry format reserves in a command line.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    // '%' is not in the reserved set, so a path whose only special character is '%' stays unquoted
    // and merely has it doubled below.
    const bool quoted = std::any_of(programFile.cbegin(), programFile.cend(),
                                    [](QChar c) { return reserved.contains(c); });
    QString argument;
    if (quoted) {
        argument += u'"';
        for (const QChar c : programFile) {
            // These four stay special inside double quotes, so each needs its own backslash: a
            // path with a$b holds a\$b after this loop.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument += u'"';
    } else {
        argument = programFile;
    }
    // A lone '%' would start a field code.
    argument.replace(u"%"_s, u"%%"_s);
    // The string value's own escapes come on top of the quoting: a backslash in a quoted
    // argument is four in the file.
    QString value;
    // Must run after the quoting, because it also doubles the backslashes added there: a\$b ends
    // up as a\\$b in the file.
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case u'\\':
            value += u"\\\\"_s;
            break;
        case u'\n':
            value += u"\\n"_s;
            break;
        case u'\t':
            value += u"\\t"_s;
            break;
        case u'\r':
            value += u"\\r"_s;
            break;
        default:
            value += c;
        }
    }
    return value;
}

QByteArray autostartEntryText(const QString &programFile)
{
    // Read by the desktop, not by the clock: LF line ends, as desktop entries have them.
    const QString text = u"[Desktop Entry]\n"
                         u"Type=Application\n"
                         u"Name=Horvane\n"
                         u"Comment=A skinned desktop clock\n"
                         u"Exec="_s
        + desktopExecValue(programFile)
        + u"\n"
          u"Icon=org.horvane.Clock\n"
          u"Terminal=false\n"
          u"X-GNOME-Autostart-enabled=true\n"_s;
    return text.toUtf8();
}

bool autostartEnabled(const QByteArray &entryText)
{
    const IniDocument entry = IniDocument::parse(entryText);
    if (!entry.hasSection(entryGroup))
        return false;
    // Only an explicit "true" or "false" switches the entry off. With both keys absent it counts
    // as enabled.
    return !isTrue(entry.value(entryGroup, u"Hidden")) && !isFalse(entry.value(entryGroup, u"X-GNOME-Autostart-enabled"));
}

AutostartEntry::AutostartEntry(QString folder, QString programFile)
    : m_folder(std::move(folder))
    , m_programFile(std::move(programFile))
{
}

QString AutostartEntry::filePath() const
{
    return QDir(m_folder).filePath(autostartFileName.toString());
}

bool AutostartEntry::isOn() const
{
    const SafeRead read = readFileSafely(filePath(), entryMaxBytes);
    return read.ok() && autostartEnabled(read.bytes);
}

bool AutostartEntry::apply(bool on, QString *error) const
{
    const QString path = filePath();
    const SafeRead read = readFileSafely(path, entryMaxBytes);
    if (!on) {
        if (!read.ok() || !autostartEnabled(read.bytes))
            return true;
        QFile file(path);
        if (file.remove())
            return true;
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    const QByteArray text = autostartEntryText(m_programFile);
    // The comparison covers the whole text, so a changed program path or an edited line leads to a
    // rewrite, as does a file that could not be read.
    if (read.ok() && read.bytes == text)
        return true;
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = failure(m_folder, u"the folder cannot be made"_s);
        return false;
    }
    QString reason;
    if (writeFileAtomically(path, text, &reason))
        return true;
    if (error)
        *error = failure(path, reason);
    return false;
}

} // namespace hv

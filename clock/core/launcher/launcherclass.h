#pragma once

#include <QString>

namespace hv {

// What a launcher entry names, tested in this order.
enum class LauncherClass { Program, Web, Mail, Other };

// What the disk says about an entry's path.
struct FileFacts
{
    bool exists = false;     // a file or folder of that name
    bool executable = false; // an executable regular file
    bool operator==(const FileFacts &) const = default;
};

// Asks the disk (a relative entry is taken from the current folder).
FileFacts fileFacts(const QString &entry);

// The entry's extension, lower-cased, dot included: from the last '.' of the part after its last
// '/' or '\\'; empty when that part has no dot.
QString launcherExtension(const QString &entry);

// Whether the shell starts the path as a program rather than opening it: the path is named by an
// extension that begins with ".exe" (whether or not the file is still there) or is an existing
// executable file. The launcher and the alarms' "run or open a file" share it.
bool isProgram(const QString &path, const FileFacts &facts);

// How the entry is launched: a program (isProgram); a web address begins with "http" or "ttp"
// (any case); a mail address is no existing file and has an '@' before its last two characters.
LauncherClass classify(const QString &entry, const FileFacts &facts);
// What its icon shows: the same, except that a program whose file is gone is no program.
LauncherClass iconClass(const QString &entry, const FileFacts &facts);

} // namespace hv

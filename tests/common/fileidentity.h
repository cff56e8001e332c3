#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The inode of a file: an atomic rewrite puts a new file in place, so a changed number tells a
// write even within the same millisecond.
inline quint64 fileIdentity(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

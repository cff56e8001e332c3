#pragma once

#include <QString>
#include <QStringList>

namespace hv {

// The folders that may hold the read-only files shipped with the programs, best first: the
// program's own folder (the build tree, a portable copy), the installed share folder relative to
// the program (so an install can be moved), then "horvane" in each of the desktop's data folders.
QStringList shippedDataFolders(const QString &programDir, const QStringList &desktopDataDirs);

// The folders that may hold the programs' own modules: beside the program, then the installed
// lib folder relative to it.
QStringList shippedLibraryFolders(const QString &programDir);

// The first of `folders` that holds `name` as a regular file; empty when none does.
QString findShippedFile(const QStringList &folders, const QString &name);

} // namespace hv

#pragma once

#include <QString>
#include <QStringView>

namespace hv {

// Beside a program file, marks a copy that keeps its files there (the build tree, a copy on a
// stick); the install rules never install it.
inline constexpr QStringView portableMarkerName = u"portable";

// What decides where the clock keeps its settings, lists and history.
struct DataFolderFacts
{
    QString overrideDir;                  // HV_DATA_DIR, empty when unset
    QString programDir;                   // the folder of the program file
    bool programDirWritable = false;
    bool programDirHoldsSettings = false; // s003All.dat is there
    bool programDirPortable = false;      // the marker is there
    QString perUserDir;                   // ~/.config/horvane
};

// HV_DATA_DIR when set; the program's folder when it is writable and already the clock's (its
// settings file or the marker); otherwise the per-user folder.
QString chooseDataFolder(const DataFolderFacts &facts);

// The facts of the program's folder as the file system has them.
DataFolderFacts observeDataFolder(const QString &overrideDir, const QString &programDir, const QString &perUserDir);

} // namespace hv

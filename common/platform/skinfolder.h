#pragma once

#include <QString>
#include <QStringList>

namespace hv {

// What decides where the unpacker offers to put skins.
struct SkinFolderFacts
{
    bool programDirWritable = false; // a build tree or a portable copy, not an installed program
    QString homeDir;
    QString perUserSkinsDir; // ~/.local/share/horvane/skins
};

// A program whose folder is writable keeps the skins beside the user's old place, ~/hv/skin; an
// installed one offers the per-user skins folder.
QString chooseSkinFolder(const SkinFolderFacts &facts);

// The facts as the file system and the desktop have them for a program in programDir.
SkinFolderFacts observeSkinFolder(const QString &programDir);

// Where the file chooser opens to pick a skin: the current skin's folder, else the user's skins
// folder, else the first shipped skins folder; empty (the chooser's home folder) when none exists.
QString skinChooserFolder(const QString &currentSkinFile, const QString &userSkinFolder,
                          const QStringList &shippedSkinFolders);

// Where the unpacker offers to put skins until the user picks another folder.
QString defaultSkinFolder();

} // namespace hv

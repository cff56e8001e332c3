#pragma once

#include <QString>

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

// Where the unpacker offers to put skins until the user picks another folder.
QString defaultSkinFolder();

} // namespace hv

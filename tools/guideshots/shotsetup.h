#pragma once

#include "tools/guideshots/guidedata.h"

#include <QString>

namespace hv::guide {

// Where the shots find the built programs' files and keep their own.
struct ShotSetup
{
    Language language = Language::English;
    QString clockDir;    // the built clock's folder: its language files, skins/ with the demo skins
    QString demoWorkDir; // the demo skins' work files with their pictures, one folder per skin
    QString scratchDir;  // the shots' own files, at a fixed place so that paths shown are the same each run

    // The copies in the scratch folder that the windows show: of a demo skin's file (skins/), of
    // the demo archive, of the clock's language file.
    QString skinFile(const QString &skin) const;
    QString demoArchive() const;
    QString languageFile() const;
};

// Copies the build's demo skins, demo archive and language files into the scratch folder; false
// with the reason on standard error when one cannot be copied.
bool stockScratch(const ShotSetup &setup);

} // namespace hv::guide

#pragma once

#include "clock/core/language/languagetable.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace hv {

struct Settings;

// Finds the language file that langFileName names and loads it. A name that names no file is
// replaced by the shipped English file; no name at all (the first start) by the shipped file of
// the system's language. The path found stays in the settings so it is saved with them.
class LanguageLoader
{
public:
    // programDir is the folder of the program file, which may differ from the data folder;
    // shipped files are looked for there first.
    LanguageLoader(Settings &settings, QString programDir,
                   QLocale::Language systemLanguage = QLocale::system().language());

    // The path to read; run before every read of the file, by the loader and by each dialog.
    QString resolvePath();
    LanguageTable load();
    // A file chosen by the user (dropped or picked): it becomes langFileName even when it is not
    // a language file, and is loaded at once.
    LanguageTable load(const QString &path);

private:
    Settings &m_settings;
    QStringList m_shippedFolders;
    QLocale::Language m_systemLanguage;
};

} // namespace hv

/*
 * Settles which language file to read and loads it into a table. Both load functions go through
 * resolvePath, which writes its result back into the shared Settings, so loading can change
 * langFileName.
 */
#include "clock/core/language/languageloader.h"

#include "clock/core/settings/settings.h"
#include "common/shippedfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hv {

LanguageLoader::LanguageLoader(Settings &settings, QString programDir, QLocale::Language systemLanguage)
    : m_settings(settings)
    , m_shippedFolders(shippedDataFolders(programDir, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)))
    , m_systemLanguage(systemLanguage)
{
}

QString LanguageLoader::resolvePath()
{
    // A folder is not a language file.
    if (!m_settings.langFileName.isEmpty() && QFileInfo(m_settings.langFileName).isFile())
        return m_settings.langFileName;
    // Japanese is chosen only while no name is set; a name whose file is gone leads to the default
    // file even on a Japanese system.
    const QString name = (m_settings.langFileName.isEmpty() && m_systemLanguage == QLocale::Japanese
                              ? languageFileJapaneseName
                              : languageFileDefaultName)
                             .toString();
    const QString found = findShippedFile(m_shippedFolders, name);
    // Nothing shipped is found: the program's folder is named still, and the built-in texts show.
    m_settings.langFileName = found.isEmpty() ? QDir(m_shippedFolders.front()).filePath(name) : found;
    return m_settings.langFileName;
}

LanguageTable LanguageLoader::load()
{
    return LanguageTable::load(resolvePath());
}

LanguageTable LanguageLoader::load(const QString &path)
{
    // The path is stored first because resolvePath reads it from the settings; if it names no
    // file, the same call replaces it.
    m_settings.langFileName = path;
    return load();
}

} // namespace hv

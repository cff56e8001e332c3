#include "clock/core/language/languageloader.h"

#include "clock/core/settings/settings.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

LanguageLoader::LanguageLoader(Settings &settings, QString programDir)
    : m_settings(settings)
    , m_programDir(std::move(programDir))
{
}

QString LanguageLoader::resolvePath()
{
    // An empty name is no file either; a folder is not a language file.
    if (m_settings.langFileName.isEmpty() || !QFileInfo(m_settings.langFileName).isFile())
        m_settings.langFileName = QDir(m_programDir).filePath(languageFileDefaultName.toString());
    return m_settings.langFileName;
}

LanguageTable LanguageLoader::load()
{
    return LanguageTable::load(resolvePath());
}

LanguageTable LanguageLoader::load(const QString &path)
{
    m_settings.langFileName = path;
    return load();
}

} // namespace hv

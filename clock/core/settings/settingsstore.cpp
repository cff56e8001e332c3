/*
 * Moves settings, record lists and the window position between memory and the data folder. Loading
 * reads the lists first, then one IniDocument from which both the position and the table's keys
 * are taken. Each save loads the settings file again, changes its own keys in that document and
 * writes it back, which is how lines it does not know survive. The list files are kept as members
 * between calls, and index i means the same list in m_listFiles and recordListFiles.
 */
#include "clock/core/settings/settingsstore.h"

#include "clock/core/settings/settingkeys.h"
#include "clock/platform/screeninfo.h"
#include "common/inidocument.h"

#include <QDir>

namespace hv {

// Keeps a reference to screens, which must outlive the store. The list paths are fixed here from
// dataDir.
SettingsStore::SettingsStore(QString dataDir, const ScreenInfo &screens)
    : m_dataDir(std::move(dataDir))
    , m_screens(screens)
{
    m_listFiles.reserve(recordListFiles.size());
    for (const RecordListFile &file : recordListFiles)
        m_listFiles.emplace_back(filePath(file.fileName));
}

// Only joins the names; whether the file exists is not checked.
QString SettingsStore::filePath(QStringView fileName) const
{
    return QDir(m_dataDir).filePath(fileName.toString());
}

LoadedSettings SettingsStore::loadSettings()
{
    LoadedSettings loaded;
    for (size_t i = 0; i < recordListFiles.size(); ++i)
        loaded.lists.*recordListFiles[i].list = m_listFiles[i].read();

    const IniDocument ini = IniDocument::load(filePath(settingsFileName));
    loaded.storedPosition = storedPosition(ini);
    // Numbers are taken as they stand, without the table's range: a skinZoom of 50 stays 50. A
    // missing number gets its key's default, a missing text becomes empty.
    for (const SettingKey &key : settingKeys()) {
        if (key.number)
            loaded.settings.*key.number = ini.readInt(settingsDataSection, key.key, key.defaultValue);
        else
            loaded.settings.*key.text = ini.readString(settingsDataSection, key.key, QString());
    }
    return loaded;
}

QPoint SettingsStore::storedPosition(const IniDocument &ini) const
{
    // The position only counts on the monitor layout it was saved on; a missing file never
    // matches because monitorCount then reads as 0.
    const QRect desktop = m_screens.virtualDesktop();
    const std::pair<QStringView, int> layout[] = {
        {u"monitorCount", m_screens.monitorCount()},
        {u"desktopLeft", desktop.left()},
        {u"desktopTop", desktop.top()},
        {u"desktopWidth", desktop.width()},
        {u"desktopHeight", desktop.height()},
    };
    // Same order as layout; these stand in for keys the file lacks.
    const int defaults[] = {0, 0, 0, 1, 1};
    for (size_t i = 0; i < std::size(layout); ++i) {
        // One difference is enough: a position saved with two monitors gives 0,0 when only one is
        // attached.
        if (ini.readInt(settingsPosSection, layout[i].first, defaults[i]) != layout[i].second)
            return {0, 0};
    }
    return {ini.readInt(settingsPosSection, u"left", 0), ini.readInt(settingsPosSection, u"top", 0)};
}

// Stores the layout together with the position, since storedPosition rejects a position whose
// layout does not match. Changes only the document; the caller saves it.
void SettingsStore::writeWindowPos(IniDocument &ini, QPoint windowPos) const
{
    const QRect desktop = m_screens.virtualDesktop();
    ini.writeInt(settingsPosSection, u"monitorCount", m_screens.monitorCount());
    ini.writeInt(settingsPosSection, u"desktopLeft", desktop.left());
    ini.writeInt(settingsPosSection, u"desktopTop", desktop.top());
    ini.writeInt(settingsPosSection, u"desktopWidth", desktop.width());
    ini.writeInt(settingsPosSection, u"desktopHeight", desktop.height());
    ini.writeInt(settingsPosSection, u"Left", windowPos.x());
    ini.writeInt(settingsPosSection, u"Top", windowPos.y());
}

SaveResult SettingsStore::saveSettings(const Settings &settings, const RecordLists &lists, QPoint windowPos)
{
    SaveResult result;
    // One guard for all list files: after the first failure the rest of this save is skipped.
    for (size_t i = 0; i < recordListFiles.size(); ++i) {
        if (!m_listFiles[i].write(lists.*recordListFiles[i].list)) {
            result.listsSaved = false;
            result.error = m_listFiles[i].path();
            // Leaves only the list loop; the settings file below is still written.
            break;
        }
    }

    const QString path = filePath(settingsFileName);
    IniDocument ini = IniDocument::load(path);
    writeWindowPos(ini, windowPos);
    for (const SettingKey &key : settingKeys()) {
        if (key.number)
            ini.writeInt(settingsDataSection, key.key, settings.*key.number);
        else
            ini.writeString(settingsDataSection, key.key, settings.*key.text);
    }
    QString error;
    if (!ini.save(path, &error)) {
        result.settingsSaved = false;
        // If a list failed as well, this replaces its path in error, while listsSaved still
        // reports that failure.
        result.error = path + QStringLiteral(": ") + error;
    }
    return result;
}

bool SettingsStore::saveWindowPos(QPoint windowPos, QString *error) const
{
    const QString path = filePath(settingsFileName);
    IniDocument ini = IniDocument::load(path);
    writeWindowPos(ini, windowPos);
    return ini.save(path, error);
}

} // namespace hv

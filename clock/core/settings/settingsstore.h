#pragma once

#include "clock/core/settings/recordlists.h"
#include "clock/core/settings/settings.h"
#include "common/linefile.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace hv {

class IniDocument;
class ScreenInfo;

inline constexpr QStringView settingsFileName = u"s003All.dat";

// What loadSettings hands to the main window.
struct LoadedSettings
{
    Settings settings;
    RecordLists lists;
    // The saved window position, or 0,0 when the monitor layout changed since it was saved.
    QPoint storedPosition;
};

struct SaveResult
{
    // False when a list file could not be replaced; the lists after it were skipped.
    bool listsSaved = true;
    // False when s003All.dat could not be replaced; the previous file is still in place.
    bool settingsSaved = true;
    QString error;

    bool ok() const { return listsSaved && settingsSaved; }
};

// Reads and writes the settings file and the five list files in the clock's data folder. A file
// is written only when its content changed since it was read or last written, and a list line
// that did not change goes back as it was stored.
class SettingsStore
{
public:
    SettingsStore(QString dataDir, const ScreenInfo &screens);

    QString filePath(QStringView fileName) const;
    const QString &dataDir() const { return m_dataDir; }

    LoadedSettings loadSettings();
    // Writes the lists, then the "pos" and "data" sections; every other line of the file is kept.
    SaveResult saveSettings(const Settings &settings, const RecordLists &lists, QPoint windowPos);
    // Rewrites only the "pos" section.
    bool saveWindowPos(QPoint windowPos, QString *error = nullptr) const;

private:
    QPoint storedPosition(const IniDocument &ini) const;
    void writeWindowPos(IniDocument &ini, QPoint windowPos) const;

    QString m_dataDir;
    const ScreenInfo &m_screens;
    std::vector<KeptLineFile> m_listFiles; // in the order of recordListFiles
};

} // namespace hv

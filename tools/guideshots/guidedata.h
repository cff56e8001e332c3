#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace hv::guide {

enum class Language { English, Japanese };

// The moment every clock shot shows: Tuesday 15 December 2026, 10:08:42.
QDateTime guideMoment();
// The dated reminder's moment, a little later the same morning.
QDateTime reminderMoment();

// A clock's data folder as the guide shows it: a settings file naming the skin and the language
// file, the timer lists (a weekday alarm, an hourly signal, a dated reminder, a countdown), a few
// launcher entries and a clipboard history of a few texts.
struct ClockFolder
{
    QString dataDir;
    QString skinFile;     // empty: the built-in skin
    QString languageFile; // the clock's own language file
    QString launcherRoot; // where the launcher's example folder and file are made
    QPoint position;      // the clock window's top left
    QRect desktop;        // the one monitor the settings describe
    Language language = Language::English;
};

// Writes the folder's files; false with the reason when one cannot be written.
bool writeClockFolder(const ClockFolder &folder, QString *error);

// The launcher's entries the folder holds, in menu order.
QStringList launcherEntries(const ClockFolder &folder);

} // namespace hv::guide

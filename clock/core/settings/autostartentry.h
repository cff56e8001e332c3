#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace hv {

// The entry's name in the desktop's autostart folder.
inline constexpr QStringView autostartFileName = u"horvane.desktop";

// Exec's value for a program: quoted when the path holds a character the desktop's command line
// reserves, then escaped as a desktop entry's string value.
QString desktopExecValue(const QString &programFile);

// The whole entry that starts programFile with the desktop session.
QByteArray autostartEntryText(const QString &programFile);

// Whether the session would start an entry of this text: not hidden, not switched off.
bool autostartEnabled(const QByteArray &entryText);

// The desktop session's start entry for the clock (XDG autostart): one desktop entry file in
// the session's autostart folder, which the caller names (~/.config/autostart; a temporary
// folder in tests).
//
//     AutostartEntry entry(autostartFolder, QCoreApplication::applicationFilePath());
//     box->setChecked(entry.isOn());
//     ... on OK: if (!entry.apply(box->isChecked(), &error)) tell(error);
class AutostartEntry
{
public:
    AutostartEntry(QString folder, QString programFile);

    QString filePath() const;
    // The file is a regular file the safe reader takes, and the session would start it.
    bool isOn() const;
    // On: the entry for this program is written, unless the file holds it already (an entry for
    // another path or a switched-off one is rewritten). Off: an entry that would start the clock
    // is removed; a switched-off one or none stays as it is. False with the reason when the
    // folder or the file could not be changed; the old file then stays.
    bool apply(bool on, QString *error = nullptr) const;

private:
    QString m_folder;
    QString m_programFile;
};

} // namespace hv

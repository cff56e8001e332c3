/*
 * Serves the options dialog by delegation: run counters and actions go to the session, while date,
 * time, shell, preview player and icons come from the platform. The session and the message window
 * are held by reference and must outlive this object.
 */
#include "clock/ui/clockoptionshost.h"

#include "clock/core/session/clocksession.h"
#include "clock/platform/timesource.h"
#include "clock/ui/tfrm_msg.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace hv {

ClockOptionsHost::ClockOptionsHost(ClockSession &session, Tfrm_msg &messageWindow, const ClockPlatform &platform)
    : m_session(session)
    , m_messageWindow(messageWindow)
    , m_platform(platform)
{
}

ElapsedTime ClockOptionsHost::runTime() const
{
    return m_session.clockTick().runTime();
}

ElapsedTime ClockOptionsHost::uptime() const
{
    return m_session.clockTick().uptime();
}

QTime ClockOptionsHost::timeOfDay() const
{
    // Each call reads the clock anew, so this and today() are separate readings: a time of
    // 23:59:59 taken just before midnight can be followed by the next day's date.
    return m_platform.time.now().time();
}

QDate ClockOptionsHost::today() const
{
    return m_platform.time.now().date();
}

void ClockOptionsHost::showNotice(const Notice &notice)
{
    m_session.showNotice(notice);
}

void ClockOptionsHost::optionsActivated()
{
    // Only a message shown with closeOnActivate goes when the dialog becomes active; others stay
    // open.
    if (m_messageWindow.closeOnActivate())
        m_messageWindow.closeMessage();
}

void ClockOptionsHost::stopAlarm()
{
    m_session.stopAlarm();
}

void ClockOptionsHost::clearClipboardHistory()
{
    m_session.clearClipboardHistory();
}

void ClockOptionsHost::testAction(const QString &action, const QString &parameter, bool message)
{
    m_session.testAction(action, parameter, message);
}

void ClockOptionsHost::storeChooserChecks(int fileMCI, int fileSkin)
{
    m_session.storeChooserChecks(fileMCI, fileSkin);
}

AutostartEntry ClockOptionsHost::autostartEntry() const
{
    // XDG_CONFIG_HOME/autostart, where the desktop session looks for programs to start.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The entry is built at each call from the current config directory and the path of the
    // running executable; with a config directory of ~/.config it works in ~/.config/autostart.
    // applicationFilePath needs the application object to exist.
    return AutostartEntry(QDir(config).filePath(QStringLiteral("autostart")), QCoreApplication::applicationFilePath());
}

Shell &ClockOptionsHost::shell()
{
    return m_platform.alarms.shell;
}

MediaPlayer &ClockOptionsHost::player()
{
    // The file chooser's own player: a preview never cuts into an alarm's sound.
    return m_platform.previewPlayer;
}

FileIcons &ClockOptionsHost::fileIcons()
{
    return m_platform.fileIcons;
}

} // namespace hv

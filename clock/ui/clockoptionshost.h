#pragma once

#include "clock/platform/clockplatform.h"
#include "clock/ui/options/optionshost.h"

namespace hv {

class ClockSession;
class Tfrm_msg;

// The clock as the options dialog sees it while open: the session's counters and services, and
// the message window that a newly active dialog may close.
class ClockOptionsHost final : public OptionsHost
{
public:
    ClockOptionsHost(ClockSession &session, Tfrm_msg &messageWindow, const ClockPlatform &platform);

    ElapsedTime runTime() const override;
    ElapsedTime uptime() const override;
    QTime timeOfDay() const override;
    QDate today() const override;

    void showNotice(const Notice &notice) override;
    void optionsActivated() override;
    void stopAlarm() override;
    void clearClipboardHistory() override;
    void testAction(const QString &action, const QString &parameter, bool message) override;
    void storeChooserChecks(int fileMCI, int fileSkin) override;
    AutostartEntry autostartEntry() const override;

    Shell &shell() override;
    MediaPlayer &player() override;
    FileIcons &fileIcons() override;

private:
    ClockSession &m_session;
    Tfrm_msg &m_messageWindow;
    const ClockPlatform m_platform;
};

} // namespace hv

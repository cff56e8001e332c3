/*
 * Two adapters through which alarm code reaches the real windows: one packs message requests into
 * a Notice for the message window, the other forwards commands to the clock window. Both hold
 * plain references, so the windows must outlive them.
 */
#include "clock/ui/alarmwindows.h"

#include "clock/ui/tfrm_main.h"
#include "clock/ui/tfrm_msg.h"

namespace hv {

MessageWindowDoor::MessageWindowDoor(Tfrm_msg &window, std::function<MessageStyle()> style)
    : m_window(window)
    , m_style(std::move(style))
{
}

void MessageWindowDoor::showMessage(const MessageTexts &texts, int icon, bool closeOnActivate)
{
    // The style function runs at each show, so its result is never kept between messages.
    m_window.showMessage(Notice{texts, icon, closeOnActivate}, m_style());
}

void MessageWindowDoor::showAlarmMessage(const MessageTexts &texts, int icon)
{
    m_window.showMessage(Notice{texts, icon, false, true}, m_style());
}

void MessageWindowDoor::closeMessage()
{
    m_window.closeMessage();
}

MessageTexts MessageWindowDoor::texts() const
{
    return m_window.texts();
}

MainWindowCommands::MainWindowCommands(Tfrm_main &window)
    : m_window(window)
{
}

bool MainWindowCommands::isMinimised() const
{
    // Every state other than Shown counts as minimised.
    return m_window.displayState() != DisplayState::Shown;
}

void MainWindowCommands::minimiseClock()
{
    m_window.minimiseClock();
}

void MainWindowCommands::reloadSkin(const QString &path)
{
    // A skin the alarm could not load is not kept as the clock's skin file.
    m_window.reloadSkin(path, FailedSkinName::Forget);
}

} // namespace hv

#pragma once

#include "clock/core/alarms/messagewindow.h"
#include "clock/core/alarms/messagestyle.h"

#include <functional>

namespace hv {

class Tfrm_main;
class Tfrm_msg;

// Alarms and notices speak through the one message window, styled as the clock window stands
// at each show.
class MessageWindowDoor final : public MessageWindow
{
public:
    MessageWindowDoor(Tfrm_msg &window, std::function<MessageStyle()> style);

    void showMessage(const MessageTexts &texts, int icon, bool closeOnActivate) override;
    void showAlarmMessage(const MessageTexts &texts, int icon) override;
    void closeMessage() override;
    MessageTexts texts() const override;

private:
    Tfrm_msg &m_window;
    std::function<MessageStyle()> m_style;
};

// What alarms ask of the clock window.
class MainWindowCommands final : public ClockCommands
{
public:
    explicit MainWindowCommands(Tfrm_main &window);

    bool isMinimised() const override;
    void minimiseClock() override;
    void reloadSkin(const QString &path) override;

private:
    Tfrm_main &m_window;
};

} // namespace hv

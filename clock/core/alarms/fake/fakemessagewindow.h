#pragma once

#include "clock/core/alarms/messagewindow.h"

#include <QStringList>

namespace hv {

class FakeMessageWindow final : public MessageWindow
{
public:
    void showMessage(const MessageTexts &texts, int icon, bool closeOnActivate) override
    {
        m_texts = texts;
        shown = true;
        lastIcon = icon;
        lastCloseOnActivate = closeOnActivate;
        offersSnooze = false;
        ++showCount;
    }
    void showAlarmMessage(const MessageTexts &texts, int icon) override
    {
        // showMessage sets offersSnooze to false, so it must be set to true afterwards; showCount
        // goes up once for either way of showing.
        showMessage(texts, icon, false);
        offersSnooze = true;
    }
    void closeMessage() override
    {
        // Texts and icon stay, as texts() may be asked for what was shown last; closeCount also
        // counts a close with nothing shown.
        shown = false;
        ++closeCount;
    }
    MessageTexts texts() const override { return m_texts; }

    bool shown = false;
    int lastIcon = -1;
    bool lastCloseOnActivate = false;
    bool offersSnooze = false;
    int showCount = 0;
    int closeCount = 0;

private:
    MessageTexts m_texts;
};

class FakeClockCommands final : public ClockCommands
{
public:
    bool isMinimised() const override { return minimised; }
    void minimiseClock() override
    {
        // Changes the state too, so a later isMinimised() answers true as a real window would.
        minimised = true;
        calls.append(QStringLiteral("minimise"));
    }
    void reloadSkin(const QString &path) override { calls.append(QStringLiteral("skin ") + path); }

    bool minimised = false;
    QStringList calls;
};

} // namespace hv

#pragma once

#include "clock/core/alarms/messagestyle.h"
#include "clock/core/timers/alarmstate.h"

#include <QDialog>
#include <QMargins>

#include <array>

class QLabel;
class QPushButton;

namespace hv {

class WindowManagerHints;
struct TextMeasure;

// The message window's texts in its font; the caption as the title bar shows it, in the bold
// font or the platform's title font, whichever is wider.
TextMeasure messageMeasure(const QFont &font);

// The alarm and notice window. Created once at start, hidden until there is something to say,
// and reused: a second message replaces the first in the same window. Modeless.
//
//     frm_msg.showMessage(Notice{texts, 4, false}, messageStyle(language, settings, scale, main, area));
//     connect(&frm_msg, &Tfrm_msg::okClicked, ...); // release the alarm
//     connect(&frm_msg, &Tfrm_msg::snoozeClicked, ...); // release it and queue it again later
class Tfrm_msg : public QDialog
{
    Q_OBJECT

public:
    // The hints, when given, ask the window manager for a frame with a close button only.
    explicit Tfrm_msg(WindowManagerHints *windowHints = nullptr, QWidget *parent = nullptr);

    // Shows the notice's texts and icon cell (0-12 of chip_mark; others show cell 0), sized and
    // placed for its texts, in front of other windows.
    void showMessage(const Notice &notice, const MessageStyle &style);
    // Hides the window without pressing OK; clears the close-on-activate mark.
    void closeMessage();

    // The texts of the latest message, whether still shown or closed since.
    const MessageTexts &texts() const { return m_texts; }
    // Set by a notice that the options dialog's activation is to close.
    bool closeOnActivate() const { return m_closeOnActivate; }

    // Escape (and closing the window) counts as OK.
    void reject() override;

protected:
    bool event(QEvent *event) override;

Q_SIGNALS:
    // OK was pressed (also by Enter or Escape); the window has hidden itself.
    void okClicked();
    // Snooze was pressed (a timer alarm's message only); the window has hidden itself.
    void snoozeClicked();

private:
    void msg_btnOk_Click();
    void msg_btnSnooze_Click();
    // Centred with its frame; the frame is known only once the window manager has framed it.
    void place();
    QMargins knownFrame() const;
    void lendToModalDialog();

    QLabel *m_msg_mark;
    QLabel *m_msg_lblC;
    std::array<QLabel *, 3> m_msg_lbl;
    QPushButton *m_msg_btnOk;
    QPushButton *m_msg_btnSnooze;
    WindowManagerHints *m_windowHints;
    MessageTexts m_texts;
    MessageStyle m_style;
    QMargins m_placedFrame;
    bool m_closeOnActivate = false;
};

} // namespace hv

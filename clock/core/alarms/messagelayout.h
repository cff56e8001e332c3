#pragma once

#include "clock/core/timers/alarmstate.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>
#include <functional>

namespace hv {

// How wide a text is in the message window's font, and how tall one line is: measured by the
// window's font metrics, or by a fixed rule in tests.
struct TextMeasure
{
    std::function<int(QStringView)> width;
    int lineHeight = 0;
    // The caption is shown in the title bar, whose font may be wider: measured there when given.
    std::function<int(QStringView)> titleWidth = {};
    int titleLineHeight = 0;
};

// Where everything of the message window goes, in client coordinates.
struct MessageLayout
{
    QSize client;
    QRect mark;                 // msg_mark
    std::array<QRect, 3> lines; // msg_lbl1 .. msg_lbl3
    QRect caption;              // msg_lblC: never shown, its width widens the window for the title
    QRect ok;                   // msg_btnOk
    QRect snooze;               // msg_btnSnooze, right of OK; empty when not offered

    bool operator==(const MessageLayout &) const = default;
};

// The window's fixed parts at display scale 1; the layout scales each, cut toward zero.
namespace messagegeometry {
inline constexpr int margin = 16;     // window edge to mark and lines, lines to OK, right of lines
inline constexpr int markSize = 32;   // one cell of chip_mark, never scaled
inline constexpr int lineLeft = 64;   // lines start right of the mark
inline constexpr int lineGap = 4;     // between two lines
inline constexpr int minWidth = 240;
inline constexpr int captionExtra = 32; // title bar padding beside the caption
inline constexpr int titleButtons = 2;  // the frame's window icon and close button
inline constexpr int titleButtonGap = 4; // beside each, a button being about a title line square
inline constexpr int okWidth = 75;
inline constexpr int okHeight = 25;
inline constexpr int bottomMargin = 8; // below OK
inline constexpr int buttonGap = 8;    // between OK and Snooze
inline constexpr int buttonPadding = 16; // around a caption wider than the button
} // namespace messagegeometry

// Client width: the largest of 240 s, the caption's width in the title font + 32 s + room for
// the frame's two buttons, and each line's right edge + 16 s. OK is centred, 16 s below line 3 (below line 2 when line 3 is empty); the client ends
// 8 s below OK. With a snooze caption (its '&' marks the mnemonic) Snooze stands right of OK,
// at least as wide, and the two are centred together.
MessageLayout layOutMessage(const MessageTexts &texts, const TextMeasure &measure, double displayScale,
                            const QString &snoozeCaption = {});

// Top-left of a window of this size (its frame included): centred on the main window when
// messagePos is 1, else on the work area of the monitor that holds it; kept inside that work
// area either way.
QPoint messagePosition(QSize window, int messagePos, const QRect &mainWindow, const QRect &workArea);

} // namespace hv

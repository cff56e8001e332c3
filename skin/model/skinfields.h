#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QtGui/qrgb.h>

#include <array>

namespace hv {

inline constexpr int backgroundCount = 10;
inline constexpr int glyphSetCount = 3; // digit and string picture sets
inline constexpr int handImageCount = 3;
inline constexpr int buttonImageCount = 13;
inline constexpr int digitDisplayCount = 6;
inline constexpr int stringDisplayCount = 3;
inline constexpr int analogClockCount = 3;
inline constexpr int skinButtonCount = 9;
inline constexpr int handCount = 3; // hour, minute, second

// The nine skin buttons in the order they are drawn, hit-tested and stored.
enum class SkinButton { Move, Launcher, Minimum, Start, Stop, Top, Lock, Opt, End };

// The thirteen button pictures in their stored order.
enum class ButtonImage { Move, Launcher, Minimum, Start, Pause, StopOn, StopOff, TopOn, TopOff, LockOn, LockOff, Opt, End };

// Display modes of digital, text-symbol and analog displays.
enum DisplayMode {
    DisplayOff = 0,
    DisplayOpaque = 1,
    DisplayTransparent = 2,
    DisplayOpaqueNoCountdown = 3,
    DisplayTransparentNoCountdown = 4,
};

// One colour table of the analog clocks: per clock, per hand, red, green and blue, as stored.
inline constexpr int handColourComponentCount = analogClockCount * handCount * 3;
using HandColourTable = std::array<int, handColourComponentCount>;

// Where a component of a colour table lies; clock and hand count from 0.
constexpr int colourIndex(int clock, int hand, int colour)
{
    return (clock * handCount + hand) * 3 + colour;
}

// The colour a hand is drawn in: each component keeps its low eight bits, whatever was stored.
constexpr QRgb handColour(const HandColourTable &table, int clock, int hand)
{
    return qRgb(table[size_t(colourIndex(clock, hand, 0))], table[size_t(colourIndex(clock, hand, 1))],
                table[size_t(colourIndex(clock, hand, 2))]);
}

// The numbers and texts of one skin, as the clock draws them and the editor edits them; the
// pictures, the transparency and the texts of the file's head are kept by each side its own way.
// Arrays are indexed from 0 where the skin's own numbering starts at 1 (digit set 1 is
// digitWidth[0]); background numbers start at 0 in both. Everything starts at 0 or empty.
struct SkinFields
{
    // Metrics per digit set.
    std::array<int, glyphSetCount> digitWidth{};
    std::array<int, glyphSetCount> slashWidth{};
    std::array<int, glyphSetCount> colonWidth{};
    std::array<int, glyphSetCount> digitHeight{};
    std::array<int, glyphSetCount> digitSpaceWidth{};
    // Metrics per string set.
    std::array<int, glyphSetCount> weekWidth{};
    std::array<int, glyphSetCount> symbolWidth{};
    std::array<int, glyphSetCount> stringHeight{};
    std::array<int, glyphSetCount> stringSpaceWidth{};

    std::array<int, digitDisplayCount> digitMode{};
    std::array<QString, digitDisplayCount> digitFormat;
    std::array<int, digitDisplayCount> digitSet{};
    std::array<QPoint, digitDisplayCount> digitPos{};

    std::array<int, stringDisplayCount> stringMode{};
    std::array<QString, stringDisplayCount> stringFormat;
    std::array<int, stringDisplayCount> stringSet{};
    std::array<QPoint, stringDisplayCount> stringPos{};

    int countdownMode = 0;
    QString countdownFormat;
    int countdownSet = 0;
    QPoint countdownPos;

    std::array<int, analogClockCount> analogMode{};
    std::array<QPoint, analogClockCount> analogPos{};
    std::array<int, analogClockCount> analogWidth{};
    std::array<int, analogClockCount> analogHeight{};
    // Hand styles stay the stored bytes: the renderer reads them digit by digit, by position.
    std::array<QByteArray, analogClockCount> needleStyle;
    std::array<QByteArray, analogClockCount> centreStyle;
    std::array<QByteArray, analogClockCount> chipStyle;
    std::array<QByteArray, analogClockCount> pictureStyle;
    HandColourTable needlePen{};
    HandColourTable needleBrush{};
    HandColourTable centrePen{};
    HandColourTable centreBrush{};
    HandColourTable chipPen{};
    HandColourTable chipBrush{};

    // The background schedule: slot k shows background backNumber[k] for backSpan[k] half seconds.
    std::array<int, backgroundCount> backNumber{};
    std::array<int, backgroundCount> backSpan{};

    std::array<int, skinButtonCount> buttonUse{}; // Move .. End, as SkinButton
    std::array<QPoint, skinButtonCount> buttonPos{};

    bool operator==(const SkinFields &) const = default;

    int use(SkinButton which) const { return buttonUse[size_t(which)]; }
    QPoint position(SkinButton which) const { return buttonPos[size_t(which)]; }
};

} // namespace hv

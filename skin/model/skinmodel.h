#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QtGui/qrgb.h>

#include <array>

namespace hv {

inline constexpr int backgroundCount = 10;
inline constexpr int glyphSetCount = 3;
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

// One colour per hand (hour, minute, second) of one analog clock.
using HandColours = std::array<QRgb, handCount>;

// Everything one skin defines. Arrays are indexed from 0 where the skin's own numbering starts
// at 1 (digit set 1 is digitImage[0]); background numbers start at 0 in both.
// Pictures are RGB32; every drawing step reads the tinted copies, the tints read the loaded ones.
struct SkinModel
{
    std::array<QImage, backgroundCount> background;
    std::array<QImage, backgroundCount> backgroundTinted;
    std::array<QImage, glyphSetCount> digitImage;
    std::array<QImage, glyphSetCount> digitImageTinted;
    std::array<QImage, glyphSetCount> stringImage;
    std::array<QImage, glyphSetCount> stringImageTinted;
    std::array<QImage, handImageCount> handImage;
    std::array<QImage, buttonImageCount> buttonImage;
    std::array<QImage, buttonImageCount> buttonImageTinted;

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
    int countdownSet = 1;
    QPoint countdownPos;

    std::array<int, analogClockCount> analogMode{};
    std::array<QPoint, analogClockCount> analogPos{};
    std::array<int, analogClockCount> analogWidth{};
    std::array<int, analogClockCount> analogHeight{};
    std::array<QByteArray, analogClockCount> needleStyle;
    std::array<QByteArray, analogClockCount> centreStyle;
    std::array<QByteArray, analogClockCount> chipStyle;
    std::array<QByteArray, analogClockCount> pictureStyle;
    std::array<HandColours, analogClockCount> needlePen{};
    std::array<HandColours, analogClockCount> needleBrush{};
    std::array<HandColours, analogClockCount> centrePen{};
    std::array<HandColours, analogClockCount> centreBrush{};
    std::array<HandColours, analogClockCount> chipPen{};
    std::array<HandColours, analogClockCount> chipBrush{};

    // The background schedule: slot k shows background backNumber[k] for backSpan[k] half seconds.
    std::array<int, backgroundCount> backNumber{};
    std::array<int, backgroundCount> backSpan{};

    std::array<int, skinButtonCount> buttonUse{};
    std::array<QPoint, skinButtonCount> buttonPos{};

    // 0 rectangular (built-in skin), 1 rectangular, 2 cut out the top-left colour of background 0,
    // 3 cut out its bottom-left colour.
    int transparencyMode = 0;
    int skinMarker = 0;

    const QImage &buttonPicture(ButtonImage which) const { return buttonImage[size_t(which)]; }
    const QImage &buttonPictureTinted(ButtonImage which) const { return buttonImageTinted[size_t(which)]; }
    int use(SkinButton which) const { return buttonUse[size_t(which)]; }
    QPoint position(SkinButton which) const { return buttonPos[size_t(which)]; }
};

} // namespace hv

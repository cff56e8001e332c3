#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>
#include <optional>

namespace hv {

// How large a skin is shown: each skin pixel takes percent / 100 screen pixels each way. The
// skin keeps its own coordinates; the window maps its pictures out through this and its input
// back. Screen pixel s shows skin pixel floor(s * 100 / percent), so a skin rectangle covers the
// screen pixels from ceil(left * percent / 100) to ceil((right + 1) * percent / 100) - 1, and
// every screen pixel belongs to exactly one skin pixel.
class SkinZoom
{
public:
    static constexpr std::array<int, 5> percents{100, 150, 200, 300, 400};

    SkinZoom() = default;
    // Any value but one of `percents` is 100 %.
    explicit SkinZoom(int percent);

    int percent() const { return m_percent; }
    bool isIdentity() const { return m_percent == 100; }
    // 150 % blends neighbouring pixels; the whole factors repeat them.
    bool isSmooth() const { return m_percent % 100 != 0; }

    QSize toScreen(QSize skin) const;
    // The screen pixels that show these skin pixels.
    QRect toScreen(QRect skin) const;
    QRegion toScreen(const QRegion &skin) const;
    // The skin pixel a screen pixel shows; a point left or above the window stays outside it.
    QPoint toSkin(QPoint screen) const;

    // The screen pixels whose picture depends on these skin pixels of a picture of `skinSize`:
    // at 150 % a screen pixel blends its skin pixel with the next one, so the one before counts.
    QRect screenReach(QRect skin, QSize skinSize) const;

    // Draws the enlarged `skin` into the screen pixels of `area` of `screen` (both RGB32; screen
    // at toScreen(skin.size())). Pixels of `key` colour are not blended into their neighbours, so
    // the edge of a shaped window keeps no trace of the colour cut away.
    void enlargeInto(const QImage &skin, QRect area, QImage &screen, std::optional<QRgb> key = std::nullopt) const;
    // The whole picture enlarged.
    QImage enlarged(const QImage &skin, std::optional<QRgb> key = std::nullopt) const;

    bool operator==(const SkinZoom &) const = default;

private:
    // The first screen pixel of skin pixel `edge` (also the end of the one before).
    int screenEdge(int edge) const;
    int skinPixel(int screen) const;

    int m_percent = 100;
};

} // namespace hv

#include "skin/render/colourtint.h"

#include "skin/model/skinmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace hv {

namespace {

// byte / 255.0 for every byte: the same doubles as the division, without dividing.
const std::array<double, 256> &unitBytes()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = i / 255.0;
        return t;
    }();
    return table;
}

// x modulo 360 into [0, 360) as fmod and one correction give it; the common ranges skip fmod
// with bit-identical results (the subtractions there are exact).
double reduceAngle(double x)
{
    if (x >= 0 && x < 360)
        return x;
    if (x >= 360 && x < 720)
        return x - 360;
    if (x < 0 && x > -360)
        return x + 360;
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360 : x;
}

} // namespace

Hls rgbToHls(QRgb rgb)
{
    const int rb = qRed(rgb), gb = qGreen(rgb), bb = qBlue(rgb);
    const std::array<double, 256> &unit = unitBytes();
    const double r = unit[size_t(rb)], g = unit[size_t(gb)], b = unit[size_t(bb)];
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    Hls out;
    out.l = (mx + mn) / 2 * 100;
    if (rb == gb && gb == bb)
        return out;
    const double d = mx - mn;
    // Selected operands and one division each, without branches on which channel is largest;
    // the values are those of the branching form (adding 0.0 changes nothing: the numerators
    // are never -0.0).
    out.s = d / (out.l <= 50 ? mx + mn : 2 - mx - mn) * 100;
    const double numerator = r == mx ? g - b : g == mx ? b - r : r - g;
    const double offset = r == mx ? 0.0 : g == mx ? 2.0 : 4.0;
    double h = (numerator / d + offset) * 60;
    if (h < 0)
        h += 360;
    if (h >= 360)
        h -= 360;
    out.h = h;
    return out;
}

QRgb hlsToRgb(const Hls &hls)
{
    const double l = std::clamp(hls.l / 100, 0.0, 1.0);
    const double s = std::clamp(hls.s / 100, 0.0, 1.0);
    const double h = reduceAngle(hls.h);
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    const double dm = m2 - m1;
    // The slope is computed for every channel and picked without branching: hues of
    // neighbouring pixels jump around, and mispredicted branches cost more than the arithmetic.
    // Rising below 60 degrees, falling from 180 to 240, the same expressions either way.
    const auto value = [m1, m2, dm](double x) {
        const double t = x < 60 ? x : 240 - x;
        const double sloped = m1 + dm * t / 60;
        const double v = x < 60 ? sloped : x < 180 ? m2 : x < 240 ? sloped : m1;
        // Truncation toward zero, then limited to a byte.
        return std::clamp(int(v * 255), 0, 255);
    };
    // h is in [0, 360): one correction brings h + 120 and h - 120 into range, exactly as the
    // modulo would.
    const double red = h + 120;
    const double blue = h - 120;
    return qRgb(value(red >= 360 ? red - 360 : red), value(h), value(blue < 0 ? blue + 360 : blue));
}

double changeSaturation(double s, int k)
{
    return k >= 0 ? s + (100 - s) * k / 100 : s + k * s / 100;
}

namespace {

// Pictures have few distinct colours compared with their pixel count, and neighbours repeat:
// a direct-mapped memo of the last result per colour slot saves most of the conversions.
class TintMemo
{
public:
    explicit TintMemo(const ColourAdjustment &adjustment) : m_adjustment(adjustment), m_slots(std::make_unique<Slot[]>(slotCount)) {}

    QRgb tint(QRgb pixel)
    {
        const quint32 key = pixel & 0xFFFFFF;
        Slot &slot = m_slots[(key * 2654435761u) >> (32 - slotBits)];
        if (slot.key != key) {
            slot.key = key;
            slot.value = compute(key);
        }
        return slot.value;
    }

private:
    static constexpr int slotBits = 16;
    static constexpr quint32 slotCount = 1u << slotBits;
    struct Slot
    {
        quint32 key = 0xFFFFFFFFu; // no 24-bit colour has this key
        QRgb value = 0;
    };

    QRgb compute(QRgb rgb) const
    {
        Hls hls = rgbToHls(rgb);
        hls.h += m_adjustment.hue;
        if (hls.h >= 360)
            hls.h -= 360;
        const bool grey = qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb);
        if (!grey || m_adjustment.keepGrey != 1)
            hls.s = changeSaturation(hls.s, m_adjustment.saturation);
        return hlsToRgb(hls);
    }

    ColourAdjustment m_adjustment;
    std::unique_ptr<Slot[]> m_slots;
};

QImage tintWith(TintMemo &memo, const QImage &picture)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    out.detach();
    const int width = out.width();
    // Runs of one colour (flat areas) skip even the memo.
    QRgb lastIn = 0;
    QRgb lastOut = memo.tint(0);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (row[x] != lastIn) {
                lastIn = row[x];
                lastOut = memo.tint(lastIn);
            }
            row[x] = lastOut;
        }
    }
    return out;
}

template<size_t N>
void tintAll(TintMemo &memo, const std::array<QImage, N> &loaded, std::array<QImage, N> &tinted)
{
    for (size_t i = 0; i < N; ++i) {
        if (!loaded[i].isNull())
            tinted[i] = tintWith(memo, loaded[i]);
    }
}

} // namespace

QImage tintedImage(const QImage &picture, const ColourAdjustment &adjustment)
{
    TintMemo memo(adjustment);
    return tintWith(memo, picture);
}

void applyBackgroundTint(SkinModel &skin, const ColourAdjustment &adjustment)
{
    if (!adjustment.active())
        return;
    TintMemo memo(adjustment);
    tintAll(memo, skin.background, skin.backgroundTinted);
    tintAll(memo, skin.buttonImage, skin.buttonImageTinted);
}

void applyCharacterTint(SkinModel &skin, const ColourAdjustment &adjustment)
{
    if (!adjustment.active())
        return;
    ColourAdjustment everyPixel = adjustment;
    everyPixel.keepGrey = 0; // glyphs have no grey exception
    TintMemo memo(everyPixel);
    tintAll(memo, skin.digitImage, skin.digitImageTinted);
    tintAll(memo, skin.stringImage, skin.stringImageTinted);
}

} // namespace hv

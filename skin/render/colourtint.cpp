#include "skin/render/colourtint.h"

#include "skin/model/skinmodel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace hv {

Hls rgbToHls(QRgb rgb)
{
    const int rb = qRed(rgb), gb = qGreen(rgb), bb = qBlue(rgb);
    const double r = rb / 255.0, g = gb / 255.0, b = bb / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    Hls out;
    out.l = (mx + mn) / 2 * 100;
    if (rb == gb && gb == bb)
        return out;
    const double d = mx - mn;
    out.s = (out.l <= 50 ? d / (mx + mn) : d / (2 - mx - mn)) * 100;
    double h;
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h *= 60;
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
    double h = std::fmod(hls.h, 360.0);
    if (h < 0)
        h += 360;
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    const auto value = [m1, m2](double x) {
        x = std::fmod(x, 360.0);
        if (x < 0)
            x += 360;
        double v;
        if (x < 60)
            v = m1 + (m2 - m1) * x / 60;
        else if (x < 180)
            v = m2;
        else if (x < 240)
            v = m1 + (m2 - m1) * (240 - x) / 60;
        else
            v = m1;
        // Truncation toward zero, then limited to a byte.
        return std::clamp(int(v * 255), 0, 255);
    };
    return qRgb(value(h + 120), value(h), value(h - 120));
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
    for (int y = 0; y < out.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = memo.tint(row[x]);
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

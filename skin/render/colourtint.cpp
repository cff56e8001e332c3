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

// The hue in degrees of a colour that is not grey; largest and smallest are its extreme bytes.
double hueOf(int rb, int gb, int bb, int largest, int smallest)
{
    const std::array<double, 256> &unit = unitBytes();
    const double r = unit[size_t(rb)], g = unit[size_t(gb)], b = unit[size_t(bb)];
    const double d = unit[size_t(largest)] - unit[size_t(smallest)];
    // Selected operands and one division, without branches on which channel is largest; the
    // values are those of the branching form (adding 0.0 changes nothing: the numerators are
    // never -0.0).
    const double numerator = rb == largest ? g - b : gb == largest ? b - r : r - g;
    const double offset = rb == largest ? 0.0 : gb == largest ? 2.0 : 4.0;
    double h = (numerator / d + offset) * 60;
    if (h < 0)
        h += 360;
    if (h >= 360)
        h -= 360;
    return h;
}

struct LightnessPair
{
    double m1 = 0;
    double m2 = 0;
};

LightnessPair lightnessPair(double lightness, double saturation)
{
    const double l = std::clamp(lightness / 100, 0.0, 1.0);
    const double s = std::clamp(saturation / 100, 0.0, 1.0);
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    return {2 * l - m2, m2};
}

// The colour at hue h of the lightness pair.
QRgb shade(double h, const LightnessPair &pair)
{
    h = reduceAngle(h);
    const double m1 = pair.m1;
    const double m2 = pair.m2;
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

} // namespace

Hls rgbToHls(QRgb rgb)
{
    const int rb = qRed(rgb), gb = qGreen(rgb), bb = qBlue(rgb);
    const int largest = std::max({rb, gb, bb});
    const int smallest = std::min({rb, gb, bb});
    const std::array<double, 256> &unit = unitBytes();
    const double mx = unit[size_t(largest)];
    const double mn = unit[size_t(smallest)];
    Hls out;
    out.l = (mx + mn) / 2 * 100;
    if (largest == smallest)
        return out;
    const double d = mx - mn;
    out.s = d / (out.l <= 50 ? mx + mn : 2 - mx - mn) * 100;
    out.h = hueOf(rb, gb, bb, largest, smallest);
    return out;
}

QRgb hlsToRgb(const Hls &hls)
{
    return shade(hls.h, lightnessPair(hls.l, hls.s));
}

double changeSaturation(double s, int k)
{
    return k >= 0 ? s + (100 - s) * k / 100 : s + k * s / 100;
}

namespace {

// Lightness and saturation depend only on a colour's largest and smallest byte, so their part
// of the conversion comes from a table made once per adjustment; only the hue is left per colour.
class TintMemo
{
public:
    explicit TintMemo(const ColourAdjustment &adjustment)
        : m_hue(adjustment.hue)
        , m_slots(std::make_unique<Slot[]>(slotCount))
        , m_pairs(std::make_unique<LightnessPair[]>(256 * 256))
    {
        for (int largest = 0; largest < 256; ++largest) {
            for (int smallest = 0; smallest <= largest; ++smallest) {
                const Hls hls = rgbToHls(qRgb(largest, smallest, smallest));
                const bool grey = largest == smallest;
                const double s = !grey || adjustment.keepGrey != 1 ? changeSaturation(hls.s, adjustment.saturation)
                                                                    : hls.s;
                m_pairs[size_t(largest * 256 + smallest)] = lightnessPair(hls.l, s);
            }
        }
    }

    // Neighbouring pixels repeat: a direct-mapped memo of the last result per colour slot
    // saves most of the conversions.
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
        const int rb = qRed(rgb), gb = qGreen(rgb), bb = qBlue(rgb);
        const int largest = std::max({rb, gb, bb});
        const int smallest = std::min({rb, gb, bb});
        double h = largest == smallest ? 0.0 : hueOf(rb, gb, bb, largest, smallest);
        h += m_hue;
        if (h >= 360)
            h -= 360;
        return shade(h, m_pairs[size_t(largest * 256 + smallest)]);
    }

    int m_hue;
    std::unique_ptr<Slot[]> m_slots;
    std::unique_ptr<LightnessPair[]> m_pairs;
};

QImage tintWith(TintMemo &memo, const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    const int width = source.width();
    // Runs of one colour (flat areas) skip even the memo.
    QRgb lastIn = 0;
    QRgb lastOut = memo.tint(0);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (in[x] != lastIn) {
                lastIn = in[x];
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

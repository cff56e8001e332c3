/*
 * Fits a skin picture into a panel and paints it centred over a background colour.
 * skinPreviewImage drives the other functions: it works out the target size, takes the transparent
 * colour from the unscaled picture, resamples, then draws at the centring offset. The scaling uses
 * integers throughout, so equal input gives equal pixels.
 */
#include "clock/core/options/skinpreviewscale.h"

#include <QPainter>

namespace hv {

QSize skinPreviewTargetSize(QSize source, QSize panel)
{
    if (source.isEmpty() || panel.isEmpty())
        return {};
    // Widened: a large picture times a large panel does not fit an int.
    const qint64 w = qint64(source.width()) * panel.height() / source.height();
    const qint64 h = qint64(source.height()) * panel.width() / source.width();
    // A 200×100 picture in a 100×100 panel has w = 200 and h = 50, so the width limits it and the
    // result is 100×50.
    if (panel.width() < w)
        return {panel.width(), int(h)};
    // Both sizes fit only when the aspects match or truncation hides the difference: 201×200 in a
    // 100×100 panel gives w = 100 and h = 99, and the panel is filled.
    if (h <= panel.height())
        return panel;
    return {int(w), panel.height()};
}

std::optional<QRgb> skinTransparentColour(const QImage &picture, int transparencyMode)
{
    if (picture.isNull())
        return std::nullopt;
    switch (transparencyMode) {
    case 2:
        // The alpha is forced to opaque because the colour is later compared with RGB32 pixels,
        // which read back with alpha 255.
        return picture.pixel(0, 0) | 0xff000000u;
    case 3:
        return picture.pixel(0, picture.height() - 1) | 0xff000000u;
    default:
        return std::nullopt;
    }
}

QImage sampleSkinPreview(const QImage &source, QSize target, std::optional<QRgb> transparent, QRgb background)
{
    if (source.isNull() || target.isEmpty())
        return {};
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const qint64 sw = src.width(), sh = src.height();
    const qint64 tw = target.width(), th = target.height();
    QImage out(target, QImage::Format_RGB32);
    // Exact fractions: position x × sw / tw is x0 + rx / tw, so halves round the same every time.
    const qint64 denominator = tw * th;
    const auto colourAt = [&](qint64 x, qint64 y, QRgb itself) {
        // Coordinates are never negative here, so only the right and bottom edges need a test. The
        // background replaces the transparent colour before blending, so outlines fade into the
        // background.
        const QRgb c = (x >= sw || y >= sh) ? itself : src.pixel(int(x), int(y));
        return transparent && c == *transparent ? background : c;
    };
    for (qint64 y = 0; y < th; ++y) {
        const qint64 y0 = y * sh / th, ry = y * sh % th;
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(int(y)));
        for (qint64 x = 0; x < tw; ++x) {
            // With sw = 3 and tw = 2, x = 1 gives x0 = 1 and rx = 1, which is halfway between
            // columns 1 and 2.
            const qint64 x0 = x * sw / tw, rx = x * sw % tw;
            const QRgb itself = src.pixel(int(x0), int(y0));
            const QRgb c00 = colourAt(x0, y0, itself);
            const QRgb c10 = colourAt(x0 + 1, y0, itself);
            const QRgb c01 = colourAt(x0, y0 + 1, itself);
            const QRgb c11 = colourAt(x0 + 1, y0 + 1, itself);
            // The four weights add up to tw × th, the denominator, so a uniform area keeps its
            // colour.
            const qint64 w00 = (tw - rx) * (th - ry), w10 = rx * (th - ry), w01 = (tw - rx) * ry, w11 = rx * ry;
            const auto channel = [&](int (*part)(QRgb)) {
                const qint64 sum = w00 * part(c00) + w10 * part(c10) + w01 * part(c01) + w11 * part(c11);
                // Adding half the divisor rounds halves up: a sum of 5 over 2 gives (10 + 2) / 4 =
                // 3.
                return int((2 * sum + denominator) / (2 * denominator));
            };
            line[x] = qRgb(channel(qRed), channel(qGreen), channel(qBlue));
        }
    }
    return out;
}

QPoint skinPreviewOffset(QSize target, QSize panel)
{
    return {(panel.width() - target.width()) / 2, (panel.height() - target.height()) / 2};
}

QImage skinPreviewImage(const QImage &source, int transparencyMode, QSize panel, QRgb background)
{
    if (panel.isEmpty())
        return {};
    QImage out(panel, QImage::Format_RGB32);
    // The fill comes before the early return because a new QImage has uninitialised pixels.
    out.fill(background);
    const QSize target = skinPreviewTargetSize(source.size(), panel);
    // A very flat picture can shrink to nothing: 1000×1 in a 100×100 panel has h = 0, and the
    // plain background is returned.
    if (target.isEmpty())
        return out;
    const QImage scaled = sampleSkinPreview(source, target, skinTransparentColour(source, transparencyMode), background);
    QPainter painter(&out);
    painter.drawImage(skinPreviewOffset(target, panel), scaled);
    return out;
}

} // namespace hv

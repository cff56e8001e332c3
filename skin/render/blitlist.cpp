/*
 * Records picture copies as plain values and later paints them: the makers touch no pixels, and
 * paintBlit cuts each record to a clip before choosing QPainter or a direct copy.
 */
#include "skin/render/blitlist.h"

#include "skin/render/blit.h"

#include <QPainter>

namespace hv {

Blit opaqueBlit(const QImage &picture, QPoint at, QRect source)
{
    return {&picture, picture.cacheKey(), source, QRect(at, source.size()), Blit::Mode::Opaque, 0};
}

Blit keyedBlit(const QImage &picture, QPoint at, QRect source, QRgb key)
{
    return {&picture, picture.cacheKey(), source, QRect(at, source.size()), Blit::Mode::Keyed, key};
}

Blit stretchedBlit(const QImage &picture, QRect target, QRect source)
{
    return {&picture, picture.cacheKey(), source, target, Blit::Mode::Stretched, 0};
}

void paintBlit(QImage &frame, const Blit &blit, QRect clip)
{
    // A target at x 10, 20 wide, under a clip starting at x 15 keeps 15 columns; unscaled modes
    // then start 5 columns into the source.
    const QRect target = blit.target & clip;
    if (target.isEmpty() || !blit.picture)
        return;
    if (blit.mode == Blit::Mode::Stretched) {
        if (blit.source.isEmpty())
            return;
        QPainter painter(&frame);
        // Clipping while drawing the full target keeps the scale the same whichever part is
        // repainted.
        painter.setClipRect(target);
        painter.drawImage(blit.target, *blit.picture, blit.source);
        return;
    }
    // The same part of the source, moved as the target was cut.
    const QRect source(blit.source.topLeft() + (target.topLeft() - blit.target.topLeft()), target.size());
    if (blit.mode == Blit::Mode::Keyed)
        blitKeyed(frame, target.topLeft(), *blit.picture, source, blit.key);
    else
        blitOpaque(frame, target.topLeft(), *blit.picture, source);
}

void paintBlits(QImage &frame, const BlitList &blits)
{
    // List order matters, since later blits cover earlier ones.
    for (const Blit &blit : blits)
        paintBlit(frame, blit, frame.rect());
}

} // namespace hv

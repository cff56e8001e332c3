#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace hv {

// One picture cell put into a frame. A frame is its background and a list of these in drawing
// order, so two frames over the same background can differ only where their lists differ.
struct Blit
{
    enum class Mode : quint8 { Opaque, Keyed, Stretched };

    // Read only while the frame is composed, when the skin that owns the picture is alive; a
    // list kept with a frame afterwards is only compared, by the picture's cache key.
    const QImage *picture = nullptr;
    qint64 pictureKey = 0;
    QRect source;
    QRect target; // the source's size, except when stretched
    Mode mode = Mode::Opaque;
    QRgb key = 0; // the colour a keyed blit leaves out

    friend bool operator==(const Blit &a, const Blit &b)
    {
        return a.pictureKey == b.pictureKey && a.source == b.source && a.target == b.target && a.mode == b.mode
            && a.key == b.key;
    }
};

using BlitList = std::vector<Blit>;

Blit opaqueBlit(const QImage &picture, QPoint at, QRect source);
Blit keyedBlit(const QImage &picture, QPoint at, QRect source, QRgb key);
Blit stretchedBlit(const QImage &picture, QRect target, QRect source);

// Draws the part of the blit that lies inside clip.
void paintBlit(QImage &frame, const Blit &blit, QRect clip);
void paintBlits(QImage &frame, const BlitList &blits);

// Calls `area` with the target of every blit that is not the same at the same place in the
// other list, on either side: outside those rectangles both lists draw the same pixels.
template<typename Area>
void forEachDifference(const BlitList &a, const BlitList &b, Area &&area)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        area(a[i].target);
        if (b[i].target != a[i].target)
            area(b[i].target);
    }
    for (size_t i = common; i < a.size(); ++i)
        area(a[i].target);
    for (size_t i = common; i < b.size(); ++i)
        area(b[i].target);
}

} // namespace hv

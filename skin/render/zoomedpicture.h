#pragma once

#include "skin/render/skinzoom.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace hv {

// What the clock window shows: its composed frame enlarged by the zoom. The enlargement is kept
// between frames, so a frame costs the enlargement of what changed only; at 100 % the frame is
// shown as it is and nothing is copied.
//
//     picture.setZoom(SkinZoom(200), shapeKeyColour(background, mode));
//     if (picture.needsWhole(frame.size())) changed = frame.rect();
//     repaint(picture.show(frame, changed));      // then paint picture.picture(frame)
class ZoomedPicture
{
public:
    // The picture is made anew from the next frame shown. `key` is the shape's key colour,
    // which the smooth zoom does not blend into the face's edge.
    void setZoom(SkinZoom zoom, std::optional<QRgb> key);
    const SkinZoom &zoom() const { return m_zoom; }

    // True when the next frame must be shown whole: the first after setZoom, or of another size.
    bool needsWhole(QSize frame) const;
    // Takes `changed` (skin pixels) of the frame now on the screen; returns the window pixels
    // that changed.
    QRect show(const QImage &frame, QRect changed);
    // The picture to paint for that frame.
    const QImage &picture(const QImage &frame) const { return m_zoom.isIdentity() ? frame : m_picture; }

private:
    SkinZoom m_zoom;
    std::optional<QRgb> m_key;
    QImage m_picture; // null at 100 %
    QSize m_frameSize;
    bool m_whole = true;
};

} // namespace hv

/*
 * Keeps an enlarged copy of the frame between calls and redraws only the part that the changed
 * area reaches.
 */
#include "skin/render/zoomedpicture.h"

namespace hv {

void ZoomedPicture::setZoom(SkinZoom zoom, std::optional<QRgb> key)
{
    m_zoom = zoom;
    m_key = key;
    m_picture = QImage();
    m_whole = true;
}

bool ZoomedPicture::needsWhole(QSize frame) const
{
    return m_whole || frame != m_frameSize;
}

QRect ZoomedPicture::show(const QImage &frame, QRect changed)
{
    // A newly made m_picture has uninitialised pixels, so a partial area would leave the rest of
    // it undefined.
    if (needsWhole(frame.size()))
        changed = frame.rect();
    m_whole = false;
    m_frameSize = frame.size();
    if (m_zoom.isIdentity())
        return changed;
    if (m_picture.size() != m_zoom.toScreen(frame.size()))
        m_picture = QImage(m_zoom.toScreen(frame.size()), QImage::Format_RGB32);
    const QRect area = m_zoom.screenReach(changed, frame.size());
    m_zoom.enlargeInto(frame, area, m_picture, m_key);
    return area;
}

} // namespace hv

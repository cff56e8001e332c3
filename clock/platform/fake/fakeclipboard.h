#pragma once

#include "clock/platform/clipboard.h"

namespace hv {

// A clipboard in memory. copy() is another program copying; the set* calls are this program's
// writes. Each change notifies once, as the system's does.
class FakeClipboard final : public Clipboard
{
    Q_OBJECT

public:
    void copy(const QString &newText, const QImage &newPicture = {}, bool secret = false)
    {
        m_text = newText;
        m_picture = newPicture;
        m_secret = secret;
        Q_EMIT changed();
    }

    bool holdsSecret() const override { return m_secret; }
    QString text() const override
    {
        ++textReads;
        return m_text;
    }
    QImage picture(qint64 maxPixels) const override
    {
        ++pictureReads;
        return qint64(m_picture.width()) * m_picture.height() <= maxPixels ? m_picture : QImage();
    }
    void setText(const QString &newText) override { copy(newText); }
    void setPicture(const QImage &newPicture) override { copy({}, newPicture); }
    void clear() override { copy({}); }

    const QImage &currentPicture() const { return m_picture; }

    mutable int textReads = 0;
    mutable int pictureReads = 0;

private:
    QString m_text;
    QImage m_picture;
    bool m_secret = false;
};

} // namespace hv

#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace hv {

// The system clipboard. Reading is on demand, so a change that turns out to be of no interest
// costs no picture decoding.
class Clipboard : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Offered by a password manager as a secret: it must not be kept anywhere.
    virtual bool holdsSecret() const = 0;
    // The text; empty when there is none or it could not be read.
    virtual QString text() const = 0;
    // The picture; null when there is none, it could not be read, or it has more than
    // `maxPixels` pixels (such a picture is not decoded where the platform can tell its size).
    virtual QImage picture(qint64 maxPixels) const = 0;

    virtual void setText(const QString &text) = 0;
    virtual void setPicture(const QImage &picture) = 0;
    virtual void clear() = 0;

Q_SIGNALS:
    // Once after every change of the content, this program's own writes included.
    void changed();
};

} // namespace hv

/*
 * Passes clipboard reads and writes to Qt's shared clipboard and forwards its change signal.
 */
#pragma once

#include "clock/platform/clipboard.h"

class QClipboard;

namespace hv {

// The application's QClipboard.
class SystemClipboard final : public Clipboard
{
    Q_OBJECT

public:
    // Needs a QGuiApplication already, since it binds to the application's clipboard.
    explicit SystemClipboard(QObject *parent = nullptr);

    bool holdsSecret() const override;
    QString text() const override;
    QImage picture(qint64 maxPixels) const override;
    void setText(const QString &text) override;
    void setPicture(const QImage &picture) override;
    void clear() override;

private:
    QClipboard &m_clipboard;
};

} // namespace hv

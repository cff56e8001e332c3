#pragma once

#include "clock/platform/mediaplayer.h"

#include <chrono>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace hv {

// Qt Multimedia's player. Nothing of it exists until the first file is opened, and closing
// releases it again: an idle clock keeps no media pipeline. A video is shown in a small window
// of its own when the application has widgets.
class SystemMediaPlayer final : public MediaPlayer
{
public:
    explicit SystemMediaPlayer(std::chrono::milliseconds openTimeout = std::chrono::seconds(5));
    ~SystemMediaPlayer() override;
    SystemMediaPlayer(const SystemMediaPlayer &) = delete;
    SystemMediaPlayer &operator=(const SystemMediaPlayer &) = delete;

    bool open(const QString &fileName) override;
    bool play() override;
    void pause() override;
    void close() override;
    void seek(qint64 positionMs) override;
    qint64 lengthMs() const override;
    qint64 positionMs() const override;
    QString fileName() const override;
    bool isVideo() const override;
    QString errorText() const override;

private:
    bool waitUntilLoaded();
    void showVideoWindow();

    const std::chrono::milliseconds m_openTimeout;
    QString m_fileName;
    QString m_error;
    // Declared before the player so that the player, which uses them, goes first.
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QVideoWidget> m_videoWindow;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace hv

#pragma once

#include "clock/platform/mediaplayer.h"

#include <chrono>
#include <memory>

namespace hv {

// The clock's media player. Qt Multimedia and its sound libraries live in a module of their own
// that is loaded on the first open, so a clock that never plays an alarm never maps them.
//
//     OnDemandMediaPlayer player(QCoreApplication::applicationDirPath() + "/libhvmedia.so");
class OnDemandMediaPlayer final : public MediaPlayer
{
public:
    explicit OnDemandMediaPlayer(QString modulePath,
                                 std::chrono::milliseconds openTimeout = std::chrono::seconds(5));
    ~OnDemandMediaPlayer() override;
    OnDemandMediaPlayer(const OnDemandMediaPlayer &) = delete;
    OnDemandMediaPlayer &operator=(const OnDemandMediaPlayer &) = delete;

    // Fails with the loader's reason when the module cannot be loaded.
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

    bool moduleLoaded() const { return m_player != nullptr; }

private:
    bool loadModule();

    const QString m_modulePath;
    const std::chrono::milliseconds m_openTimeout;
    std::unique_ptr<MediaPlayer> m_player;
    QString m_error;
};

} // namespace hv

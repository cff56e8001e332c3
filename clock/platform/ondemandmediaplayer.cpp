/*
 * Stands in front of the real player and forwards calls to it. Only open() brings that player into
 * being, by loading its module; until then the controls do nothing and the queries give false,
 * zero or an empty name.
 */
#include "clock/platform/ondemandmediaplayer.h"

#include "clock/platform/mediaplayermodule.h"

#include <QLibrary>

namespace hv {

OnDemandMediaPlayer::OnDemandMediaPlayer(QString modulePath, std::chrono::milliseconds openTimeout)
    : m_modulePath(std::move(modulePath))
    , m_openTimeout(openTimeout)
{
}

// The player goes while its module is still loaded: the module is never unloaded.
OnDemandMediaPlayer::~OnDemandMediaPlayer() = default;

bool OnDemandMediaPlayer::loadModule()
{
    if (m_player)
        return true;
    // The QLibrary object is local, yet its destruction leaves the module loaded; only an explicit
    // unload() would release it, and the player's code lives there.
    QLibrary module(m_modulePath);
    const auto create = reinterpret_cast<CreateMediaPlayer>(module.resolve(createMediaPlayerSymbol));
    if (!create) {
        // Only the text is kept, so the next open() tries to load the module again.
        m_error = QStringLiteral("The media player module cannot be loaded: %1").arg(module.errorString());
        return false;
    }
    m_player.reset(create(int(m_openTimeout.count())));
    return true;
}

bool OnDemandMediaPlayer::open(const QString &fileName)
{
    // Once loadModule() has succeeded, later calls reuse the same player and pass straight to its
    // open().
    return loadModule() && m_player->open(fileName);
}

bool OnDemandMediaPlayer::play()
{
    return m_player && m_player->play();
}

void OnDemandMediaPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void OnDemandMediaPlayer::close()
{
    if (m_player)
        m_player->close();
}

void OnDemandMediaPlayer::seek(qint64 positionMs)
{
    if (m_player)
        m_player->seek(positionMs);
}

qint64 OnDemandMediaPlayer::lengthMs() const
{
    return m_player ? m_player->lengthMs() : 0;
}

qint64 OnDemandMediaPlayer::positionMs() const
{
    return m_player ? m_player->positionMs() : 0;
}

QString OnDemandMediaPlayer::fileName() const
{
    return m_player ? m_player->fileName() : QString();
}

bool OnDemandMediaPlayer::isVideo() const
{
    return m_player && m_player->isVideo();
}

QString OnDemandMediaPlayer::errorText() const
{
    // Before there is a player, the one failure to report is that of loading the module;
    // afterwards the player's own text counts.
    return m_player ? m_player->errorText() : m_error;
}

} // namespace hv

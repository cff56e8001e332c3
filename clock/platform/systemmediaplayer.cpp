/*
 * Plays one sound or video file at a time through Qt Multimedia. Opening drops whatever was
 * loaded, builds a new player and blocks in a nested event loop until Qt accepts the file, rejects
 * it or the timeout runs out. Playing, pausing, seeking and the times all work on that player;
 * without one they do nothing and the times read 0. A failed open leaves its reason in the error
 * text, which the next open clears.
 */
#include "clock/platform/systemmediaplayer.h"

#include <QApplication>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace hv {

namespace {

// Where Qt has decided about the file, one way or the other.
bool hasSettled(const QMediaPlayer &player)
{
    // Loading, stalled and buffering states count as undecided unless an error is already set.
    switch (player.mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
    case QMediaPlayer::InvalidMedia:
        return true;
    default:
        return player.error() != QMediaPlayer::NoError;
    }
}

} // namespace

SystemMediaPlayer::SystemMediaPlayer(std::chrono::milliseconds openTimeout)
    : m_openTimeout(openTimeout)
{
}

SystemMediaPlayer::~SystemMediaPlayer()
{
    close();
}

bool SystemMediaPlayer::open(const QString &fileName)
{
    close();
    m_error.clear();
    const QFileInfo file(fileName);
    if (!file.isFile()) {
        m_error = QStringLiteral("There is no file %1.").arg(fileName);
        return false;
    }
    m_audio = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_audio.get());
    // The path is made absolute because a file URL built from a relative path would itself be
    // relative.
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (!waitUntilLoaded()) {
        const QString why = m_error;
        close();
        m_error = why;
        return false;
    }
    m_fileName = fileName;
    // A video window needs widgets; without them a video is only heard.
    if (m_player->hasVideo() && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_videoWindow = std::make_unique<QVideoWidget>();
        m_videoWindow->setWindowTitle(file.fileName());
        m_videoWindow->resize(320, 240);
        m_player->setVideoOutput(m_videoWindow.get());
    }
    return true;
}

// Qt loads in the background; the alarm needs a yes or no and the length now. User input waits
// meanwhile, so a click cannot start another alarm inside this one.
bool SystemMediaPlayer::waitUntilLoaded()
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&loop, this] {
        if (hasSettled(*m_player))
            loop.quit();
    });
    // The signals are connected before this test. If the file has settled already, no further
    // signal may come, and entering the loop would then wait out the whole timeout.
    if (!hasSettled(*m_player)) {
        deadline.start(m_openTimeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The error is looked at before the status, so a reported error fails the open even if the
    // status reads as loaded.
    if (m_player->error() != QMediaPlayer::NoError) {
        m_error = m_player->errorString();
        if (m_error.isEmpty())
            m_error = QStringLiteral("The file cannot be played.");
        return false;
    }
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        m_error = QStringLiteral("The file is not a sound or video the player knows.");
        return false;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    // Still undecided when the deadline fired, 5000 ms after the wait began by default.
    default:
        m_error = QStringLiteral("The file did not load within %1 ms.").arg(m_openTimeout.count());
        return false;
    }
}

bool SystemMediaPlayer::play()
{
    if (!m_player || m_player->error() != QMediaPlayer::NoError)
        return false;
    m_player->play();
    showVideoWindow();
    // Starting can itself raise an error, so the test made before play() is repeated.
    if (m_player->error() != QMediaPlayer::NoError) {
        m_error = m_player->errorString();
        return false;
    }
    return true;
}

void SystemMediaPlayer::showVideoWindow()
{
    // The window appears at play, not at open, and one the user has closed comes back at the next
    // play.
    if (m_videoWindow && !m_videoWindow->isVisible())
        m_videoWindow->show();
}

void SystemMediaPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

// Harmless when nothing is open. The player goes first because it still points at both outputs.
// The error text is kept, so the reason for a failure outlives the player.
void SystemMediaPlayer::close()
{
    if (m_player)
        m_player->stop();
    m_player.reset();
    m_videoWindow.reset();
    m_audio.reset();
    m_fileName.clear();
}

void SystemMediaPlayer::seek(qint64 positionMs)
{
    if (m_player)
        m_player->setPosition(positionMs);
}

qint64 SystemMediaPlayer::lengthMs() const
{
    return m_player ? m_player->duration() : 0;
}

qint64 SystemMediaPlayer::positionMs() const
{
    if (!m_player)
        return 0;
    // A finished file reads as its full length, whatever position Qt reports after the end.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        return m_player->duration();
    return m_player->position();
}

QString SystemMediaPlayer::fileName() const
{
    return m_fileName;
}

bool SystemMediaPlayer::isVideo() const
{
    return m_player && m_player->hasVideo();
}

QString SystemMediaPlayer::errorText() const
{
    return m_error;
}

} // namespace hv

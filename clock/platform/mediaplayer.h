#pragma once

#include <QString>
#include <QtGlobal>

namespace hv {

// Plays one sound or video file at a time for the alarms. Times are milliseconds.
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;
    // Opens the file, closing whatever was open, and returns once it is known whether the file
    // can be played; on false errorText() says why and nothing is open.
    virtual bool open(const QString &fileName) = 0;
    // False when nothing is open or the file cannot be played.
    virtual bool play() = 0;
    virtual void pause() = 0;
    // Stops and forgets the file; a video's window goes with it.
    virtual void close() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual qint64 lengthMs() const = 0;
    // Once the file has played to its end this reads as its length, so "played up to the
    // length" holds however the backend reports the end.
    virtual qint64 positionMs() const = 0;
    // The file that is open; empty when none is.
    virtual QString fileName() const = 0;
    virtual bool isVideo() const = 0;
    virtual QString errorText() const = 0;
};

} // namespace hv

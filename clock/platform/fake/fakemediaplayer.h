#pragma once

#include "clock/platform/mediaplayer.h"

#include <QStringList>

namespace hv {

// Plays nothing: records each request by name ("open <file>", "play", "seek <ms>", ...) and
// reports the file length, the position and the failures the test sets.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    bool open(const QString &file) override
    {
        calls.append(QStringLiteral("open ") + file);
        openFile.clear();
        if (failOpen) {
            error = QStringLiteral("cannot open");
            return false;
        }
        error.clear();
        openFile = file;
        position = 0;
        return true;
    }
    bool play() override
    {
        calls.append(QStringLiteral("play"));
        return !openFile.isEmpty() && !failPlay;
    }
    void pause() override { calls.append(QStringLiteral("pause")); }
    void close() override
    {
        calls.append(QStringLiteral("close"));
        openFile.clear();
    }
    void seek(qint64 ms) override
    {
        calls.append(QStringLiteral("seek %1").arg(ms));
        position = ms;
    }
    qint64 lengthMs() const override { return openFile.isEmpty() ? 0 : length; }
    qint64 positionMs() const override { return openFile.isEmpty() ? 0 : position; }
    QString fileName() const override { return openFile; }
    bool isVideo() const override { return !openFile.isEmpty() && video; }
    QString errorText() const override { return error; }

    QStringList calls;
    // What the test sets: the "file" it pretends to have, and where playback has got to.
    qint64 length = 0;
    qint64 position = 0;
    bool video = false;
    bool failOpen = false;
    bool failPlay = false;

private:
    QString openFile;
    QString error;
};

} // namespace hv

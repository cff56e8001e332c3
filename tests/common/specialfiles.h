#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

// Paths that are not regular files, or are too large, for the tables of every file reader.
// A reader given one must fall back at once: never block, never read without a bound.
namespace specialfiles {

enum class Kind { Pipe, DevZero, Folder, LinkToPipe, OverLimit };

inline constexpr std::pair<const char *, Kind> kinds[] = {
    {"named pipe", Kind::Pipe},           {"/dev/zero", Kind::DevZero},          {"folder", Kind::Folder},
    {"link to a pipe", Kind::LinkToPipe}, {"over the limit", Kind::OverLimit},
};

// A writer has no limit: withOverLimit is false for its table.
inline void addRows(bool withOverLimit = true)
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : kinds) {
        if (withOverLimit || kind != Kind::OverLimit)
            QTest::newRow(name) << int(kind);
    }
}

// Makes `name` in dir the given kind of file and returns the path to hand to the reader. An
// over-limit file is sparse: it costs no disk.
inline QString make(const QDir &dir, const QString &name, Kind kind, qint64 limit)
{
    const QString path = dir.filePath(name);
    switch (kind) {
    case Kind::Pipe:
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return {};
        return path;
    case Kind::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case Kind::Folder:
        return dir.mkdir(name) ? path : QString();
    case Kind::LinkToPipe: {
        const QString pipe = dir.filePath(name + QStringLiteral(".fifo"));
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
            return {};
        return QFile::link(pipe, path) ? path : QString();
    }
    case Kind::OverLimit: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(limit + 1))
            return {};
        return path;
    }
    }
    return {};
}

// The peak resident size of this process so far, in bytes.
inline qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// A reader that reads without a bound raises the peak by far more than this.
inline constexpr qint64 memoryAllowance = qint64(50) << 20;

} // namespace specialfiles

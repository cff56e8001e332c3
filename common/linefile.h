#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace hv {

// The largest list file the programs read: far above a full list of long records.
inline constexpr qint64 lineFileMaxBytes = qint64(16) << 20;

// The lines of a file as stored, before decoding; a leading byte-order mark is dropped.
struct StoredLines
{
    QList<QByteArray> lines;
    bool byteOrderMark = false;
};

// Files of one record per line, written with CR LF, read with CR LF, LF or CR. Each line is
// decoded on its own (decodeLegacyText), so one carried-over line spoils no other.
StoredLines splitStoredLines(const QByteArray &bytes);
QStringList parseLines(const QByteArray &bytes);
QByteArray serializeLines(const QStringList &lines);

// A missing, special, oversized or unreadable file reads as an empty list.
QStringList readLineFile(const QString &path, qint64 maxBytes = lineFileMaxBytes);
bool writeLineFile(const QString &path, const QStringList &lines);

// A line file that remembers what it held when it was read or last written: a line that did
// not change goes back byte for byte whatever its encoding, an edited one is written as UTF-8,
// and a file whose lines did not change is not written at all.
class KeptLineFile
{
public:
    explicit KeptLineFile(QString path, qint64 maxBytes = lineFileMaxBytes);

    const QString &path() const { return m_path; }
    QStringList read();
    bool changes(const QStringList &lines) const { return lines != m_lines; }
    // What write would store for these lines.
    QByteArray bytesFor(const QStringList &lines) const;
    // True when the lines are in place, written now or unchanged.
    bool write(const QStringList &lines, QString *error = nullptr);

private:
    QList<QByteArray> storedFor(const QStringList &lines) const;

    QString m_path;
    qint64 m_maxBytes;
    QStringList m_lines;        // as read or last written
    QList<QByteArray> m_stored; // the bytes of each of them in the file
    bool m_byteOrderMark = false;
};

} // namespace hv

#include "common/linefile.h"

#include "common/atomicfile.h"
#include "common/filetext.h"
#include "common/saferead.h"
#include "common/textlines.h"

#include <QHash>

namespace hv {

StoredLines splitStoredLines(const QByteArray &bytes)
{
    StoredLines stored;
    QByteArrayView rest(bytes);
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (rest.startsWith(QByteArrayView(bom, 3))) {
        stored.byteOrderMark = true;
        rest = rest.sliced(3);
    }
    // A final line without terminator is still a record; a trailing terminator adds none.
    forEachLine(rest, [&stored](QByteArrayView line) { stored.lines.append(line.toByteArray()); });
    return stored;
}

QStringList parseLines(const QByteArray &bytes)
{
    QStringList lines;
    const StoredLines stored = splitStoredLines(bytes);
    lines.reserve(stored.lines.size());
    for (const QByteArray &line : stored.lines)
        lines.append(decodeLegacyText(line));
    return lines;
}

QByteArray serializeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList readLineFile(const QString &path, qint64 maxBytes)
{
    return parseLines(readFileSafely(path, maxBytes).bytes);
}

bool writeLineFile(const QString &path, const QStringList &lines)
{
    return writeFileAtomically(path, serializeLines(lines));
}

KeptLineFile::KeptLineFile(QString path, qint64 maxBytes)
    : m_path(std::move(path))
    , m_maxBytes(maxBytes)
{
}

QStringList KeptLineFile::read()
{
    // A file that cannot be read is kept as an empty list: it stays unwritten until one is added.
    const StoredLines stored = splitStoredLines(readFileSafely(m_path, m_maxBytes).bytes);
    m_stored = stored.lines;
    m_byteOrderMark = stored.byteOrderMark;
    m_lines.clear();
    m_lines.reserve(m_stored.size());
    for (const QByteArray &line : m_stored)
        m_lines.append(decodeLegacyText(line));
    return m_lines;
}

QList<QByteArray> KeptLineFile::storedFor(const QStringList &lines) const
{
    // Each known text takes the stored bytes of its next unused occurrence, so a list that was
    // reordered or had records removed still keeps every untouched line as it was.
    QHash<QString, QList<qsizetype>> known;
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i)
        known[m_lines.at(i)].append(i);
    QList<QByteArray> out;
    out.reserve(lines.size());
    for (const QString &line : lines) {
        const auto it = known.find(line);
        if (it == known.end() || it->isEmpty()) {
            out.append(line.toUtf8());
            continue;
        }
        out.append(m_stored.at(it->takeLast()));
    }
    return out;
}

namespace {

QByteArray joinStored(const QList<QByteArray> &lines, bool byteOrderMark)
{
    QByteArray out;
    if (byteOrderMark && !lines.isEmpty())
        out += "\xEF\xBB\xBF";
    for (const QByteArray &line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace

QByteArray KeptLineFile::bytesFor(const QStringList &lines) const
{
    return joinStored(storedFor(lines), m_byteOrderMark);
}

bool KeptLineFile::write(const QStringList &lines, QString *error)
{
    if (!changes(lines))
        return true;
    QList<QByteArray> stored = storedFor(lines);
    if (!writeFileAtomically(m_path, joinStored(stored, m_byteOrderMark), error))
        return false;
    m_lines = lines;
    m_stored = std::move(stored);
    return true;
}

} // namespace hv

#include "archive/format/archivebytes.h"

#include <QtEndian>

#include <array>

namespace hv {

namespace {

constexpr qsizetype groupSize = 5;
// Stored position i holds plain byte storedFrom[i]: (b0, b1, b2, b3, b4) is stored as (b3, b0, b4, b1, b2).
constexpr std::array<int, groupSize> storedFrom{3, 0, 4, 1, 2};

} // namespace

QByteArray scrambleArchiveBytes(QByteArray stream)
{
    if (const qsizetype rest = stream.size() % groupSize)
        stream.append(groupSize - rest, '\0');
    char *data = stream.data();
    for (qsizetype at = 0; at < stream.size(); at += groupSize) {
        const std::array<char, groupSize> plain{data[at], data[at + 1], data[at + 2], data[at + 3], data[at + 4]};
        for (int i = 0; i < groupSize; ++i)
            data[at + i] = plain[size_t(storedFrom[size_t(i)])];
    }
    return stream;
}

QByteArray unscrambleArchiveBytes(QByteArray stored)
{
    char *data = stored.data();
    for (qsizetype at = 0; at + groupSize <= stored.size(); at += groupSize) {
        const std::array<char, groupSize> held{data[at], data[at + 1], data[at + 2], data[at + 3], data[at + 4]};
        for (int i = 0; i < groupSize; ++i)
            data[at + storedFrom[size_t(i)]] = held[size_t(i)];
    }
    return stored;
}

void ArchiveByteWriter::writeInt(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
}

void ArchiveByteWriter::writeText(QByteArrayView text)
{
    writeInt(qint32(text.size()));
    m_bytes.append(text);
}

std::optional<qint32> ArchiveByteReader::readInt()
{
    if (m_bytes.size() - m_pos < 4)
        return std::nullopt;
    const qint32 value = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
    m_pos += 4;
    return value;
}

std::optional<QByteArray> ArchiveByteReader::readText()
{
    const std::optional<qint32> length = readInt();
    if (!length || *length < 0 || *length > m_bytes.size() - m_pos)
        return std::nullopt;
    QByteArray text = m_bytes.sliced(m_pos, *length).toByteArray();
    m_pos += *length;
    return text;
}

} // namespace hv

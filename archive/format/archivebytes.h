#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace hv {

// The fixed byte permutation of skin archives, applied to whole groups of five.
QByteArray scrambleArchiveBytes(QByteArray stream);   // a short last group is zero-filled first
QByteArray unscrambleArchiveBytes(QByteArray stored); // a short last group stays as it is

// Little-endian ints and length-prefixed byte strings, appended in order.
class ArchiveByteWriter
{
public:
    void reserve(qsizetype size) { m_bytes.reserve(size); }
    void writeInt(qint32 value);
    void writeText(QByteArrayView text); // texts and pictures share one encoding
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Reads what ArchiveByteWriter writes. Every read checks the bytes left first, so a damaged
// length fails instead of allocating or reading past the end.
class ArchiveByteReader
{
public:
    explicit ArchiveByteReader(QByteArrayView bytes) : m_bytes(bytes) {}
    std::optional<qint32> readInt();
    std::optional<QByteArray> readText();

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace hv

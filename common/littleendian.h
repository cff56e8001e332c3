#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace hv {

// Little-endian 32-bit ints and blocks (a length, then that many bytes), appended in order: how
// the skin file and the skin archive store their items before scrambling.
class LittleEndianWriter
{
public:
    explicit LittleEndianWriter(qsizetype expectedSize = 0) { m_bytes.reserve(expectedSize); }

    void writeInt(qint32 value);
    void writeBlock(QByteArrayView block);
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Why a read of LittleEndianReader failed.
enum class ByteReadFault { None, Truncated, NegativeLength, LengthPastEnd };

// Reads what LittleEndianWriter writes, front to back. Every read checks the bytes left before
// anything is allocated: a hostile length never costs more than the bytes hold. A failed read
// leaves the position where it was, past the length of a block whose length was wrong.
class LittleEndianReader
{
public:
    // Copies bytes [from, from + length) to out: as they lie, or undoing a scrambling on the way
    // so that each stored byte is touched once.
    using CopyOut = void (*)(QByteArrayView bytes, qsizetype from, qsizetype length, char *out);
    static void copyPlain(QByteArrayView bytes, qsizetype from, qsizetype length, char *out);

    explicit LittleEndianReader(QByteArrayView bytes, CopyOut copyOut = copyPlain)
        : m_bytes(bytes)
        , m_copyOut(copyOut)
    {
    }

    std::optional<qint32> readInt();
    std::optional<QByteArray> readBlock();
    // A block left where it lies; only for plain bytes.
    std::optional<QByteArrayView> viewBlock();
    bool skip(qsizetype count);

    qsizetype position() const { return m_pos; }
    // Of the last failed read.
    ByteReadFault fault() const { return m_fault; }
    // The length a block's read refused.
    qint32 refusedLength() const { return m_refusedLength; }

private:
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    // A block's length that fits in the bytes left; nothing (and the fault) otherwise.
    std::optional<qint32> readLength();
    template<typename T>
    std::optional<T> failed(ByteReadFault fault)
    {
        m_fault = fault;
        return std::nullopt;
    }

    QByteArrayView m_bytes;
    CopyOut m_copyOut;
    qsizetype m_pos = 0;
    ByteReadFault m_fault = ByteReadFault::None;
    qint32 m_refusedLength = 0;
};

} // namespace hv

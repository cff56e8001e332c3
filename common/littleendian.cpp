/*
 * Stores 32-bit ints and length-prefixed blocks in little-endian order whatever the machine's own
 * order, and reads them back front to back. Both block reads go through readLength, which goes
 * through readInt, so the bounds checks sit in one place. The copy function given to the reader
 * fetches the bytes of ints and copied blocks, which lets a scrambled source be undone during the
 * copy.
 */
#include "common/littleendian.h"

#include <QtEndian>

#include <cstring>

namespace hv {

void LittleEndianWriter::writeInt(qint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    m_bytes.append(le, 4);
}

void LittleEndianWriter::writeBlock(QByteArrayView block)
{
    writeInt(qint32(block.size()));
    m_bytes.append(block);
}

void LittleEndianReader::copyPlain(QByteArrayView bytes, qsizetype from, qsizetype length, char *out)
{
    std::memcpy(out, bytes.data() + from, size_t(length));
}

std::optional<qint32> LittleEndianReader::readInt()
{
    if (remaining() < 4)
        return failed<qint32>(ByteReadFault::Truncated);
    char le[4];
    m_copyOut(m_bytes, m_pos, 4, le);
    m_pos += 4;
    return qFromLittleEndian<qint32>(le);
}

std::optional<qint32> LittleEndianReader::readLength()
{
    const std::optional<qint32> length = readInt();
    if (!length)
        return length;
    // The length is held against what is left after its own four bytes: in a block of 10 bytes, 6
    // passes and 7 is refused.
    if (*length < 0 || *length > remaining()) {
        m_refusedLength = *length;
        return failed<qint32>(*length < 0 ? ByteReadFault::NegativeLength : ByteReadFault::LengthPastEnd);
    }
    return length;
}

std::optional<QByteArray> LittleEndianReader::readBlock()
{
    const std::optional<qint32> length = readLength();
    if (!length)
        return std::nullopt;
    // The block is not zeroed first, since the copy fills its whole length.
    QByteArray block(*length, Qt::Uninitialized);
    m_copyOut(m_bytes, m_pos, *length, block.data());
    m_pos += *length;
    return block;
}

std::optional<QByteArrayView> LittleEndianReader::viewBlock()
{
    // A view shows the bytes as they lie, so it cannot undo a scrambling; it is valid only while
    // the underlying bytes live.
    Q_ASSERT(m_copyOut == copyPlain);
    const std::optional<qint32> length = readLength();
    if (!length)
        return std::nullopt;
    const QByteArrayView block = m_bytes.sliced(m_pos, *length);
    m_pos += *length;
    return block;
}

bool LittleEndianReader::skip(qsizetype count)
{
    if (remaining() < count) {
        m_fault = ByteReadFault::Truncated;
        return false;
    }
    m_pos += count;
    return true;
}

} // namespace hv

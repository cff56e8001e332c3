/*
 * Builds BMP files in memory as fuzzing input. randomBitmap draws a shape, has plainRows or
 * runLengthPixels make pixel bytes for it, and passes both to makeBitmap, which writes file
 * header, info header, masks, palette and pixels in that order. makeBitmap does not compare the
 * pixel bytes with the shape, so a header may claim more than follows it.
 */
#include "bitmapbuilder.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hvfuzz {

namespace {

// Callers spell out T because it sets the width in the file: put<quint16> adds 2 bytes and
// put<quint32> adds 4, low byte first on any host.
template<typename T>
void put(QByteArray &out, T value)
{
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    out.append(le, sizeof(T));
}

// Red, green, blue and alpha masks of a bit-field picture.
std::array<quint32, 4> masks(quint16 bitCount)
{
    if (bitCount == 16)
        return {0xF800, 0x07E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

} // namespace

QByteArray makeBitmap(const BitmapShape &shape, QByteArrayView pixels)
{
    const bool core = shape.infoSize == 12;
    // A given colour count wins; otherwise 4 bits give 1 << 4 = 16 entries and 24 bits give none.
    // The cap of 256 limits the palette written, while the header still states shape.colours as
    // given.
    const quint32 paletteEntries =
        std::min<quint32>(256, shape.colours != 0 ? shape.colours : shape.bitCount <= 8 ? 1u << shape.bitCount : 0);
    const qsizetype entrySize = core ? 3 : 4;
    const bool masksAfterHeader = !core && shape.infoSize == 40 && shape.compression == bitmapBitFields;
    // Must equal the bytes written before the pixels: 8 bits with a 40-byte header give 14 + 40 +
    // 256 * 4 = 1078.
    const qsizetype pixelOffset = 14 + qsizetype(shape.infoSize) + (masksAfterHeader ? 12 : 0)
        + qsizetype(paletteEntries) * entrySize;

    QByteArray out;
    out.append("BM");
    put<quint32>(out, quint32(pixelOffset + pixels.size()));
    put<quint32>(out, 0);
    put<quint32>(out, quint32(pixelOffset));
    if (core) {
        put<quint32>(out, 12);
        put<quint16>(out, quint16(shape.width));
        // The core header keeps 16 bits, so a height of -1 would be stored as 65535; randomBitmap
        // therefore negates heights only for longer headers.
        put<quint16>(out, quint16(shape.height));
        put<quint16>(out, 1);
        put<quint16>(out, shape.bitCount);
    } else {
        const qsizetype infoStart = out.size();
        put<quint32>(out, shape.infoSize);
        put<qint32>(out, shape.width);
        put<qint32>(out, shape.height);
        put<quint16>(out, 1);
        put<quint16>(out, shape.bitCount);
        put<quint32>(out, shape.compression);
        put<quint32>(out, quint32(pixels.size()));
        put<qint32>(out, 2835); // 72 dots per inch
        put<qint32>(out, 2835);
        put<quint32>(out, shape.colours);
        put<quint32>(out, 0);
        // Longer headers carry the masks themselves; the rest of them (colour space) stays zero.
        for (const quint32 mask : masks(shape.bitCount))
            put<quint32>(out, mask);
        // By now 40 bytes of fields and 16 of masks are out. A 40-byte header loses the masks
        // again here, and one of 108 or 124 bytes is filled up with zeros.
        out.resize(infoStart + qsizetype(shape.infoSize), '\0');
        if (masksAfterHeader) {
            const std::array<quint32, 4> after = masks(shape.bitCount);
            for (size_t i = 0; i < 3; ++i)
                put<quint32>(out, after[i]);
        }
    }
    for (quint32 i = 0; i < paletteEntries; ++i) {
        // An even ramp: 4 entries become 0, 85, 170 and 255. A single entry is black, which avoids
        // dividing by zero.
        const char grey = char(paletteEntries > 1 ? i * 255 / (paletteEntries - 1) : 0);
        out.append(entrySize, grey);
        if (entrySize == 4)
            out.back() = '\0'; // the unused fourth byte
    }
    out.append(pixels);
    return out;
}

QByteArray plainRows(const BitmapShape &shape, Random &random)
{
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
    // bytes.
    const qsizetype rowBytes = (qsizetype(std::abs(shape.width)) * shape.bitCount + 31) / 32 * 4;
    QByteArray rows(rowBytes * std::abs(shape.height), Qt::Uninitialized);
    for (char &byte : rows)
        byte = char(random.bits());
    return rows;
}

QByteArray runLengthPixels(const BitmapShape &shape, Random &random, int ops)
{
    const bool fourBit = shape.compression == bitmapRunLength4;
    // A run length is one byte, so a claimed width of 32767 counts as 255 here.
    const int width = std::clamp(std::abs(shape.width), 1, 255);
    QByteArray out;
    for (int op = 0; op < ops; ++op) {
        const int kind = random.below(10);
        if (kind < 5) { // a run of one index (two alternating ones for 4 bits)
            out.append(char(random.between(1, width)));
            out.append(char(random.bits()));
        } else if (kind < 7) { // literal indices, padded to a whole word
            // After a zero byte, 0, 1 and 2 mean row end, picture end and jump, so a literal count
            // starts at 3. The inner max keeps the range valid for pictures narrower than that.
            const int count = random.chance(10) ? random.between(3, 255) : random.between(3, std::max(3, std::min(width, 32)));
            const int bytes = fourBit ? (count + 1) / 2 : count;
            out.append('\0');
            out.append(char(count));
            for (int i = 0; i < bytes; ++i)
                out.append(char(random.bits()));
            if (bytes % 2 != 0)
                out.append('\0');
        } else if (kind < 9) {
            // The length is passed because the text starts with a zero byte and would otherwise be
            // read as empty.
            out.append(QByteArray("\0\0", 2)); // end of row
        } else {
            out.append(QByteArray("\0\2", 2)); // jump right and up
            out.append(char(random.below(8)));
            out.append(char(random.below(4)));
        }
    }
    if (random.chance(85))
        out.append(QByteArray("\0\1", 2)); // end of picture
    return out;
}

QByteArray randomBitmap(Random &random)
{
    BitmapShape shape;
    if (random.chance(25)) {
        shape.bitCount = random.chance(50) ? 8 : 4;
        shape.compression = shape.bitCount == 8 ? bitmapRunLength8 : bitmapRunLength4;
        shape.width = random.between(1, 12);
        shape.height = random.between(1, 12);
        if (random.chance(5)) {
            // Tens of bytes claiming up to the largest picture a skin may carry.
            static constexpr std::array<qint32, 6> sides{256, 1024, 2048, 4096, 8192, 32767};
            shape.width = random.pick(sides);
            // Keeps width times height within 1 << 26: a width of 32767 allows a height of at most
            // 2048.
            shape.height = std::min<qint32>(random.pick(sides), (qint32(1) << 26) / shape.width);
        }
        if (random.chance(15))
            shape.height = -shape.height;
        return makeBitmap(shape, runLengthPixels(shape, random, random.between(1, 40)));
    }
    static constexpr std::array<quint16, 6> depths{1, 4, 8, 16, 24, 32};
    static constexpr std::array<quint32, 6> infoSizes{12, 40, 40, 40, 108, 124};
    shape.bitCount = random.pick(depths);
    shape.infoSize = random.pick(infoSizes);
    // Has to come before the height and compression choices, which test infoSize.
    if (shape.infoSize == 12 && (shape.bitCount == 16 || shape.bitCount == 32))
        shape.infoSize = 40; // the core header has no such depths
    shape.width = random.between(1, 8);
    shape.height = random.between(1, 8);
    if (shape.infoSize != 12 && random.chance(20))
        shape.height = -shape.height;
    if (shape.infoSize != 12 && (shape.bitCount == 16 || shape.bitCount == 32) && random.chance(50))
        shape.compression = bitmapBitFields;
    // Random pixels may then point past the palette: 8 bits with 2 colours leave indices 2 to 255
    // without an entry.
    if (shape.bitCount <= 8 && random.chance(20))
        shape.colours = quint32(random.between(1, 1 << shape.bitCount));
    return makeBitmap(shape, plainRows(shape, random));
}

} // namespace hvfuzz

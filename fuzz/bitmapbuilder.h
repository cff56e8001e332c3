#pragma once

#include "fuzzrandom.h"

#include <QByteArray>
#include <QByteArrayView>

// Hand-made bitmap files of every header kind, depth and compression a skin picture may claim.
// The project only writes 24-bit files, so the other kinds the reader meets are built here.
namespace hvfuzz {

inline constexpr quint32 bitmapPlain = 0;
inline constexpr quint32 bitmapRunLength8 = 1;
inline constexpr quint32 bitmapRunLength4 = 2;
inline constexpr quint32 bitmapBitFields = 3;

// Offsets in a file with a 40-byte or longer info header.
namespace bitmapat {
inline constexpr qsizetype fileSize = 2, pixelOffset = 10, infoSize = 14, width = 18, height = 22, planes = 26,
                           bitCount = 28, compression = 30, imageSize = 34, coloursUsed = 46, coloursImportant = 50;
}
inline constexpr qsizetype bitmapHeadersSize = 54;

struct BitmapShape
{
    qint32 width = 1;
    qint32 height = 1; // negative: rows stored top-down
    quint16 bitCount = 24;
    quint32 compression = bitmapPlain;
    quint32 infoSize = 40; // 12 is the old core header with 16-bit sizes; 108 and 124 the later ones
    quint32 colours = 0;   // palette entries; 0 is the whole palette for 8 bits or fewer
};

// A file of that header, a grey palette where the depth needs one, and the given pixel bytes.
QByteArray makeBitmap(const BitmapShape &shape, QByteArrayView pixels);

// Pixel bytes that exactly fill the rows of an uncompressed picture of that shape.
QByteArray plainRows(const BitmapShape &shape, Random &random);

// A run-length stream for an 8-bit or 4-bit picture: runs, literal runs, row ends, jumps and
// (usually) the end mark, at most about ops steps long whatever size the header claims.
QByteArray runLengthPixels(const BitmapShape &shape, Random &random, int ops);

// A small picture of a random kind; now and then a run-length one whose header claims a
// picture far larger than its bytes.
QByteArray randomBitmap(Random &random);

} // namespace hvfuzz

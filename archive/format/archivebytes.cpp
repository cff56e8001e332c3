#include "archive/format/archivebytes.h"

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

} // namespace hv

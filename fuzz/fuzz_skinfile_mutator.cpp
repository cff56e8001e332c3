// The structure-aware mutator of fuzz_skinfile; linked only into the libFuzzer build.
#include "recordmutator.h"

#include "skin/file/skinfile.h"

#include <cstdint>
#include <cstring>

namespace {

// The grouping size handed to rescramble, so that a tail shorter than three bytes is left as it
// stands.
constexpr qsizetype skinGroup = 3;

// There is no bound check here, so callers must pass bytes that already fit in out.
size_t store(const QByteArray &bytes, uint8_t *out)
{
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return size_t(bytes.size());
}

// Prefers a change to the parsed record, which keeps the file's structure, and falls back to byte
// mutations when the input does not parse or no attempt fits.
QByteArray mutated(QByteArrayView stored, qsizetype maxSize, hvfuzz::Random &random)
{
    const std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(stored);
    // Now and then a file that parses goes through the byte mutations too, for what no item
    // change reaches (a marker byte, the padding).
    if (record && !random.chance(8)) {
        // Each attempt starts from a fresh copy of the record, so an oversized result is not built
        // upon.
        for (int attempt = 0; attempt < 4; ++attempt) {
            hv::SkinFileRecord changed = *record;
            const int changes = random.chance(80) ? 1 : random.between(2, 4);
            // Every change gets the same room, not what earlier ones left, so several can together
            // pass maxSize; the size check below catches that.
            for (int i = 0; i < changes; ++i)
                hvfuzz::mutateRecord(changed, random, hvfuzz::RecordItems::All, maxSize - stored.size());
            QByteArray bytes = hv::serializeSkinFile(changed);
            if (random.chance(8)) {
                // damageStream looks for the blocks in the plain bytes, so they must come from the
                // same changed record that was serialised.
                QByteArray plain = hv::unscrambleSkinBytes(bytes);
                hvfuzz::damageStream(plain, hvfuzz::recordBlocks(changed), random);
                bytes = hvfuzz::rescramble(plain, skinGroup, &hv::scrambleSkinBytes);
            }
            if (bytes.size() <= maxSize)
                return bytes;
        }
    }
    return hvfuzz::mutatePlain(stored, skinGroup, maxSize, &hv::scrambleSkinBytes, &hv::unscrambleSkinBytes);
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    hvfuzz::Random random(seed);
    const QByteArrayView stored(reinterpret_cast<const char *>(data), qsizetype(size));
    // The input buffer is also the output, which works because mutated returns bytes of its own
    // before store overwrites data.
    return store(mutated(stored, qsizetype(maxSize), random), data);
}

// Two files that parse trade items (a picture, the numbers, the markers); others are spliced.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t *data1, size_t size1, const uint8_t *data2, size_t size2,
                                            uint8_t *out, size_t maxOutSize, unsigned int seed)
{
    hvfuzz::Random random(seed);
    const QByteArrayView first(reinterpret_cast<const char *>(data1), qsizetype(size1));
    const QByteArrayView second(reinterpret_cast<const char *>(data2), qsizetype(size2));
    std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(first);
    const std::optional<hv::SkinFileRecord> other = hv::parseSkinFile(second);
    if (record && other) {
        // The first record is changed in place; if it then serialises too large, the splice below
        // starts again from the untouched input bytes.
        hvfuzz::crossRecord(*record, *other, random, hvfuzz::RecordItems::All);
        const QByteArray bytes = hv::serializeSkinFile(*record);
        if (bytes.size() <= qsizetype(maxOutSize))
            return store(bytes, out);
    }
    return store(hvfuzz::splicePlain(first, second, skinGroup, qsizetype(maxOutSize), random, &hv::scrambleSkinBytes,
                                     &hv::unscrambleSkinBytes),
                 out);
}

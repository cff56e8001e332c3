// The structure-aware mutator of fuzz_archive; linked only into the libFuzzer build.
#include "recordmutator.h"

#include "archive/format/archivebytes.h"
#include "archive/format/archivereader.h"
#include "archive/format/archivewriter.h"

#include <QtEndian>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

constexpr qsizetype archiveGroup = 5;

// Names the unpacker must refuse or write with care, beside ordinary ones.
constexpr std::array<const char *, 13> nameTokens{
    "skin.hm1", "skin.HM1", "\xe6\x99\x82\xe8\xa8\x88.hm1",        // ordinary
    "", ".", "..", "../up.hm1", "sub/skin.hm1", "sub\\skin.hm1", "/abs.hm1", // not in the folder
    "C:skin.hm1", "c:", ":skin.hm1",                                // a drive, a Qt resource
};

// Does not check the length, so callers must hand over no more bytes than the fuzzer's buffer
// takes.
size_t store(const QByteArray &bytes, uint8_t *out)
{
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return size_t(bytes.size());
}

// One draw from 0 to 99 picks the kind of name: below 40 the old name mutated, up to 84 a token
// from the table, up to 91 a name with a zero byte inside, and from 92 a very long one.
QByteArray mutatedName(const QByteArray &name, hvfuzz::Random &random)
{
    const int what = random.below(100);
    if (what < 40)
        return hvfuzz::mutateBytes(name, name.size() + 16);
    if (what < 85)
        return random.pick(nameTokens);
    // The length 9 is needed because the name would otherwise end at its zero byte, as plain
    // "skin".
    if (what < 92)
        return QByteArray("skin\0.hm1", 9);
    return QByteArray(random.between(200, 600), 'n');
}

// Makes one change in place. The archive must hold at least one skin, since one is picked before
// the kind of change is known; the removing branch leaves the last skin alone, so the function can
// be called again on its own result.
void mutateArchive(hv::ParsedArchive &archive, hvfuzz::Random &random, qsizetype room)
{
    QList<hv::ArchiveSkin> &skins = archive.skins;
    // This reference points into the list, and inserting or removing may move the items, so those
    // branches do not use it afterwards.
    hv::ArchiveSkin &skin = skins[random.below(skins.size())];
    const int what = random.below(100);
    if (what < 50) {
        hvfuzz::mutateRecord(skin.record, random, hvfuzz::RecordItems::Archived, room);
    } else if (what < 64) {
        skin.name = mutatedName(skin.name, random);
    } else if (what < 74) {
        QByteArray &text = random.chance(50) ? archive.prompt : archive.label;
        text = random.chance(70) ? hvfuzz::mutateBytes(text, text.size() + 32) : QByteArray();
    } else if (what < 82) {
        // Another skin: a copy of one already there under its own name, if it fits.
        hv::ArchiveSkin copy = skin;
        // The skin count goes in front so that the copy differs from its source: with 3 skins,
        // "a.hm1" becomes "3a.hm1".
        copy.name = QByteArray::number(skins.size()) + copy.name;
        // Counts picture bytes alone, so the test below is an estimate; mutated compares the real
        // size once the archive is assembled.
        qsizetype size = 0;
        for (const QByteArray &picture : copy.record.pictures)
            size += picture.size();
        if (skins.size() < hv::maxArchiveSkins && size + 2048 <= room)
            skins.insert(random.below(skins.size() + 1), std::move(copy));
    } else if (what < 88) {
        if (skins.size() > 1)
            skins.removeAt(random.below(skins.size()));
    } else if (what < 93) {
        // Both draws may give the same index, which leaves the order as it was.
        skins.swapItemsAt(random.below(skins.size()), random.below(skins.size()));
    } else {
        // Copied rather than referenced, because the draw may hit the very skin being changed and
        // crossRecord would then read from the record it writes.
        const hv::SkinFileRecord other = skins[random.below(skins.size())].record;
        hvfuzz::crossRecord(skin.record, other, random, hvfuzz::RecordItems::Archived);
    }
}

// The blocks an assembled archive holds, for breaking one of their lengths.
std::vector<QByteArrayView> archiveBlocks(const hv::ParsedArchive &archive)
{
    // The views point into the archive's own byte arrays, so the archive must outlive them and
    // stay unchanged while they are in use.
    std::vector<QByteArrayView> blocks{archive.prompt, archive.label};
    for (const hv::ArchiveSkin &skin : archive.skins) {
        blocks.push_back(skin.name);
        const std::vector<QByteArrayView> record = hvfuzz::recordBlocks(skin.record);
        blocks.insert(blocks.end(), record.begin(), record.end());
    }
    std::erase_if(blocks, [](QByteArrayView block) { return block.isEmpty(); });
    return blocks;
}

// The version, the skin count or the kind made wrong; the writer always writes them right.
void damageHeader(QByteArray &plain, qsizetype skinCount, hvfuzz::Random &random)
{
    // Gives offset 0, 4 or 8, each the start of a 32-bit number; 4 is the skin count, which gets
    // its own table of values below.
    const qsizetype at = 4 * random.below(3);
    if (plain.size() < at + 4)
        return;
    // Limits and near misses: for an archive of 3 skins the entries built from skinCount are 2 and
    // 4, one off what the writer stored.
    const std::array<qint64, 9> counts{0, -1, 1, 2, hv::maxArchiveSkins, hv::maxArchiveSkins + 1, skinCount - 1,
                                       skinCount + 1, INT_MAX};
    const qint32 current = qFromLittleEndian<qint32>(plain.constData() + at);
    const qint32 value = at == 4 && random.chance(60) ? qint32(random.pick(counts)) : hvfuzz::interestingNumber(random, current);
    qToLittleEndian(value, plain.data() + at);
}

// Input that parses is usually changed in its parsed form and assembled again. Input that does not
// parse, a small share that does, and input whose four attempts all came out too large go to
// mutatePlain as bytes.
QByteArray mutated(QByteArrayView stored, qsizetype maxSize, hvfuzz::Random &random)
{
    const hv::ParsedArchive parsed = hv::parseArchive(stored);
    if (parsed.result == hv::ArchiveResult::Ok && !random.chance(8)) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            // Each attempt starts from the parsed original, so growth from one that was too large
            // is not carried over.
            hv::ParsedArchive changed = parsed;
            const int changes = random.chance(80) ? 1 : random.between(2, 4);
            for (int i = 0; i < changes; ++i)
                mutateArchive(changed, random, maxSize - stored.size());
            QByteArray bytes = hv::assembleArchive(changed.skins, changed.prompt, changed.label);
            if (random.chance(10)) {
                // Assembled bytes are scrambled, so the numbers can only be reached in the
                // unscrambled stream, which is scrambled again after the damage.
                QByteArray plain = hv::unscrambleArchiveBytes(bytes);
                if (random.chance(35))
                    damageHeader(plain, changed.skins.size(), random);
                else
                    hvfuzz::damageStream(plain, archiveBlocks(changed), random);
                bytes = hvfuzz::rescramble(plain, archiveGroup, &hv::scrambleArchiveBytes);
            }
            if (bytes.size() <= maxSize)
                return bytes;
        }
    }
    return hvfuzz::mutatePlain(stored, archiveGroup, maxSize, &hv::scrambleArchiveBytes, &hv::unscrambleArchiveBytes);
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    hvfuzz::Random random(seed);
    const QByteArrayView stored(reinterpret_cast<const char *>(data), qsizetype(size));
    // The input view and the output are the same buffer, so the new bytes are built in an array of
    // their own before store overwrites it.
    return store(mutated(stored, qsizetype(maxSize), random), data);
}

// Two archives that parse trade skins or items of skins; others are spliced.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t *data1, size_t size1, const uint8_t *data2, size_t size2,
                                            uint8_t *out, size_t maxOutSize, unsigned int seed)
{
    hvfuzz::Random random(seed);
    const QByteArrayView first(reinterpret_cast<const char *>(data1), qsizetype(size1));
    const QByteArrayView second(reinterpret_cast<const char *>(data2), qsizetype(size2));
    hv::ParsedArchive archive = hv::parseArchive(first);
    const hv::ParsedArchive other = hv::parseArchive(second);
    if (archive.result == hv::ArchiveResult::Ok && other.result == hv::ArchiveResult::Ok) {
        hv::ArchiveSkin &skin = archive.skins[random.below(archive.skins.size())];
        const hv::ArchiveSkin &from = other.skins[random.below(other.skins.size())];
        // Either mixes two records or brings in a whole skin under its own name. A full archive
        // has the picked skin replaced instead, which keeps the count within maxArchiveSkins.
        if (random.chance(50))
            hvfuzz::crossRecord(skin.record, from.record, random, hvfuzz::RecordItems::Archived);
        else if (archive.skins.size() < hv::maxArchiveSkins)
            archive.skins.insert(random.below(archive.skins.size() + 1), from);
        else
            skin = from;
        const QByteArray bytes = hv::assembleArchive(archive.skins, archive.prompt, archive.label);
        // There is no second attempt here: a result that is too large is dropped, and the two
        // original inputs are spliced as bytes.
        if (bytes.size() <= qsizetype(maxOutSize))
            return store(bytes, out);
    }
    return store(hvfuzz::splicePlain(first, second, archiveGroup, qsizetype(maxOutSize), random,
                                     &hv::scrambleArchiveBytes, &hv::unscrambleArchiveBytes),
                 out);
}

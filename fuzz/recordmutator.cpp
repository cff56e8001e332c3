/*
 * Changes skin records and raw skin bytes with choices drawn from the Random passed in. On the
 * record level, mutateRecord alters one kind of item and crossRecord copies items from a second
 * record, and the result still has to be serialised. On the byte level, mutatePlain and
 * splicePlain unscramble, change and scramble again, while damageStream expects plain bytes and
 * leaves rescramble to its caller. Byte mutations end in mutateBytes, which hands the buffer to
 * libFuzzer's own mutator. The room passed down is how many bytes an item may grow, not a limit on
 * the whole file.
 */
#include "recordmutator.h"

#include "bitmapbuilder.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

// Supplied by the libFuzzer runtime: it changes the buffer in place and returns the new size, at
// most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace hvfuzz {

namespace {

using hv::SkinFileRecord;

constexpr std::array<qint64, 34> edgeNumbers{0,    1,     2,     3,     4,     5,     -1,    -2,     7,
                                             8,    9,     10,    16,    31,    32,    64,    100,    127,
                                             128,  255,   256,   1000,  1024,  4096,  8192,  32767,  32768,
                                             65535, 65536, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 1 << 26};

// Texts the skin formats really hold: display formats, hand styles, versions, odd bytes.
constexpr std::array<const char *, 16> textTokens{
    "1",
    "2",
    "Hs::Mi",
    "Mh//Dy",
    "Y4//Mo//Da__Ho::Mi::Se",
    "2h",
    "Wk",
    "Mn::Se",
    "11402080610_11101010210_11302060810_11501040210_11101010910_11201030310",
    "1110_1208_1106",
    "1110080710_1120060810_1141050910",
    "1100510_1200610_1310710",
    "11101010810",
    "\xff\xfe\x80",
    "\xe6\x99\x82\xe8\xa8\x88",
    "S4",
};

// Keeps the low 32 bits, going through unsigned types, so INT_MAX + 1 becomes INT_MIN.
qint32 wrapped(qint64 value)
{
    return qint32(quint32(quint64(value)));
}

// The size test comes with the signature so that the header mutations have a full set of headers
// to work on.
bool isBitmap(const QByteArray &picture)
{
    return picture.size() >= bitmapHeadersSize && picture.startsWith("BM");
}

// A write that would pass the end is dropped, so callers may aim at a field the picture is too
// short for.
template<typename T>
void poke(QByteArray &bytes, qsizetype at, T value)
{
    if (at + qsizetype(sizeof(T)) <= bytes.size())
        qToLittleEndian(value, bytes.data() + at);
}

// Reads zero where the value would pass the end, the counterpart of poke.
template<typename T>
T peek(const QByteArray &bytes, qsizetype at)
{
    return at + qsizetype(sizeof(T)) <= bytes.size() ? qFromLittleEndian<T>(bytes.constData() + at) : T{};
}

// One field of the bitmap header set to a value its reader has to think about.
void mutateBitmapHeader(QByteArray &picture, Random &random)
{
    using namespace bitmapat;
    static constexpr std::array<qint64, 22> sides{0,    1,     2,     -1,    -2,    3,     7,       8,
                                                  255,  256,   1023,  1024,  4096,  8192,  16383,   16384,
                                                  32767, 32768, 65535, 65536, INT_MAX, INT_MIN};
    static constexpr std::array<qint64, 11> bitCounts{0, 1, 2, 4, 8, 15, 16, 24, 32, 48, 64};
    static constexpr std::array<qint64, 9> compressions{0, 1, 2, 3, 4, 5, 6, 7, INT_MAX};
    static constexpr std::array<qint64, 12> infoSizes{0, 12, 16, 39, 40, 52, 56, 64, 108, 124, 125, UINT_MAX};
    static constexpr std::array<qint64, 10> colourCounts{0, 1, 2, 15, 16, 17, 255, 256, 257, UINT_MAX};

    // An info size of 12 marks the old core header, whose sides are 16 bits wide: width at 18,
    // height at 20, planes at 22 and bit count at 24. It has no compression field, so the
    // run-length case is skipped for it.
    const bool core = peek<quint32>(picture, infoSize) == 12;
    if (!core && random.chance(12)) {
        // A run-length header over whatever bytes follow, claiming a large picture.
        const bool eight = random.chance(50);
        poke<quint16>(picture, bitCount, eight ? 8 : 4);
        poke<quint32>(picture, compression, eight ? bitmapRunLength8 : bitmapRunLength4);
        static constexpr std::array<qint32, 7> large{255, 1024, 4096, 8192, 16384, 32767, 65535};
        poke<qint32>(picture, width, random.pick(large));
        poke<qint32>(picture, height, random.pick(large));
        return;
    }
    struct Field
    {
        qsizetype at;
        int bytes;
        std::span<const qint64> values;
    };
    // Each row gives offset, width in bytes and candidate values. The rows without a core variant
    // keep their usual offsets, so in a core bitmap they can land on the palette or the pixels.
    const std::array<Field, 11> fields{{
        {bitmapat::width, core ? 2 : 4, sides},
        {core ? 20 : bitmapat::height, core ? 2 : 4, sides},
        {core ? 24 : bitmapat::bitCount, 2, bitCounts},
        {bitmapat::compression, 4, compressions},
        {bitmapat::infoSize, 4, infoSizes},
        {core ? 22 : planes, 2, std::span(edgeNumbers).first(4)},
        {coloursUsed, 4, colourCounts},
        {coloursImportant, 4, colourCounts},
        {pixelOffset, 4, edgeNumbers},
        {fileSize, 4, edgeNumbers},
        {imageSize, 4, edgeNumbers},
    }};
    const Field &field = fields[size_t(random.below(qsizetype(fields.size())))];
    // Read as signed, so a nudge around a negative height stays near it.
    const qint64 current = field.bytes == 2 ? peek<qint16>(picture, field.at) : peek<qint32>(picture, field.at);
    qint64 value = random.pick(field.values);
    // A quarter of the draws nudge the present value by up to 4. Of the rest, a tenth of those on
    // the pixel offset put it 0 to 7 bytes before the picture's end.
    if (random.chance(25))
        value = current + random.between(-4, 4);
    else if (random.chance(10) && field.at == pixelOffset)
        value = picture.size() - random.below(8);
    // The cast cuts the value to the field's width, so 65536 in a two-byte field is stored as 0.
    if (field.bytes == 2)
        poke<quint16>(picture, field.at, quint16(value));
    else
        poke<quint32>(picture, field.at, quint32(value));
}

// Picks a byte mutation, a known token, an empty text, a long run of one digit, a text with a zero
// byte inside, or a copy of another text in the record. The result may be at most room bytes
// longer than the old text, otherwise the old one is returned.
QByteArray mutateText(const QByteArray &text, const SkinFileRecord &record, Random &random, qsizetype room)
{
    const int what = random.below(100);
    QByteArray changed;
    if (what < 40)
        changed = mutateBytes(text, text.size() + std::min<qsizetype>(room, 32));
    else if (what < 65)
        changed = random.pick(textTokens);
    else if (what < 75)
        changed = QByteArray();
    else if (what < 80)
        changed = QByteArray(random.between(200, 1200), char('0' + random.below(10)));
    else if (what < 85)
        changed = QByteArray("a\0b", 3);
    else
        changed = record.texts[size_t(random.below(hv::skinFileTextCount))];
    // Also needed after mutateBytes, which allows one byte even when text and room are both zero.
    return changed.size() - text.size() <= room ? changed : text;
}

// The texts a format stores, as references into the record.
std::vector<QByteArray *> storedTexts(SkinFileRecord &r, RecordItems items)
{
    // The pointers lead into r, so the list must not outlive it.
    std::vector<QByteArray *> texts{&r.version1, &r.version2, &r.creditText, &r.productIdText};
    if (items == RecordItems::All) {
        texts.push_back(&r.userText);
        texts.push_back(&r.creatorText);
    }
    for (QByteArray &text : r.texts)
        texts.push_back(&text);
    return texts;
}

void mutateNumber(SkinFileRecord &r, Random &random, RecordItems items)
{
    // The two extra draws stand for transparencyMode and reserved; for archived records both go to
    // transparencyMode, so reserved is left alone.
    const int pick = random.below(hv::skinFileMetricCount + hv::skinFileNumberCount + 2);
    qint32 *value = nullptr;
    if (pick < hv::skinFileMetricCount)
        value = &r.metrics[size_t(pick)];
    else if (pick < hv::skinFileMetricCount + hv::skinFileNumberCount)
        value = &r.numbers[size_t(pick - hv::skinFileMetricCount)];
    else if (pick == hv::skinFileMetricCount + hv::skinFileNumberCount || items == RecordItems::Archived)
        value = &r.transparencyMode;
    else
        value = &r.reserved;
    *value = interestingNumber(random, *value);
}

// The loader refuses a skin whose marker copies differ, so they mostly change together.
void mutateMarkers(SkinFileRecord &r, Random &random, RecordItems items)
{
    // Changing a single later copy is kept for full records, and to under a third of their draws,
    // since it mostly ends at the loader's refusal.
    if (items == RecordItems::All && random.chance(30)) {
        r.laterMarkers[size_t(random.below(hv::skinFileLaterMarkerCount))] = qint32(random.bits());
        return;
    }
    if (random.chance(30)) {
        r.transparencyMode = qint32(random.between(-1, 4));
        return;
    }
    r.marker = random.chance(50) ? qint32(random.bits()) : interestingNumber(random, r.marker);
    r.laterMarkers.fill(r.marker);
}

// Both slots are drawn independently, so they can coincide, and then a swap or a copy changes
// nothing. Copies can enlarge the record without regard to room, which leaves the size check to
// the caller.
void mutatePictureSlots(SkinFileRecord &r, Random &random)
{
    const size_t from = size_t(random.below(hv::skinFilePictureCount));
    const size_t to = size_t(random.below(hv::skinFilePictureCount));
    const int what = random.below(3);
    if (what == 0)
        std::swap(r.pictures[from], r.pictures[to]);
    else if (what == 1)
        r.pictures[to] = r.pictures[from];
    else
        r.pictures.fill(r.pictures[from]); // one picture everywhere: the most decoding per byte
}

} // namespace

// Returns 1 to maxSize bytes as a rule, with a maxSize below 1 raised to 1, so a caller with no
// room at all must check the result itself.
QByteArray mutateBytes(QByteArray bytes, qsizetype maxSize)
{
    maxSize = std::max<qsizetype>(maxSize, 1);
    if (bytes.isEmpty())
        bytes.append('\0'); // the byte mutations need something to start from
    if (bytes.size() > maxSize)
        bytes.truncate(maxSize);
    const qsizetype size = bytes.size();
    // libFuzzer grows the data in place, so the buffer must really be maxSize long before the
    // call; the old size is passed separately and the spare bytes are cut off afterwards.
    bytes.resize(maxSize);
    const size_t newSize = LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), size_t(size), size_t(maxSize));
    bytes.resize(qsizetype(newSize));
    return bytes;
}

// Draws 4 and 5 both reach the default, so edge numbers come up a third of the time.
qint32 interestingNumber(Random &random, qint32 current)
{
    switch (random.below(6)) {
    case 0:
        // The sum is made in 64 bits, so a step past INT_MAX wraps in wrapped instead of
        // overflowing.
        return wrapped(qint64(current) + random.between(-8, 8));
    case 1:
        // In 64 bits INT_MIN can be negated; wrapped then brings it back to INT_MIN.
        return wrapped(-qint64(current));
    case 2:
        return qint32(random.bits());
    case 3:
        return random.between(0, 400); // the size of a window or a position in it
    default:
        return wrapped(random.pick(edgeNumbers));
    }
}

// Changes one kind of item: 25 in 100 draws go to numbers, 15 to texts, 45 to pictures, 8 to
// markers and 7 to whole picture slots.
void mutateRecord(SkinFileRecord &r, Random &random, RecordItems items, qsizetype room)
{
    // Room is negative when the input is already over the limit; at zero, items may still shrink
    // or keep their size.
    room = std::max<qsizetype>(room, 0);
    const int what = random.below(100);
    if (what < 25) {
        mutateNumber(r, random, items);
    } else if (what < 40) {
        const std::vector<QByteArray *> texts = storedTexts(r, items);
        QByteArray &text = *texts[size_t(random.below(qsizetype(texts.size())))];
        text = mutateText(text, r, random, room);
    } else if (what < 85) {
        QByteArray &picture = r.pictures[size_t(random.below(hv::skinFilePictureCount))];
        picture = mutatePicture(picture, random, room);
    } else if (what < 93) {
        mutateMarkers(r, random, items);
    } else {
        mutatePictureSlots(r, random);
    }
}

// Copies one group of items from other into r and leaves the rest. Sizes are not checked, so the
// caller has to measure the serialised result.
void crossRecord(SkinFileRecord &r, const SkinFileRecord &other, Random &random, RecordItems items)
{
    switch (random.below(7)) {
    case 0: {
        const size_t slot = size_t(random.below(hv::skinFilePictureCount));
        // Half the time the picture keeps its slot; otherwise it goes to a random one, which may
        // be the same.
        r.pictures[random.chance(50) ? slot : size_t(random.below(hv::skinFilePictureCount))] = other.pictures[slot];
        break;
    }
    case 1:
        r.pictures = other.pictures;
        break;
    case 2:
        r.numbers = other.numbers;
        r.metrics = other.metrics;
        break;
    case 3:
        r.texts = other.texts;
        break;
    case 4: {
        const int first = random.below(hv::skinFileNumberCount);
        // first is at most the count less one, so at least one number is left and the run stays
        // inside the array.
        const int count = random.between(1, hv::skinFileNumberCount - first);
        std::copy_n(other.numbers.begin() + first, count, r.numbers.begin() + first);
        break;
    }
    case 5:
        // The marker travels with its later copies, because taking one without the others would
        // make them differ.
        r.marker = other.marker;
        r.laterMarkers = other.laterMarkers;
        r.transparencyMode = other.transparencyMode;
        break;
    default:
        r.version1 = other.version1;
        r.version2 = other.version2;
        r.creditText = other.creditText;
        r.productIdText = other.productIdText;
        if (items == RecordItems::All) {
            r.userText = other.userText;
            r.creatorText = other.creatorText;
        }
        break;
    }
}

// A picture that is not a bitmap skips the header change, so its draws below 40 fall through to a
// fresh random bitmap.
QByteArray mutatePicture(QByteArray picture, Random &random, qsizetype room)
{
    const int what = random.below(100);
    if (what < 40 && isBitmap(picture)) {
        mutateBitmapHeader(picture, random);
        return picture;
    }
    if (what < 60) {
        QByteArray fresh = randomBitmap(random);
        return fresh.size() - picture.size() <= room ? fresh : picture;
    }
    if (what < 88)
        return mutateBytes(picture, picture.size() + std::min<qsizetype>(room, 64));
    // The cut is shorter than the picture, except that an empty one stays empty, as below(0) gives
    // 0.
    if (what < 94)
        return picture.first(random.below(picture.size()));
    return QByteArray();
}

// Returns views into r, which must stay alive and unchanged while they are used. The order
// matters: damageStream takes the last entry as the last block of the stream.
std::vector<QByteArrayView> recordBlocks(const SkinFileRecord &r)
{
    std::vector<QByteArrayView> blocks;
    for (const QByteArray *block : {&r.version1, &r.version2, &r.creditText, &r.productIdText, &r.userText,
                                     &r.creatorText}) {
        blocks.push_back(*block);
    }
    for (const QByteArray &text : r.texts)
        blocks.push_back(text);
    for (const QByteArray &picture : r.pictures)
        blocks.push_back(picture);
    // An empty block would be looked up as four zero bytes, which could match almost anywhere.
    std::erase_if(blocks, [](QByteArrayView block) { return block.isEmpty(); });
    return blocks;
}

// Breaks the plain stream in one of four ways: a wrong length before a block, a cut, a few
// inserted bytes, or an end at the last block. Without blocks, the length draws fall through to
// the cut.
void damageStream(QByteArray &plain, std::span<const QByteArrayView> blocks, Random &random)
{
    const int what = random.below(100);
    if (what < 55 && !blocks.empty()) {
        const QByteArrayView block = blocks[size_t(random.below(qsizetype(blocks.size())))];
        // The block is searched together with its little-endian length, so a block of 5 bytes is
        // looked for as 05 00 00 00 and its content. Of equal blocks the first is hit.
        QByteArray prefixed(4, '\0');
        qToLittleEndian(qint32(block.size()), prefixed.data());
        prefixed.append(block);
        const qsizetype at = plain.indexOf(prefixed);
        if (at < 0)
            return;
        const qint64 length = block.size();
        // Counts the bytes after the prefix: in a stream of 100 with the prefix at 60 it is 36, so
        // that length takes in all the rest and 37 asks for one byte too many.
        const qint64 toEnd = plain.size() - at - 4;
        const std::array<qint64, 9> lengths{-1, INT_MIN, INT_MAX, 0, length - 1, length + 1,
                                            length + random.between(2, 64), toEnd, toEnd + 1};
        qToLittleEndian(wrapped(random.pick(lengths)), plain.data() + at);
    } else if (what < 75) {
        plain.truncate(random.below(plain.size()));
    } else if (what < 85) {
        // One random byte value is repeated 1 to 4 times; the position may be the very end.
        plain.insert(random.below(plain.size() + 1), QByteArray(random.between(1, 4), char(random.bits())));
    } else if (!blocks.empty()) {
        // End the stream inside or right after the last block, where the reader stops: the
        // trailer and padding go, and a short last group is then read as stored.
        const QByteArrayView last = blocks.back();
        // Searched from the back, because several slots can hold the same picture.
        const qsizetype at = plain.lastIndexOf(last);
        if (at >= 0)
            plain.truncate(at + last.size() - random.below(3));
    }
}

// Scrambles whole groups only and appends the rest unchanged: with groups of 3, 10 bytes give 9
// scrambled and 1 as it was.
QByteArray rescramble(const QByteArray &plain, qsizetype groupSize, Scrambler scramble)
{
    const qsizetype whole = plain.size() - plain.size() % groupSize;
    return scramble(plain.first(whole)) + plain.sliced(whole);
}

// Unscrambles first so that a byte mutation changes plain values rather than scrambled ones. The
// limit is applied before scrambling.
QByteArray mutatePlain(QByteArrayView stored, qsizetype groupSize, qsizetype maxSize, Scrambler scramble,
                       Scrambler unscramble)
{
    return rescramble(mutateBytes(unscramble(stored.toByteArray()), maxSize), groupSize, scramble);
}

QByteArray splicePlain(QByteArrayView first, QByteArrayView second, qsizetype groupSize, qsizetype maxSize,
                       Random &random, Scrambler scramble, Scrambler unscramble)
{
    const QByteArray a = unscramble(first.toByteArray());
    const QByteArray b = unscramble(second.toByteArray());
    // The + 1 lets either cut fall at the very end, so a side may give all of its bytes or none.
    QByteArray joined = a.first(random.below(a.size() + 1)) + b.sliced(random.below(b.size() + 1));
    // Both parts together can be longer than either input, so the limit has to be applied after
    // joining.
    joined.truncate(maxSize);
    return rescramble(joined, groupSize, scramble);
}

} // namespace hvfuzz

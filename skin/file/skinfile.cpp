/*
 * Turns the scrambled bytes of a skin file into records and back. The parsers pull items from a
 * StreamReader strictly in file order, because only the lengths of the earlier items tell where
 * the next one begins. A failed read turns all later reads into defaults, so the callers read
 * straight through and look at the outcome afterwards. parseSkinFileView unscrambles its whole
 * buffer first, while the other parsers leave the stored bytes alone and unscramble what they copy
 * out. readItems and serializeSkinFile must keep the same item order, and readHead and
 * parseSkinFilePreview repeat parts of it.
 */
#include "skin/file/skinfile.h"

#include "common/littleendian.h"
#include "skin/file/skinpicturegroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Copies stream bytes [from, from + length) out of the stored bytes, undoing the permutation on
// the way: stored group (s0, s1, s2) holds stream bytes (s1, s2, s0); a short last group is as is.
void unscrambleInto(QByteArrayView stored, qsizetype from, qsizetype length, char *out)
{
    const char *s = stored.data();
    // Only whole groups were permuted: of 8 stored bytes the first 6 were, and the last 2 are
    // taken as they stand.
    const qsizetype whole = stored.size() - stored.size() % 3;
    const qsizetype end = from + length;
    const auto one = [s, whole](qsizetype i) {
        if (i >= whole)
            return s[i];
        const qsizetype group = i - i % 3;
        // Stream byte 4 is the second of its group, so it comes from 3 + (1 + 1) % 3 = 5; byte 5
        // wraps round to stored byte 3.
        return s[group + (i % 3 + 1) % 3];
    };
    qsizetype i = from;
    // Reads may start inside a group. From byte 4, bytes 4 and 5 are taken singly, and the loop
    // below starts on the boundary at 6.
    for (; i < end && i % 3 != 0; ++i)
        *out++ = one(i);
    // Both limits matter: the first keeps the output within length, the second leaves a short last
    // group to the loop below, which does not permute it.
    for (; i + 3 <= end && i + 3 <= whole; i += 3) {
        out[0] = s[i + 1];
        out[1] = s[i + 2];
        out[2] = s[i];
        out += 3;
    }
    for (; i < end; ++i)
        *out++ = one(i);
}

// Reads the items of the stream, straight from the stored bytes or from bytes already
// unscrambled. The first failure sticks: later reads give nothing and the message says which item
// failed and where.
class StreamReader
{
public:
    enum class Bytes { Stored, Plain };
    // The reader gets its copy function here, so the same item code serves both kinds of bytes.
    explicit StreamReader(QByteArrayView bytes, Bytes kind = Bytes::Stored)
        : m_in(bytes, kind == Bytes::Stored ? unscrambleInto : LittleEndianReader::copyPlain)
    {
    }

    bool failed() const { return m_fault != SkinParseFault::None; }
    SkinParseFault fault() const { return m_fault; }
    const QString &message() const { return m_message; }

    qint32 readInt(const char *item) { return failed() ? 0 : checked(m_in.readInt(), item); }
    // A length-prefixed block: a text or a picture.
    QByteArray readBlock(const char *item) { return failed() ? QByteArray() : checked(m_in.readBlock(), item); }
    // A block left where it is; only for bytes already unscrambled.
    QByteArrayView viewBlock(const char *item)
    {
        // The view points into the bytes the reader was built on and is valid only as long as they
        // are.
        return failed() ? QByteArrayView() : checked(m_in.viewBlock(), item);
    }
    void skip(qsizetype count, const char *item)
    {
        if (!failed() && !m_in.skip(count))
            fail(item);
    }

private:
    // Passes a value through, or records the failure and gives the type's default, so a caller
    // never handles an optional.
    template<typename T>
    T checked(std::optional<T> value, const char *item)
    {
        if (!value)
            fail(item);
        return value.value_or(T());
    }

    // Runs at most once per reader, because it sets a fault and each read tests failed() first.
    // That keeps the message about the item where the trouble began.
    void fail(const char *item)
    {
        QString what;
        switch (m_in.fault()) {
        case ByteReadFault::NegativeLength:
            what = u"a length of %1 is negative"_s.arg(m_in.refusedLength());
            break;
        case ByteReadFault::LengthPastEnd:
            what = u"a length of %1 runs past the end of the file"_s.arg(m_in.refusedLength());
            break;
        case ByteReadFault::Truncated:
        case ByteReadFault::None:
            what = u"the file ends"_s;
            break;
        }
        m_fault = m_in.fault() == ByteReadFault::Truncated ? SkinParseFault::Truncated : SkinParseFault::BadLength;
        m_message = u"%1 at byte %2 (%3)"_s.arg(what).arg(m_in.position()).arg(QLatin1StringView(item));
    }

    LittleEndianReader m_in;
    SkinParseFault m_fault = SkinParseFault::None;
    QString m_message;
};

} // namespace

std::optional<SkinInconsistency> SkinFileRecord::inconsistency() const
{
    if (transparencyMode == 0)
        return SkinInconsistency{SkinInconsistency::Rule::TransparencyModeZero};
    const auto differs =
        std::find_if(laterMarkers.begin(), laterMarkers.end(), [this](qint32 copy) { return copy != marker; });
    // The marker itself is copy 1, so index 0 of laterMarkers is reported as copy 2 and index 4 as
    // copy 6.
    if (differs != laterMarkers.end())
        return SkinInconsistency{SkinInconsistency::Rule::MarkerDiffers, int(differs - laterMarkers.begin()) + 2};
    return std::nullopt;
}

// Stored group (s0, s1, s2) = (b2, b0, b1).
QByteArray scrambleSkinBytes(QByteArray stream)
{
    // The outer remainder turns a padding of 3 into 0: 7 bytes get 2 zeros, 9 bytes get none.
    const qsizetype padding = (3 - stream.size() % 3) % 3;
    stream.append(padding, '\0');
    char *p = stream.data();
    for (qsizetype i = 0; i < stream.size(); i += 3) {
        // All three bytes are saved before the first is overwritten, since the group is permuted
        // in place.
        const char b0 = p[i], b1 = p[i + 1], b2 = p[i + 2];
        p[i] = b2;
        p[i + 1] = b0;
        p[i + 2] = b1;
    }
    return stream;
}

QByteArray unscrambleSkinBytes(QByteArray stored)
{
    // Taken by value, so a caller that moves in an unshared array has it changed in place, and for
    // a shared one data() detaches a copy first.
    char *p = stored.data();
    const qsizetype whole = stored.size() - stored.size() % 3;
    for (qsizetype i = 0; i < whole; i += 3) {
        const char s0 = p[i], s1 = p[i + 1], s2 = p[i + 2];
        p[i] = s1;
        p[i + 1] = s2;
        p[i + 2] = s0;
    }
    return stored;
}

namespace {

// Every item in file order; how a picture is taken is up to the caller.
template<typename TakePicture>
void readItems(StreamReader &in, SkinFileRecord &r, TakePicture &&takePicture)
{
    // There is no early return on failure: the remaining reads cost little and give defaults, so
    // the caller must check the reader before using the record.
    r.version1 = in.readBlock("item 1, format version");
    r.version2 = in.readBlock("item 2, format version");
    r.marker = in.readInt("item 3, marker");
    r.creditText = in.readBlock("item 4, credit text");
    r.productIdText = in.readBlock("item 5, product ID text");
    r.reserved = in.readInt("item 6, reserved");
    r.userText = in.readBlock("item 7, user text");
    r.creatorText = in.readBlock("item 8, creator text");
    r.transparencyMode = in.readInt("item 9, transparency mode");
    for (qint32 &metric : r.metrics)
        metric = in.readInt("item 10, metrics");
    for (QByteArray &text : r.texts)
        text = in.readBlock("item 11, formats and styles");
    for (qint32 &number : r.numbers)
        number = in.readInt("items 12-21, numbers");
    // Each group is one marker copy followed by its pictures, so the markers lie between the
    // pictures and not together.
    for (size_t g = 0; g < skinPictureGroups.size(); ++g) {
        const SkinPictureGroup &group = skinPictureGroups[g];
        r.laterMarkers[g] = in.readInt("marker copy");
        for (int i = group.first; i < group.first + group.count; ++i)
            takePicture(i, group.fileItem);
    }
}

} // namespace

SkinParseResult parseSkinFileChecked(QByteArrayView stored)
{
    StreamReader in(stored);
    SkinFileRecord r;
    readItems(in, r, [&](int i, const char *item) { r.pictures[size_t(i)] = in.readBlock(item); });
    // A partly filled record is dropped here, so a caller sees either every item or none.
    if (in.failed())
        return {std::nullopt, in.fault(), in.message()};
    return {std::move(r), SkinParseFault::None, {}};
}

SkinParseViewResult parseSkinFileView(QByteArray stored)
{
    SkinParseViewResult result;
    SkinFileView view;
    // The unscrambled bytes go into the view before the reader is built on them, since the picture
    // views will point into this buffer.
    view.m_plain = unscrambleSkinBytes(std::move(stored));
    StreamReader in(view.m_plain, StreamReader::Bytes::Plain);
    readItems(in, view.record, [&](int i, const char *item) { view.pictures[size_t(i)] = in.viewBlock(item); });
    result.fault = in.fault();
    result.message = in.message();
    // Moving the view hands over the byte buffer without relocating its contents, so the picture
    // views stay valid. Changing m_plain after parsing could break them.
    if (!in.failed())
        result.view = std::move(view);
    return result;
}

std::optional<SkinFileRecord> parseSkinFile(QByteArrayView stored, QString *error)
{
    SkinParseResult result = parseSkinFileChecked(stored);
    // *error is written only on failure; after a success it keeps its old value.
    if (error && !result.record)
        *error = result.message;
    return std::move(result.record);
}

namespace {

// Items 1-7; a failed read leaves its item and every later one at the default.
SkinFileHead readHead(StreamReader &in)
{
    SkinFileHead head;
    // The item is read as the argument, before this body runs, so failed() already covers it. If
    // item 3 is cut off, itemsRead stays at 2, as no later read can succeed.
    const auto read = [&](auto value) {
        if (!in.failed())
            ++head.itemsRead;
        return value;
    };
    head.version1 = read(in.readBlock("item 1, format version"));
    head.version2 = read(in.readBlock("item 2, format version"));
    head.marker = read(in.readInt("item 3, marker"));
    head.creditText = read(in.readBlock("item 4, credit text"));
    head.productIdText = read(in.readBlock("item 5, product ID text"));
    head.reserved = read(in.readInt("item 6, reserved"));
    head.userText = read(in.readBlock("item 7, user text"));
    return head;
}

} // namespace

SkinFileHead parseSkinFileHead(QByteArrayView stored)
{
    StreamReader in(stored);
    return readHead(in);
}

std::optional<SkinFilePreview> parseSkinFilePreview(QByteArrayView stored)
{
    StreamReader in(stored);
    // The head is thrown away; the call only moves the reader past items 1-7.
    readHead(in);
    in.readBlock("item 8");
    SkinFilePreview preview;
    preview.transparencyMode = in.readInt("item 9");
    // 33 metrics of 4 bytes each, 132 bytes in all.
    in.skip(skinFileMetricCount * 4, "item 10");
    for (int i = 0; i < skinFileTextCount; ++i)
        in.readBlock("item 11");
    // The extra 4 bytes are the marker copy that stands before the first picture group: (258 + 1)
    // * 4 = 1036. Leaving it out would read the marker as the length of background 0.
    in.skip((skinFileNumberCount + 1) * 4, "items 12-22");
    preview.background0 = in.readBlock("background 0");
    if (in.failed())
        return std::nullopt;
    return preview;
}

QByteArray serializeSkinFile(const SkinFileRecord &r)
{
    // An estimate: pictures are counted exactly, each with its 4-byte length, and a flat 4096
    // stands for everything else. Long texts can exceed it.
    qsizetype size = 4096;
    for (const QByteArray &picture : r.pictures)
        size += 4 + picture.size();
    LittleEndianWriter out(size);
    out.writeBlock(r.version1);
    out.writeBlock(r.version2);
    out.writeInt(r.marker);
    out.writeBlock(r.creditText);
    out.writeBlock(r.productIdText);
    out.writeInt(r.reserved);
    out.writeBlock(r.userText);
    out.writeBlock(r.creatorText);
    out.writeInt(r.transparencyMode);
    for (qint32 metric : r.metrics)
        out.writeInt(metric);
    for (const QByteArray &text : r.texts)
        out.writeBlock(text);
    for (qint32 number : r.numbers)
        out.writeInt(number);
    for (size_t g = 0; g < skinPictureGroups.size(); ++g) {
        const SkinPictureGroup &group = skinPictureGroups[g];
        // Written from the record's own copies and not from marker, so an inconsistent record is
        // stored as it is.
        out.writeInt(r.laterMarkers[g]);
        for (int i = group.first; i < group.first + group.count; ++i)
            out.writeBlock(r.pictures[size_t(i)]);
    }
    out.writeInt(0); // the trailer, never read
    out.writeInt(0);
    // Scrambling comes last because the groups of three are counted from the start of the complete
    // stream, trailer included.
    return scrambleSkinBytes(out.take());
}

} // namespace hv

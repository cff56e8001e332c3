#include "skin/file/skinfile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Copies stream bytes [from, from + length) out of the stored bytes, undoing the permutation on
// the way: stored group (s0, s1, s2) holds stream bytes (s1, s2, s0); a short last group is as is.
void unscrambleInto(QByteArrayView stored, qsizetype from, qsizetype length, char *out)
{
    const char *s = stored.data();
    const qsizetype whole = stored.size() - stored.size() % 3;
    const qsizetype end = from + length;
    const auto one = [s, whole](qsizetype i) {
        if (i >= whole)
            return s[i];
        const qsizetype group = i - i % 3;
        return s[group + (i % 3 + 1) % 3];
    };
    qsizetype i = from;
    for (; i < end && i % 3 != 0; ++i)
        *out++ = one(i);
    for (; i + 3 <= end && i + 3 <= whole; i += 3) {
        out[0] = s[i + 1];
        out[1] = s[i + 2];
        out[2] = s[i];
        out += 3;
    }
    for (; i < end; ++i)
        *out++ = one(i);
}

// Reads the stream front to back straight from the stored bytes, so each byte is touched once.
// Every length is checked against what remains before anything is allocated: a hostile size
// field never costs more than the file holds.
class StreamReader
{
public:
    enum class Bytes { Stored, Plain };
    explicit StreamReader(QByteArrayView bytes, Bytes kind = Bytes::Stored)
        : m_bytes(bytes)
        , m_plain(kind == Bytes::Plain)
    {
    }

    bool failed() const { return m_fault != SkinParseFault::None; }
    SkinParseFault fault() const { return m_fault; }
    const QString &message() const { return m_message; }

    qint32 readInt(const char *item)
    {
        if (failed())
            return 0;
        if (remaining() < 4) {
            fail(SkinParseFault::Truncated, item, u"the file ends"_s);
            return 0;
        }
        char le[4];
        copyOut(4, le);
        const qint32 value = qFromLittleEndian<qint32>(le);
        m_pos += 4;
        return value;
    }

    // A length-prefixed block: a text or a picture.
    QByteArray readBlock(const char *item)
    {
        const qint32 length = readInt(item);
        if (failed())
            return {};
        if (length < 0) {
            fail(SkinParseFault::BadLength, item, u"a length of %1 is negative"_s.arg(length));
            return {};
        }
        if (length > remaining()) {
            fail(SkinParseFault::BadLength, item,
                 u"a length of %1 runs past the end of the file"_s.arg(length));
            return {};
        }
        QByteArray block(length, Qt::Uninitialized);
        copyOut(length, block.data());
        m_pos += length;
        return block;
    }

    // A block left where it is; only for bytes already unscrambled.
    QByteArrayView viewBlock(const char *item)
    {
        Q_ASSERT(m_plain);
        const qint32 length = readInt(item);
        if (failed())
            return {};
        if (length < 0 || length > remaining()) {
            fail(SkinParseFault::BadLength, item,
                 length < 0 ? u"a length of %1 is negative"_s.arg(length)
                            : u"a length of %1 runs past the end of the file"_s.arg(length));
            return {};
        }
        const QByteArrayView block = m_bytes.sliced(m_pos, length);
        m_pos += length;
        return block;
    }

    void skip(qsizetype count, const char *item)
    {
        if (failed())
            return;
        if (remaining() < count) {
            fail(SkinParseFault::Truncated, item, u"the file ends"_s);
            return;
        }
        m_pos += count;
    }

private:
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    void copyOut(qsizetype length, char *out) const
    {
        if (m_plain)
            std::memcpy(out, m_bytes.data() + m_pos, size_t(length));
        else
            unscrambleInto(m_bytes, m_pos, length, out);
    }

    void fail(SkinParseFault fault, const char *item, const QString &what)
    {
        m_fault = fault;
        m_message = u"%1 at byte %2 (%3)"_s.arg(what).arg(m_pos).arg(QLatin1StringView(item));
    }

    QByteArrayView m_bytes;
    const bool m_plain;
    qsizetype m_pos = 0;
    SkinParseFault m_fault = SkinParseFault::None;
    QString m_message;
};

class StreamWriter
{
public:
    explicit StreamWriter(qsizetype expectedSize) { m_bytes.reserve(expectedSize); }

    void writeInt(qint32 value)
    {
        char le[4];
        qToLittleEndian(value, le);
        m_bytes.append(le, 4);
    }

    void writeBlock(const QByteArray &block)
    {
        writeInt(qint32(block.size()));
        m_bytes.append(block);
    }

    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Picture slots grouped as stored: each group is preceded by one later marker copy.
struct PictureGroup
{
    int first;
    int count;
    const char *item;
};
constexpr std::array<PictureGroup, skinFileLaterMarkerCount> pictureGroups{{
    {0, 10, "background pictures"},
    {10, 3, "digit pictures"},
    {13, 3, "string pictures"},
    {16, 3, "hand pictures"},
    {19, 13, "button pictures"},
}};
static_assert(19 + 13 == skinFilePictureCount);

} // namespace

bool SkinFileRecord::isConsistent() const
{
    return transparencyMode != 0
        && std::all_of(laterMarkers.begin(), laterMarkers.end(), [this](qint32 m) { return m == marker; });
}

// Stored group (s0, s1, s2) = (b2, b0, b1).
QByteArray scrambleSkinBytes(QByteArray stream)
{
    const qsizetype padding = (3 - stream.size() % 3) % 3;
    stream.append(padding, '\0');
    char *p = stream.data();
    for (qsizetype i = 0; i < stream.size(); i += 3) {
        const char b0 = p[i], b1 = p[i + 1], b2 = p[i + 2];
        p[i] = b2;
        p[i + 1] = b0;
        p[i + 2] = b1;
    }
    return stream;
}

QByteArray unscrambleSkinBytes(QByteArray stored)
{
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
    for (size_t g = 0; g < pictureGroups.size(); ++g) {
        const PictureGroup &group = pictureGroups[g];
        r.laterMarkers[g] = in.readInt("marker copy");
        for (int i = group.first; i < group.first + group.count; ++i)
            takePicture(i, group.item);
    }
}

} // namespace

SkinParseResult parseSkinFileChecked(QByteArrayView stored)
{
    StreamReader in(stored);
    SkinFileRecord r;
    readItems(in, r, [&](int i, const char *item) { r.pictures[size_t(i)] = in.readBlock(item); });
    if (in.failed())
        return {std::nullopt, in.fault(), in.message()};
    return {std::move(r), SkinParseFault::None, {}};
}

SkinParseViewResult parseSkinFileView(QByteArray stored)
{
    SkinParseViewResult result;
    SkinFileView view;
    view.m_plain = unscrambleSkinBytes(std::move(stored));
    StreamReader in(view.m_plain, StreamReader::Bytes::Plain);
    readItems(in, view.record, [&](int i, const char *item) { view.pictures[size_t(i)] = in.viewBlock(item); });
    result.fault = in.fault();
    result.message = in.message();
    if (!in.failed())
        result.view = std::move(view);
    return result;
}

std::optional<SkinFileRecord> parseSkinFile(QByteArrayView stored, QString *error)
{
    SkinParseResult result = parseSkinFileChecked(stored);
    if (error && !result.record)
        *error = result.message;
    return std::move(result.record);
}

std::optional<SkinFilePreview> parseSkinFilePreview(QByteArrayView stored)
{
    StreamReader in(stored);
    in.readBlock("item 1");
    in.readBlock("item 2");
    in.readInt("item 3");
    in.readBlock("item 4");
    in.readBlock("item 5");
    in.readInt("item 6");
    in.readBlock("item 7");
    in.readBlock("item 8");
    SkinFilePreview preview;
    preview.transparencyMode = in.readInt("item 9");
    in.skip(skinFileMetricCount * 4, "item 10");
    for (int i = 0; i < skinFileTextCount; ++i)
        in.readBlock("item 11");
    in.skip((skinFileNumberCount + 1) * 4, "items 12-22");
    preview.background0 = in.readBlock("background 0");
    if (in.failed())
        return std::nullopt;
    return preview;
}

QByteArray serializeSkinFile(const SkinFileRecord &r)
{
    qsizetype size = 4096;
    for (const QByteArray &picture : r.pictures)
        size += 4 + picture.size();
    StreamWriter out(size);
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
    for (size_t g = 0; g < pictureGroups.size(); ++g) {
        out.writeInt(r.laterMarkers[g]);
        for (int i = pictureGroups[g].first; i < pictureGroups[g].first + pictureGroups[g].count; ++i)
            out.writeBlock(r.pictures[size_t(i)]);
    }
    out.writeInt(0); // the trailer, never read
    out.writeInt(0);
    return scrambleSkinBytes(out.take());
}

} // namespace hv

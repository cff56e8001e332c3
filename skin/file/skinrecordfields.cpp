/*
 * Moves a skin's numbers and texts between SkinFields and the metrics, texts and numbers arrays of
 * a file record. A single walk fixes the order and passes each field by reference to a visitor,
 * which keeps one running index per array. Reader assigns through the reference and Writer copies
 * from it, so a change to the walk changes both directions together, and with them the file
 * layout. After each walk the indexes are checked against the record's sizes.
 */
#include "skin/file/skinrecordfields.h"

namespace hv {

namespace {

// Visits the fields in the order of the file's items, handing the visitor references it reads
// (writing a record) or assigns (reading one).
template <typename Visitor>
void walkItems(SkinFields &f, Visitor &visitor)
{
    // Whole arrays follow one another, so the digit height of set 2 is metric 5 * 3 + 1 = 16,
    // counted from 0. The list compiles only while all eleven arrays have the same type, that is,
    // while glyphSetCount and analogClockCount are equal.
    for (auto *set : {&f.digitWidth, &f.slashWidth, &f.colonWidth, &f.weekWidth, &f.symbolWidth, &f.digitHeight,
                      &f.stringHeight, &f.digitSpaceWidth, &f.stringSpaceWidth, &f.analogWidth, &f.analogHeight}) {
        for (int &value : *set)
            visitor.metric(value);
    }

    for (QString &format : f.digitFormat)
        visitor.text(format);
    for (QString &format : f.stringFormat)
        visitor.text(format);
    for (auto *styles : {&f.needleStyle, &f.centreStyle, &f.chipStyle, &f.pictureStyle}) {
        for (QByteArray &style : *styles)
            visitor.text(style);
    }
    visitor.text(f.countdownFormat);

    const auto numbers = [&visitor](auto &values) {
        for (int &value : values)
            visitor.number(value);
    };
    // x comes before y; rx() and ry() give references, so a reader can assign through them.
    const auto points = [&visitor](auto &values) {
        for (QPoint &point : values) {
            visitor.number(point.rx());
            visitor.number(point.ry());
        }
    };
    numbers(f.digitMode);
    numbers(f.stringMode);
    numbers(f.analogMode);
    visitor.number(f.countdownMode);
    numbers(f.buttonUse);
    numbers(f.backNumber);
    numbers(f.digitSet);
    numbers(f.stringSet);
    visitor.number(f.countdownSet);
    numbers(f.backSpan);
    // The 52 numbers before these tables and their own 6 * 27 put digitPos at index 214.
    for (HandColourTable *table :
         {&f.needlePen, &f.needleBrush, &f.centrePen, &f.centreBrush, &f.chipPen, &f.chipBrush})
        numbers(*table);
    points(f.digitPos);
    points(f.stringPos);
    points(f.analogPos);
    visitor.number(f.countdownPos.rx());
    visitor.number(f.countdownPos.ry());
    points(f.buttonPos);
}

// How many items of each kind a visitor has passed.
struct ItemCount
{
    size_t metrics = 0;
    size_t texts = 0;
    size_t numbers = 0;

    void verifyComplete() const
    {
        Q_ASSERT(metrics == size_t(skinFileMetricCount));
        Q_ASSERT(texts == size_t(skinFileTextCount));
        Q_ASSERT(numbers == size_t(skinFileNumberCount));
    }
};

struct Reader : ItemCount
{
    const SkinFileRecord &record;

    void metric(int &value) { value = record.metrics[metrics++]; }
    // Bytes that are not valid UTF-8 come out as replacement characters; the overload for styles
    // keeps its bytes untouched.
    void text(QString &value) { value = QString::fromUtf8(record.texts[texts++]); }
    void text(QByteArray &value) { value = record.texts[texts++]; }
    void number(int &value) { value = record.numbers[numbers++]; }
};

struct Writer : ItemCount
{
    SkinFileRecord &record;

    void metric(const int &value) { record.metrics[metrics++] = value; }
    void text(const QString &value) { record.texts[texts++] = value.toUtf8(); }
    void text(const QByteArray &value) { record.texts[texts++] = value; }
    void number(const int &value) { record.numbers[numbers++] = value; }
};

} // namespace

void readSkinFields(const SkinFileRecord &record, SkinFields &fields)
{
    // The empty braces set the inherited counters to zero.
    Reader reader{{}, record};
    walkItems(fields, reader);
    reader.verifyComplete();
}

void writeSkinFields(const SkinFields &fields, SkinFileRecord &record)
{
    SkinFields f = fields; // the walk hands out references; texts are shared, not copied
    Writer writer{{}, record};
    walkItems(f, writer);
    writer.verifyComplete();
}

SkinFileRecord skinRecordOf(const SkinFields &fields, qint32 transparencyMode, qint32 marker,
                            const SkinPictureBytes &pictures)
{
    SkinFileRecord record;
    record.version1 = "1";
    record.version2 = "1";
    record.marker = marker;
    // One copy for each picture group.
    record.laterMarkers.fill(marker);
    record.transparencyMode = transparencyMode;
    writeSkinFields(fields, record);
    record.pictures = pictures;
    return record;
}

} // namespace hv

#include "skin/file/skinrecordmodel.h"

#include "skin/file/skinbitmap.h"
#include "skin/file/skinpicturegroups.h"

#include <QRandomGenerator>

#include <span>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Each walk visits the model's fields in file order, handing the visitor a reference it may read
// (writing a record) or assign (reading one); one walk serves both directions.

template <typename Visit>
void walkMetrics(SkinModel &m, Visit visit)
{
    for (auto *set : {&m.digitWidth, &m.slashWidth, &m.colonWidth, &m.weekWidth, &m.symbolWidth, &m.digitHeight,
                      &m.stringHeight, &m.digitSpaceWidth, &m.stringSpaceWidth, &m.analogWidth, &m.analogHeight}) {
        for (int &value : *set)
            visit(value);
    }
}

template <typename Visit>
void walkTexts(SkinModel &m, Visit visit)
{
    const auto visitString = [&visit](QString &text) {
        QByteArray bytes = text.toUtf8();
        visit(bytes);
        text = QString::fromUtf8(bytes);
    };
    for (QString &format : m.digitFormat)
        visitString(format);
    for (QString &format : m.stringFormat)
        visitString(format);
    for (auto *styles : {&m.needleStyle, &m.centreStyle, &m.chipStyle, &m.pictureStyle}) {
        for (QByteArray &style : *styles)
            visit(style);
    }
    visitString(m.countdownFormat);
}

template <typename Visit>
void walkNumbers(SkinModel &m, Visit visit)
{
    const auto visitAll = [&visit](auto &values) {
        for (int &value : values)
            visit(value);
    };
    const auto visitPoints = [&visit](auto &points) {
        for (QPoint &point : points) {
            visit(point.rx());
            visit(point.ry());
        }
    };
    visitAll(m.digitMode);
    visitAll(m.stringMode);
    visitAll(m.analogMode);
    visit(m.countdownMode);
    visitAll(m.buttonUse);
    visitAll(m.backNumber);
    visitAll(m.digitSet);
    visitAll(m.stringSet);
    visit(m.countdownSet);
    visitAll(m.backSpan);
    for (auto *table : {&m.needlePen, &m.needleBrush, &m.centrePen, &m.centreBrush, &m.chipPen, &m.chipBrush}) {
        for (HandColours &clock : *table) {
            for (QRgb &colour : clock) {
                int red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
                visit(red);
                visit(green);
                visit(blue);
                colour = qRgb(red, green, blue);
            }
        }
    }
    visitPoints(m.digitPos);
    visitPoints(m.stringPos);
    visitPoints(m.analogPos);
    visit(m.countdownPos.rx());
    visit(m.countdownPos.ry());
    visitPoints(m.buttonPos);
}

// The model's picture arrays in the order of the file's picture groups; hand pictures have no
// tinted copy.
struct PictureArrays
{
    std::span<QImage> pictures;
    std::span<QImage> tinted;
};

std::array<PictureArrays, skinPictureGroups.size()> pictureArrays(SkinModel &m)
{
    return {{{m.background, m.backgroundTinted},
             {m.digitImage, m.digitImageTinted},
             {m.stringImage, m.stringImageTinted},
             {m.handImage, {}},
             {m.buttonImage, m.buttonImageTinted}}};
}

} // namespace

SkinPictureSlot skinPictureSlot(SkinModel &m, int index)
{
    const SkinPictureSlotIndex at = skinPictureSlotIndex(index);
    const PictureArrays arrays = pictureArrays(m)[size_t(at.group)];
    Q_ASSERT(arrays.pictures.size() == size_t(skinPictureGroups[size_t(at.group)].count));
    const auto offset = size_t(at.offset);
    return {&arrays.pictures[offset], arrays.tinted.empty() ? nullptr : &arrays.tinted[offset]};
}

QString skinPictureSlotName(int index)
{
    const SkinPictureSlotIndex at = skinPictureSlotIndex(index);
    const SkinPictureGroup &group = skinPictureGroups[size_t(at.group)];
    return u"%1 %2"_s.arg(QLatin1StringView(group.slotName)).arg(group.firstNumber + at.offset);
}

void applySkinRecordFields(const SkinFileRecord &record, SkinModel &model)
{
    size_t i = 0;
    walkMetrics(model, [&](int &value) { value = record.metrics[i++]; });
    i = 0;
    walkTexts(model, [&](QByteArray &text) { text = record.texts[i++]; });
    i = 0;
    walkNumbers(model, [&](int &value) { value = record.numbers[i++]; });
    Q_ASSERT(i == record.numbers.size());
    model.transparencyMode = record.transparencyMode;
}

SkinFileRecord skinRecordFromModel(const SkinModel &model, const SkinPictureBytes &pictures)
{
    SkinModel m = model; // the walks take references; pictures are shared, not copied
    SkinFileRecord record;
    record.marker = qint32(QRandomGenerator::global()->generate());
    record.laterMarkers.fill(record.marker);
    record.transparencyMode = model.transparencyMode;
    size_t i = 0;
    walkMetrics(m, [&](int &value) { record.metrics[i++] = value; });
    i = 0;
    walkTexts(m, [&](QByteArray &text) { record.texts[i++] = text; });
    i = 0;
    walkNumbers(m, [&](int &value) { record.numbers[i++] = value; });
    Q_ASSERT(i == record.numbers.size());
    record.pictures = pictures;
    return record;
}

SkinPictureBytes encodeSkinPictures(const SkinModel &model)
{
    SkinModel m = model;
    SkinPictureBytes bytes;
    for (int i = 0; i < skinFilePictureCount; ++i)
        bytes[size_t(i)] = encodeSkinBitmap(*skinPictureSlot(m, i).picture);
    return bytes;
}

} // namespace hv

/*
 * Turns one skin file into a JSON object, an exit code and a message. The file is read twice:
 * loadSkinFile settles the exit code and the message, then the raw bytes are parsed into a record
 * from which the JSON is built. The record's fields are applied to a fresh SkinModel and written
 * under the model's member names, and the record's own texts, markers and picture sizes join them
 * in the same object. The two readings are judged apart, so a refused file can still yield JSON as
 * long as its record parses.
 */
#include "tools/hvskin/infocommand.h"

#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"
#include "skin/file/skinpicturegroups.h"
#include "skin/file/skinrecordmodel.h"

#include "common/saferead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Takes any range whose elements convert to int. The order is kept, so a value's place in the JSON
// array is its index in the model.
template <typename Values>
QJsonArray numbers(const Values &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

template <typename Texts>
QJsonArray texts(const Texts &values)
{
    QJsonArray array;
    for (const QString &value : values)
        array.append(value);
    return array;
}

QJsonArray point(QPoint p)
{
    return {p.x(), p.y()};
}

template <typename Points>
QJsonArray points(const Points &values)
{
    QJsonArray array;
    for (QPoint p : values)
        array.append(point(p));
    return array;
}

// Per analog clock, per hand (hour, minute, second): [red, green, blue].
QJsonArray colours(const HandColourTable &table)
{
    QJsonArray clocks;
    for (int clock = 0; clock < analogClockCount; ++clock) {
        QJsonArray hands;
        for (int hand = 0; hand < handCount; ++hand) {
            // The packed colour is split into three numbers from 0 to 255; its alpha part is not
            // written.
            const QRgb c = handColour(table, clock, hand);
            hands.append(QJsonArray{qRed(c), qGreen(c), qBlue(c)});
        }
        clocks.append(hands);
    }
    return clocks;
}

// The styles are held as bytes while JSON strings are text, so each is decoded as UTF-8; bytes
// that are not valid UTF-8 come out as replacement characters.
QJsonArray styles(const std::array<QByteArray, analogClockCount> &values)
{
    QJsonArray array;
    for (const QByteArray &value : values)
        array.append(QString::fromUtf8(value));
    return array;
}

// Each key repeats the member's name, so a renamed member changes the output unless its key is
// kept. QJsonObject sorts its keys, so the order of these lines does not show in the JSON.
QJsonObject modelFields(const SkinModel &m)
{
    QJsonObject o;
    o[u"digitWidth"] = numbers(m.digitWidth);
    o[u"slashWidth"] = numbers(m.slashWidth);
    o[u"colonWidth"] = numbers(m.colonWidth);
    o[u"weekWidth"] = numbers(m.weekWidth);
    o[u"symbolWidth"] = numbers(m.symbolWidth);
    o[u"digitHeight"] = numbers(m.digitHeight);
    o[u"stringHeight"] = numbers(m.stringHeight);
    o[u"digitSpaceWidth"] = numbers(m.digitSpaceWidth);
    o[u"stringSpaceWidth"] = numbers(m.stringSpaceWidth);
    o[u"analogWidth"] = numbers(m.analogWidth);
    o[u"analogHeight"] = numbers(m.analogHeight);
    o[u"digitFormat"] = texts(m.digitFormat);
    o[u"stringFormat"] = texts(m.stringFormat);
    o[u"needleStyle"] = styles(m.needleStyle);
    o[u"centreStyle"] = styles(m.centreStyle);
    o[u"chipStyle"] = styles(m.chipStyle);
    o[u"pictureStyle"] = styles(m.pictureStyle);
    o[u"countdownFormat"] = m.countdownFormat;
    o[u"digitMode"] = numbers(m.digitMode);
    o[u"stringMode"] = numbers(m.stringMode);
    o[u"analogMode"] = numbers(m.analogMode);
    o[u"countdownMode"] = m.countdownMode;
    o[u"buttonUse"] = numbers(m.buttonUse);
    o[u"backNumber"] = numbers(m.backNumber);
    o[u"digitSet"] = numbers(m.digitSet);
    o[u"stringSet"] = numbers(m.stringSet);
    o[u"countdownSet"] = m.countdownSet;
    o[u"backSpan"] = numbers(m.backSpan);
    o[u"needlePen"] = colours(m.needlePen);
    o[u"needleBrush"] = colours(m.needleBrush);
    o[u"centrePen"] = colours(m.centrePen);
    o[u"centreBrush"] = colours(m.centreBrush);
    o[u"chipPen"] = colours(m.chipPen);
    o[u"chipBrush"] = colours(m.chipBrush);
    o[u"digitPos"] = points(m.digitPos);
    o[u"stringPos"] = points(m.stringPos);
    o[u"analogPos"] = points(m.analogPos);
    o[u"countdownPos"] = point(m.countdownPos);
    o[u"buttonPos"] = points(m.buttonPos);
    o[u"transparencyMode"] = m.transparencyMode;
    return o;
}

// Picture sizes by model name, [width, height], null for an empty slot or one that does not decode.
void addPictureSizes(const SkinFileRecord &record, QJsonObject &o)
{
    // A group is a run of neighbouring slots: first 5 with count 3 covers slots 5, 6 and 7.
    for (const SkinPictureGroup &group : skinPictureGroups) {
        QJsonArray sizes;
        for (int slot = group.first; slot < group.first + group.count; ++slot) {
            const QImage picture = decodeSkinBitmap(record.pictures[size_t(slot)]);
            // The null holds the slot's place, so an entry's index is always the slot number minus
            // group.first, even after a gap.
            sizes.append(picture.isNull() ? QJsonValue() : QJsonValue(QJsonArray{picture.width(), picture.height()}));
        }
        o[QLatin1StringView(group.fieldName)] = sizes;
    }
}

// Starts from a default SkinModel, so the numbers come from this record and the model's defaults,
// not from what loadSkinFile returned.
QJsonObject recordFields(const SkinFileRecord &record)
{
    SkinModel model;
    applySkinRecordFields(record, model);
    QJsonObject o = modelFields(model);
    // From here on the keys share one object with the model's fields; a key that equals one of
    // those would replace its value.
    o[u"version"] = QJsonArray{QString::fromUtf8(record.version1), QString::fromUtf8(record.version2)};
    o[u"marker"] = record.marker;
    o[u"markerCopies"] = numbers(record.laterMarkers);
    o[u"creditText"] = QString::fromUtf8(record.creditText);
    o[u"productIdText"] = QString::fromUtf8(record.productIdText);
    o[u"userText"] = QString::fromUtf8(record.userText);
    o[u"creatorText"] = QString::fromUtf8(record.creatorText);
    addPictureSizes(record, o);
    return o;
}

} // namespace

InfoResult runInfo(const QStringList &arguments)
{
    // A leading dash is taken for an option, and this command has none. A file whose name starts
    // with a dash has to be given with a folder, as in ./-a.hm1.
    if (arguments.size() != 1 || arguments.first().startsWith(u'-'))
        return {2, {}, u"info wants exactly one skin file"_s};
    const QString path = arguments.first();

    InfoResult result;
    // An empty result concerns the program's own pictures, not the user's file, so there is
    // nothing to say about the skin and no JSON.
    const std::optional<SkinLoad> load = loadSkinFile(path);
    if (!load)
        return {1, {}, u"the built-in skin pictures are missing from this program"_s};
    // A fault does not end the command: the code and message are set, and the steps below still
    // try to show the file's fields.
    if (load->fault != SkinLoadFault::None) {
        result.exitCode = 1;
        result.message = u"%1: %2; the clock would show the built-in skin"_s.arg(path, load->reason);
    }
    // When this read fails the JSON stays empty, and the result keeps the code and message set
    // above.
    const SafeRead read = readFileSafely(path, skinFileMaxBytes);
    if (!read.ok())
        return result;
    if (const std::optional<SkinFileRecord> record = parseSkinFile(read.bytes))
        result.json = QJsonDocument(recordFields(*record)).toJson(QJsonDocument::Indented);
    return result;
}

} // namespace hv

#pragma once

#include "fuzzrandom.h"
#include "skin/file/skinfile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <span>
#include <vector>

// Structure-aware mutation shared by the skin file and archive targets (libFuzzer builds only).
// Byte flips on stored bytes almost never survive the scrambling and the length prefixes, so
// inputs are parsed with the project's reader, changed item by item and written back with its
// writer; only now and then is a length, a header number or the end of the stream broken.
namespace hvfuzz {

// libFuzzer's own byte mutation of one item, at most maxSize bytes long afterwards.
QByteArray mutateBytes(QByteArray bytes, qsizetype maxSize);

// A number worth trying in place of current: edges, small steps, random bits.
qint32 interestingNumber(Random &random, qint32 current);

// The items a format stores: an archive keeps no reserved number, user or creator text, and
// only one marker.
enum class RecordItems { All, Archived };

// Changes one item of the record: a number, a text, a picture, the markers. A change adds at most
// about room bytes.
void mutateRecord(hv::SkinFileRecord &record, Random &random, RecordItems items, qsizetype room);

// Takes one item or one group of items over from other.
void crossRecord(hv::SkinFileRecord &record, const hv::SkinFileRecord &other, Random &random, RecordItems items);

// A picture with one header field, some bytes or the whole of it changed.
QByteArray mutatePicture(QByteArray picture, Random &random, qsizetype room);

// The length-prefixed blocks (texts and pictures) of a record that are not empty.
std::vector<QByteArrayView> recordBlocks(const hv::SkinFileRecord &record);

// Damages a plain (unscrambled) stream the way a broken writer or a cut download would: one
// block's length made wrong (the block is found by its bytes), the stream cut short, bytes
// inserted, or the stream ended right after its last block.
void damageStream(QByteArray &plain, std::span<const QByteArrayView> blocks, Random &random);

using Scrambler = QByteArray (*)(QByteArray);

// Scrambles the whole groups of a plain stream; a short last group is stored as it is, which
// is how the readers treat one.
QByteArray rescramble(const QByteArray &plain, qsizetype groupSize, Scrambler scramble);

// The fallback for stored bytes that do not parse: byte mutations in plain order.
QByteArray mutatePlain(QByteArrayView stored, qsizetype groupSize, qsizetype maxSize, Scrambler scramble,
                       Scrambler unscramble);

// Half of one stream followed by the other half of another, in plain order.
QByteArray splicePlain(QByteArrayView first, QByteArrayView second, qsizetype groupSize, qsizetype maxSize,
                       Random &random, Scrambler scramble, Scrambler unscramble);

} // namespace hvfuzz

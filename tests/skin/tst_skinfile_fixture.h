#pragma once

#include "skin/file/skinfile.h"
#include "skin/file/skinrecordfields.h"
#include "skin/file/skinrecordmodel.h"
#include "skin/model/defaultskin.h"
#include "skinfixture.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

// Skins written by the file writer, for the tests that read them back.
namespace skinfile_fixture {

using fixture::solid;

inline QRgb slotColour(int slot)
{
    return qRgb(slot * 7, 255 - slot * 5, 100);
}

// Every number and text differs from every other (colours stay within 0-255); each picture slot
// holds a small solid picture of its own size and colour, except every fifth slot, left empty.
inline hv::SkinFileRecord distinctRecord()
{
    hv::SkinFileRecord r;
    r.transparencyMode = 2;
    for (int k = 0; k < hv::skinFileMetricCount; ++k)
        r.metrics[size_t(k)] = 500 + k;
    for (int k = 0; k < hv::skinFileTextCount; ++k)
        r.texts[size_t(k)] = "t" + QByteArray::number(k);
    for (int k = 0; k < hv::skinFileNumberCount; ++k)
        r.numbers[size_t(k)] = k;
    r.marker = 0x5eed;
    r.laterMarkers.fill(r.marker);
    hv::SkinModel pictures;
    for (int i = 0; i < hv::skinFilePictureCount; ++i) {
        if (i % 5 != 4)
            *hv::skinPictureSlot(pictures, i).picture = solid(8 + i, 6 + i % 3 * 2, slotColour(i));
    }
    r.pictures = hv::encodeSkinPictures(pictures);
    return r;
}

// The built-in skin with background 0 replaced by a plain picture of the given colour.
inline hv::SkinModel colouredSkin(QRgb colour, QSize size = {120, 60})
{
    hv::SkinModel skin = *hv::buildDefaultSkin();
    skin.background[0] = solid(size.width(), size.height(), colour);
    skin.transparencyMode = 1;
    return skin;
}

// The skin as its editor would save it, with a fresh random marker.
inline hv::SkinFileRecord recordOf(const hv::SkinModel &skin)
{
    return hv::skinRecordOf(skin, skin.transparencyMode, qint32(QRandomGenerator::global()->generate()),
                            hv::encodeSkinPictures(skin));
}

inline QByteArray stored(const hv::SkinModel &skin)
{
    return hv::serializeSkinFile(recordOf(skin));
}

// A run-length bitmap (8 or 4 bits) of colour index 1. Without dataBytes its runs cover every
// pixel, as a writer would store a flat picture; with it, that many bytes of end-of-line codes
// follow the headers, however many pixels the header claims.
inline QByteArray runLengthBitmap(qint32 width, qint32 height, int bits, qsizetype dataBytes = -1)
{
    QByteArray data;
    if (dataBytes >= 0) {
        data = QByteArray(dataBytes, '\0');
    } else {
        const char index = bits == 8 ? '\x01' : '\x11';
        for (qint32 y = 0; y < height; ++y) {
            for (qint32 left = width; left > 0; left -= 255)
                data.append(char(std::min(left, 255))).append(index);
            data.append('\0').append('\0'); // end of line
        }
        data.append('\0').append('\1'); // end of picture
    }
    const qsizetype headers = 14 + 40 + 2 * 4;
    QByteArray bytes(headers, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(headers + data.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(quint32(headers), bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(quint16(bits), bytes.data() + 28);
    qToLittleEndian<quint32>(bits == 8 ? 1 : 2, bytes.data() + 30); // compression
    qToLittleEndian<quint32>(quint32(data.size()), bytes.data() + 34);
    qToLittleEndian<quint32>(2, bytes.data() + 46); // colours used
    qToLittleEndian<quint32>(0x000000, bytes.data() + 54);
    qToLittleEndian<quint32>(0x3366cc, bytes.data() + 58);
    return bytes + data;
}

inline QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace skinfile_fixture

#pragma once

#include "skin/file/skinfile.h"
#include "skin/file/skinrecordmodel.h"
#include "skin/model/defaultskin.h"
#include "skinfixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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

inline QByteArray stored(const hv::SkinModel &skin)
{
    return hv::serializeSkinFile(hv::skinRecordFromModel(skin, hv::encodeSkinPictures(skin)));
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

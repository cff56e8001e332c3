#pragma once

#include "archive/format/archivelayout.h"
#include "skin/file/skinfile.h"

#include <QDir>
#include <QFile>
#include <QString>

// Small skins whose every field tells which skin and which slot it came from.
namespace archivefixture {

inline hv::SkinFileRecord skin(int seed)
{
    hv::SkinFileRecord r;
    r.marker = 0x5A000000 + seed;
    r.laterMarkers.fill(r.marker);
    r.creditText = "credit " + QByteArray::number(seed);
    r.productIdText = "product " + QByteArray::number(seed);
    r.transparencyMode = 2;
    for (int i = 0; i < hv::skinFileMetricCount; ++i)
        r.metrics[size_t(i)] = seed * 1000 + i;
    for (int i = 0; i < hv::skinFileTextCount; ++i)
        r.texts[size_t(i)] = "s" + QByteArray::number(seed) + "t" + QByteArray::number(i);
    for (int i = 0; i < hv::skinFileNumberCount; ++i)
        r.numbers[size_t(i)] = -(seed * 1000 + i);
    for (int i = 0; i < hv::skinFilePictureCount; ++i)
        r.pictures[size_t(i)] = QByteArray(10 + i, char('a' + seed)) + QByteArray::number(i);
    r.pictures[4].clear(); // background 4 left empty
    return r;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the skin as a main skin file named name in dir; returns its path.
inline QString writeSkin(const QDir &dir, const QString &name, const hv::SkinFileRecord &record)
{
    const QString path = dir.path() + u'/' + name; // filePath takes ":name" for a resource
    return writeAll(path, hv::serializeSkinFile(record)) ? path : QString();
}

// The skin as the unpacker writes it back: items 6 to 8 replaced.
inline hv::SkinFileRecord asExtracted(hv::SkinFileRecord record, const QByteArray &userText)
{
    record.reserved = 0;
    record.userText = userText;
    record.creatorText = QStringLiteral("Create by 「Horvane Skin Compress!!」\u3000\u3000").toUtf8();
    return record;
}

} // namespace archivefixture

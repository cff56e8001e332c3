#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace hv::skingen {

// The skin loader and other skin tools expect plain 24-bit bottom-up BMPs; Qt's writer
// may pick 32 bits, so the bytes are written here. Alpha is dropped.
QByteArray encodeBmp24(const QImage &image);

bool writeBmp24(const QImage &image, const QString &path, QString *error = nullptr);

} // namespace hv::skingen

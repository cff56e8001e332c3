#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace hv {

// Every text file of the system is UTF-8; a byte-order mark is accepted and dropped.
QString decodeFileText(const QByteArray &bytes);

// One line of a file that may have been carried over from a code page 932 system: UTF-8 when
// it is valid UTF-8, else code page 932 when it decodes cleanly as that, else Latin-1, which
// decodes anything.
QString decodeLegacyText(QByteArrayView bytes);

// Whether the bytes are entirely valid UTF-8.
bool isValidUtf8(QByteArrayView bytes);

} // namespace hv

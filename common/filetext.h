#pragma once

#include <QByteArray>
#include <QString>

namespace hv {

// Every text file of the system is UTF-8; a byte-order mark is accepted and dropped.
QString decodeFileText(const QByteArray &bytes);

} // namespace hv

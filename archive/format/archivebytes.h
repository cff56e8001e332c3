#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace hv {

// The fixed byte permutation of skin archives, applied to whole groups of five.
QByteArray scrambleArchiveBytes(QByteArray stream);   // a short last group is zero-filled first
QByteArray unscrambleArchiveBytes(QByteArray stored); // a short last group stays as it is

} // namespace hv

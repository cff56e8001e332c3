#pragma once

#include <QStringList>

class QMimeData;

namespace hv {

// The local files among dragged or dropped data, in their order; other addresses (web pages,
// remote files) are left out. None without data.
QStringList localFiles(const QMimeData *data);

} // namespace hv

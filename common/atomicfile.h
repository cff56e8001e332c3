#pragma once

#include <QByteArray>
#include <QString>

namespace hv {

// Replaces the file at path with bytes, or leaves the old file untouched when any step fails
// (full disk, no permission, crash half-way). A path that is, or links to, something other than
// a regular file (a folder, a pipe, a device) is refused. Returns whether the new content is in place.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace hv

#include "common/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace hv {

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // The save follows links: a link to a device or a pipe would have the device itself replaced.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile()) {
        if (error)
            *error = QStringLiteral("not a regular file");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered QFileDevice reports a write cut short by a full disk as success and
    // commit() would then put the truncated file in place. Unbuffered, write() returns the short
    // count and the old file stays.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit();
    if (!ok) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

} // namespace hv

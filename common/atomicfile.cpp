#include "common/atomicfile.h"

#include <QSaveFile>

namespace hv {

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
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

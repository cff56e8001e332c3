/*
 * Opens a regular file read-only through the C runtime and hands back its descriptor and size,
 * once QFileInfo has ruled out missing paths and folders.
 */
#include "common/platform/regularfile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <io.h>

namespace hv {

RegularFileOpen openRegularFile(const QString &path)
{
    RegularFileOpen result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.fault = ReadFault::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.fault = ReadFault::NotRegular;
        return result;
    }
    // Binary mode delivers the bytes as stored; text mode would turn CR LF into LF and stop at a
    // Ctrl-Z.
    const int fd = ::_wopen(reinterpret_cast<const wchar_t *>(path.utf16()), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        result.fault = ReadFault::Unreadable;
        return result;
    }
    result.handle = fd;
    result.size = info.size();
    return result;
}

void closeRegularFile(int handle)
{
    if (handle >= 0)
        ::_close(handle);
}

} // namespace hv

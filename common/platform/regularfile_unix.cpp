#include "common/platform/regularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hv {

namespace {

ReadFault faultOf(int error)
{
    return error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
}

} // namespace

RegularFileOpen openRegularFile(const QString &path)
{
    RegularFileOpen result;
    const QByteArray name = QFile::encodeName(path);
    // The type is checked before the open, so a device is never opened at all.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) {
        result.fault = faultOf(errno);
        result.detail = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    if (!S_ISREG(before.st_mode)) {
        result.fault = ReadFault::NotRegular;
        return result;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.fault = faultOf(errno);
        result.detail = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    // The path may have been swapped for something else since it was checked.
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode)) {
        ::close(fd);
        result.fault = ReadFault::NotRegular;
        return result;
    }
    // Reads of the regular file block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result.handle = fd;
    result.size = after.st_size;
    return result;
}

void closeRegularFile(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

} // namespace hv

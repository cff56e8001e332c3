#pragma once

#include <QIcon>
#include <QString>

namespace hv {

// The desktop's picture of an existing file or folder: a program's own icon where the platform
// has one, else the icon for the kind of file.
class FileIcons
{
public:
    virtual ~FileIcons() = default;
    // Null when the desktop has none.
    virtual QIcon icon(const QString &path) = 0;
};

} // namespace hv

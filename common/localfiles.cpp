/*
 * Turns the URLs of dragged data into file system paths; null data gives an empty list.
 */
#include "common/localfiles.h"

#include <QMimeData>
#include <QUrl>

namespace hv {

QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace hv

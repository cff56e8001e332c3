#pragma once

#include <QByteArray>
#include <QString>

namespace hv {

struct InfoResult
{
    int exitCode = 0;  // 0: the clock takes the skin; 1: it would use the built-in skin; 2: bad use
    QByteArray json;   // the skin's fields, whenever the file's items could be read
    QString message;   // why the skin is refused, for standard error
};

// `hvskin info SKIN.hm1`: the texts, numbers and picture sizes of a main skin file.
InfoResult runInfo(const QStringList &arguments);

} // namespace hv

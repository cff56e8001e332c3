#pragma once

#include <QString>
#include <QStringView>

namespace hv {

// Whether a file's extension is one the test playback can play (sound and video).
bool isMediaTestable(const QString &parameter);

// Whether the test button can play an action: sound (01) and video (02) always, an associated
// file (04) when it is a media file.
bool isTestPlayable(QStringView action, const QString &parameter);

} // namespace hv

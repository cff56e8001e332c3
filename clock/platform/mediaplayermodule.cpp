/*
 * Exports, under an unmangled C name, the function that creates the system media player.
 */
#include "clock/platform/mediaplayermodule.h"

#include "clock/platform/systemmediaplayer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT hv::MediaPlayer *hv_createMediaPlayer(int openTimeoutMs)
{
    // Stops the build should this signature drift from the type the loader casts to.
    static_assert(std::is_same_v<decltype(&hv_createMediaPlayer), hv::CreateMediaPlayer>);
    return new hv::SystemMediaPlayer(std::chrono::milliseconds(openTimeoutMs)); // the caller owns it
}

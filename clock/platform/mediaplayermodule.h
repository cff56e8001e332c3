#pragma once

namespace hv {

class MediaPlayer;

// The one entry of the media player module: a new player that the caller owns, waiting at most
// openTimeoutMs for a file to load.
using CreateMediaPlayer = MediaPlayer *(*)(int openTimeoutMs);
inline constexpr char createMediaPlayerSymbol[] = "hv_createMediaPlayer";

} // namespace hv

#pragma once
// The media engine lives in a module of its own (lib/libzephyr_mpv.so) that is
// loaded on first use, so starting the program does not pay for the media
// libraries. The module exports one factory function.
#include "player/MediaPlayer.h"

namespace zephyr::player {

inline constexpr const char* kMediaPlayerFactorySymbol = "zephyr_create_media_player";
inline constexpr const char* kMediaPlayerModuleFile = "libzephyr_mpv.so";

// Returns a new engine owned by the caller, or nullptr when it cannot start.
using MediaPlayerFactory = MediaPlayer* (*)();

}  // namespace zephyr::player

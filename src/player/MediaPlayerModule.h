// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media engine lives in a module of its own (lib/libzephyr_mpv.so) that is
// loaded on first use, so starting the program does not pay for the media
// libraries. The module exports one factory function.
#include "player/MediaPlayer.h"

#include <memory>

class QString;

namespace zephyr::player {

inline constexpr const char* kMediaPlayerFactorySymbol = "zephyr_create_media_player";
inline constexpr const char* kMediaPlayerModuleFile = "libzephyr_mpv.so";

// Returns a new engine owned by the caller, or nullptr when it cannot start.
using MediaPlayerFactory = MediaPlayer* (*)();

// Loads the module file and makes a new engine with its factory; nullptr when
// the module does not load, has no factory or the engine cannot start, and
// then whyNot (when given) says which. The module stays loaded for the life
// of the process.
std::unique_ptr<MediaPlayer> loadMediaPlayerModule(const QString& modulePath, QString* whyNot = nullptr);

}  // namespace zephyr::player

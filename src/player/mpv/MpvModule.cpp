// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the engine module.
#include "player/MediaPlayerModule.h"
#include "player/mpv/MpvMediaPlayer.h"

#include <memory>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) zephyr::player::MediaPlayer* zephyr_create_media_player() {
    auto player = std::make_unique<zephyr::player::MpvMediaPlayer>();
    if (!player->isRunning()) return nullptr;
    return player.release();
}

// Checked here so the exported name and the loader's idea of it cannot drift apart.
static_assert(std::is_same_v<decltype(&zephyr_create_media_player), zephyr::player::MediaPlayerFactory>);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that play real media through the engine module
// (player::loadMediaPlayerModule makes the engine).
#include "player/MediaPlayer.h"
#include "player/MediaPlayerModule.h"

#include <QTest>
#include <chrono>
#include <functional>
#include <string>

namespace zephyr::test {

// Runs the event loop until the condition holds; false when the time ran out.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

// The address of the item the player has open.
inline std::string playingSource(const player::MediaPlayer& p) { return p.media().source; }

// Waits until `expected` is the open item and plays.
inline bool waitPlaying(const player::MediaPlayer& p, const std::string& expected,
                        std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    return waitUntil([&] { return playingSource(p) == expected && p.playState() == player::PlayState::Playing; },
                     timeout);
}

}  // namespace zephyr::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's state and play modes as the program's rules see them, free of
// the player itself: the command box rules compare these without pulling it in.
#include <string_view>

namespace zephyr::player {

// The numbers are those of the classic media control the rules were written against.
enum class PlayState : int {
    Undefined = 0,
    Stopped = 1,
    Paused = 2,
    Playing = 3,
    MediaEnded = 8,
    Transitioning = 9,
    Ready = 10,
};

enum class PlayMode { Loop, Shuffle };

// "loop" and "shuffle", the names the menus and settings use.
constexpr std::string_view playModeName(PlayMode mode) { return mode == PlayMode::Loop ? "loop" : "shuffle"; }

}  // namespace zephyr::player

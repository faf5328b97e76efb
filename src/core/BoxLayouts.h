// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the command box's line and OK button stand with lyrics loaded and
// without: lyrics push them down below the lyric line.
#include "core/Effects.h"

namespace zephyr {

inline constexpr MoveBoxControlsEffect kBoxControlsWithLyrics{300, 960, 3840, 960};
inline constexpr MoveBoxControlsEffect kBoxControlsWithoutLyrics{300, 840, 3840, 840};

}  // namespace zephyr

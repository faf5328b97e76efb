// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player's controls read its state. Callers differ on purpose: the
// keys follow the classic control's states, the transport bar's button only
// tells playing from not playing.
#include "core/PlayState.h"

namespace zephyr::player {

enum class PlayPauseChoice { Play, Pause, Nothing };

// Ctrl+P in the command box and the lyrics window: play when stopped, paused
// or ready, pause while playing, nothing in any other state.
PlayPauseChoice keyPlayPause(PlayState playState);

// The transport bar's play/pause button: pause while playing, play otherwise.
PlayPauseChoice buttonPlayPause(PlayState playState);

// The desktop media controls' PlayPause: pause what plays, otherwise play;
// nothing when nothing is open.
PlayPauseChoice busPlayPause(PlayState playState, bool open);

// Volume keys move the volume by this much; the player keeps it within 0..100.
inline constexpr int kVolumeStep = 10;

}  // namespace zephyr::player

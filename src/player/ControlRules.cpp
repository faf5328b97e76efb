// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ControlRules.h"

namespace zephyr::player {

// Turns a play state into the action of a play/pause control; the bus rule checks for open media,
// then defers to the button rule.
PlayPauseChoice keyPlayPause(PlayState playState) {
    switch (playState) {
    case PlayState::Stopped:
    case PlayState::Paused:
    case PlayState::Ready: return PlayPauseChoice::Play;
    case PlayState::Playing: return PlayPauseChoice::Pause;
    default: return PlayPauseChoice::Nothing;
    }
}

PlayPauseChoice busPlayPause(PlayState playState, bool open) {
    if (!open) return PlayPauseChoice::Nothing;
    return buttonPlayPause(playState);
}

// A state that keyPlayPause answers with Nothing gives Play here.
PlayPauseChoice buttonPlayPause(PlayState playState) {
    return playState == PlayState::Playing ? PlayPauseChoice::Pause : PlayPauseChoice::Play;
}

}  // namespace zephyr::player

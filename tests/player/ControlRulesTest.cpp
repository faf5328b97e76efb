// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ControlRules.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zephyr::player;

// Ctrl+P follows the classic control's states; the bar's button only knows
// playing from not playing, so it also plays from the states the key leaves alone.
TEST(ControlRules, PlayPauseOfTheKeysAndOfTheButtonByPlayState) {
    struct Case {
        PlayState state;
        PlayPauseChoice key;
        PlayPauseChoice button;
    };
    using C = PlayPauseChoice;
    const std::vector<Case> cases = {
        {PlayState::Stopped, C::Play, C::Play},       {PlayState::Paused, C::Play, C::Play},
        {PlayState::Ready, C::Play, C::Play},         {PlayState::Playing, C::Pause, C::Pause},
        {PlayState::Undefined, C::Nothing, C::Play},  {PlayState::Transitioning, C::Nothing, C::Play},
        {PlayState::MediaEnded, C::Nothing, C::Play}, {PlayState{4}, C::Nothing, C::Play},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyPlayPause(c.state), c.key) << static_cast<int>(c.state);
        EXPECT_EQ(buttonPlayPause(c.state), c.button) << static_cast<int>(c.state);
    }
}

TEST(ControlRules, TheBusPlayPauseNeedsAnOpenItem) {
    EXPECT_EQ(busPlayPause(PlayState::Playing, true), PlayPauseChoice::Pause);
    for (const auto state : {PlayState::Paused, PlayState::Stopped, PlayState::MediaEnded, PlayState::Ready})
        EXPECT_EQ(busPlayPause(state, true), PlayPauseChoice::Play) << static_cast<int>(state);
    EXPECT_EQ(busPlayPause(PlayState::Ready, false), PlayPauseChoice::Nothing);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of one push button and its fade between looks. Each fade step blends
// the target look over what the button shows with a constant opacity, the
// level, which grows by 3 a step; so the look moves fast at first and then
// settles. The fade ends once the level would pass 255.
#include "skin/buttons/ButtonPicture.h"

namespace zephyr::skin {

enum class ButtonInput {
    PointerMoved,  // any pointer movement over the button, entering included
    PointerLeft,
    Pressed,       // left mouse button down
    Released,      // left mouse button up
    FocusChanged,  // gained or lost: the looks are drawn again with or without the focus frame
    SpaceDown,
    SpaceUp,
    Enabled,
    Disabled,
};

class ButtonFade {
public:
    static constexpr int kStepMilliseconds = 15;
    static constexpr int kLevelStep = 3;
    static constexpr int kMaxLevel = 255;
    static constexpr int kHoverLevel = 70;
    static constexpr int kPressLevel = 10;
    static constexpr int kSpaceLevel = 50;

    explicit ButtonFade(bool enabled = true) : state_(enabled ? ButtonState::Normal : ButtonState::Disabled) {}

    // What the button must do after an input.
    enum class Reaction {
        None,           // nothing to show differently (or a running fade goes on toward the new look)
        StartStepping,  // step the fade every kStepMilliseconds
        ShowNow,        // show the state's look at once; any fade has stopped
    };
    Reaction take(ButtonInput input);

    // One fade step while running(): the opacity (0-255) to blend the target
    // look with. The step that takes the level past 255 ends the fade.
    int step();

    ButtonState state() const { return state_; }
    int level() const { return level_; }
    bool running() const { return running_; }
    bool pointerInside() const { return pointerInside_; }

private:
    // A fade already running keeps going from the new level toward the new
    // state. A settled button whose look does not change starts none.
    Reaction fadeTo(ButtonState state, int level, bool looksRedrawn = false);

    ButtonState state_;
    int level_ = 0;
    bool running_ = false;
    bool pointerInside_ = false;
};

}  // namespace zephyr::skin

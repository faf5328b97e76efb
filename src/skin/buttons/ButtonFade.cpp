// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/buttons/ButtonFade.h"

namespace zephyr::skin {

// Enabling and disabling are handled first, since they must get through to a disabled button; the
// other inputs are dropped while it is disabled.
ButtonFade::Reaction ButtonFade::take(ButtonInput input) {
    const bool disabled = state_ == ButtonState::Disabled;
    switch (input) {
    case ButtonInput::Enabled:
    case ButtonInput::Disabled: {
        const auto wanted = input == ButtonInput::Enabled ? ButtonState::Normal : ButtonState::Disabled;
        if (state_ == wanted) return Reaction::None;
        state_ = wanted;
        level_ = 0;
        running_ = false;
        // Forgetting the pointer lets the next movement after enabling start a hover fade.
        pointerInside_ = false;
        return Reaction::ShowNow;
    }
    default: break;
    }
    // A disabled button gets no pointer or keys; its look only follows enabling.
    if (disabled) return Reaction::None;
    switch (input) {
    case ButtonInput::PointerMoved:
        // Only the first movement counts; later ones would keep setting the level back to
        // kHoverLevel.
        if (pointerInside_) return Reaction::None;
        pointerInside_ = true;
        return fadeTo(ButtonState::Hover, kHoverLevel);
    case ButtonInput::PointerLeft:
    case ButtonInput::Released:
    // A release also clears `pointerInside_`, so the next movement over the button fades it to
    // hover again.
    case ButtonInput::SpaceUp: pointerInside_ = false; return fadeTo(ButtonState::Normal, 0);
    case ButtonInput::Pressed: return fadeTo(ButtonState::Pressed, kPressLevel);
    case ButtonInput::SpaceDown: return fadeTo(ButtonState::Pressed, kSpaceLevel);
    case ButtonInput::FocusChanged: return fadeTo(state_, 0, true);
    default: return Reaction::None;
    }
}

// `changes` is worked out before `state_` is overwritten. A running fade takes the new level but
// returns None, as its stepping is already under way.
ButtonFade::Reaction ButtonFade::fadeTo(ButtonState state, int level, bool looksRedrawn) {
    const bool changes = running_ || looksRedrawn || state != state_;
    state_ = state;
    if (!changes) return Reaction::None;
    level_ = level;
    if (running_) return Reaction::None;
    running_ = true;
    return Reaction::StartStepping;
}

// Returns the level from before the increase. From 70 the steps give 70, 73 and so on to 253; the
// next level, 256, ends the fade, so that last opacity comes back with running() already false.
int ButtonFade::step() {
    if (!running_) return 0;
    const int opacity = level_;
    level_ += kLevelStep;
    if (level_ > kMaxLevel) {
        level_ = 0;
        running_ = false;
    }
    return opacity;
}

}  // namespace zephyr::skin

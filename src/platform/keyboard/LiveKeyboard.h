#pragma once
// The keyboard as it is at this moment, read from the display rather than from
// the event being handled: the box's key table asks which keys are down now.
#include "commandbox/KeyTable.h"

#include <optional>

namespace zephyr::keyboard {

// The keys the box's key table looks at, as they are now; nullopt where the
// display cannot tell (no X11 display, e.g. headless tests or Wayland).
std::optional<commandbox::KeyboardState> liveKeyboardState();

}  // namespace zephyr::keyboard

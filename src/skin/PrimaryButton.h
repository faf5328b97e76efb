#pragma once
// While the window manager moves a window it holds the pointer, so the program
// sees no button release; the display server still knows the button state.
#include <optional>

namespace zephyr::skin {

// Whether the primary (left) mouse button is down right now; nullopt when the
// display cannot be asked (not an X11 session).
std::optional<bool> primaryButtonHeld();

}  // namespace zephyr::skin

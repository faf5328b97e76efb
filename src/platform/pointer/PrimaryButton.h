// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While the window manager moves a window it holds the pointer, so the program
// sees no button release; the display server still knows the button state.
#include <optional>

class QWindow;

namespace zephyr::platform {

// Whether the primary (left) mouse button is down right now; nullopt when the
// display cannot be asked (not an X11 session).
std::optional<bool> primaryButtonHeld();

// Calls off a move the window manager was asked to start for the window
// (nothing without X11).
void cancelWindowManagerMove(const QWindow& window);

}  // namespace zephyr::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard as it is at this moment, read from the display rather than from
// the event being handled: the box's key table asks which keys are down now.
#include <optional>
#include <vector>

namespace zephyr::platform {

// Keys as Qt names them (Qt::Key values), and whether either Ctrl key is down.
struct KeysDown {
    bool ctrl = false;
    std::vector<int> keys;
};

// Which of the asked keys (letters, arrows and function keys) are down now, in
// the order asked; nullopt where the display cannot tell (no X11 display, e.g.
// headless tests or Wayland).
std::optional<KeysDown> liveKeysDown(const std::vector<int>& asked);

}  // namespace zephyr::platform

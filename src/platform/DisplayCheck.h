// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether there is a screen to show the box on, decided before Qt starts: Qt's
// X11 platform aborts the whole process when its display cannot be opened.
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::platform {

// True when every platform Qt would try is X11, so an X display must answer.
// qpaPlatform is QT_QPA_PLATFORM: names separated by ";", each optionally
// followed by ":options"; empty means Qt's default, X11. Any other platform
// chosen by name (offscreen, wayland, vnc, ...) is left to Qt.
bool needsXDisplay(std::string_view qpaPlatform);

// One line saying why the box cannot be shown, or nothing when the display
// answers (or another platform was chosen).
std::optional<std::string> missingDisplay();

}  // namespace zephyr::platform

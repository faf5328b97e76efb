// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayCheck.h"

#include "platform/X11Headers.h"

#include <cstdlib>

namespace zephyr::platform {

// Walks the list from the front and stops at the first entry that names something other than X11.
bool needsXDisplay(std::string_view qpaPlatform) {
    while (!qpaPlatform.empty()) {
        const auto end = qpaPlatform.find(';');
        std::string_view entry = qpaPlatform.substr(0, end);
        // The last entry needs its own case: npos + 1 wraps to 0, which would give the same text
        // again and loop forever.
        qpaPlatform = end == std::string_view::npos ? std::string_view{} : qpaPlatform.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        // "xcb;wayland" passes xcb and returns false at wayland; ";xcb:opt" skips the empty entry,
        // loses ":opt" and ends true.
        if (!entry.empty() && entry != "xcb") return false;
    }
    return true;  // only X11 named, or nothing: Qt's default platform is X11
}

std::optional<std::string> missingDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A null pointer must not reach the string_view, so an unset variable becomes "".
    if (!needsXDisplay(platform ? platform : "")) return std::nullopt;
    const std::string prefix = "Zephyr: there is no display to show the box on: ";
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return prefix + "DISPLAY is not set";
    Display* display = XOpenDisplay(name);
    if (!display) return prefix + "cannot open display \"" + name + "\"";
    XCloseDisplay(display);
    return std::nullopt;
}

}  // namespace zephyr::platform

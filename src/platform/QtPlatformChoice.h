// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which Qt platform the program asks for before Qt starts. On a Wayland
// session the windows go through XWayland (X11): placing, raising and keeping
// windows on top, and the pointer and idle time, work there as on any X server.
// Plain C++: Bluebird compiles it in without the rest of the platform layer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::platform {

// The value for QT_QPA_PLATFORM, or "" to leave the choice to Qt. A platform
// the user chose (QT_QPA_PLATFORM, a -platform argument) is kept; on Wayland
// it is "xcb" when DISPLAY names an X server (XWayland), "wayland" otherwise.
// `env` gives a variable's value, null when it is not set.
std::string chosenQtPlatform(const std::function<const char*(const char*)>& env,
                             const std::vector<std::string_view>& arguments);

// Sets QT_QPA_PLATFORM as chosenQtPlatform says for this process; call it
// before the application object is made.
void chooseQtPlatform(int argc, char** argv);

}  // namespace zephyr::platform

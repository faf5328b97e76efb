// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatformChoice.h"

#include <cstdlib>

namespace zephyr::platform {

namespace {
bool isSet(const char* value) { return value && *value; }
}  // namespace

std::string chosenQtPlatform(const std::function<const char*(const char*)>& env,
                             const std::vector<std::string_view>& arguments) {
    if (isSet(env("QT_QPA_PLATFORM"))) return {};
    // Qt reads "-platform NAME" and "--platform NAME" (not -platformtheme and kin).
    for (const std::string_view argument : arguments)
        if (argument == "-platform" || argument == "--platform") return {};
    const char* session = env("XDG_SESSION_TYPE");
    const bool wayland = isSet(env("WAYLAND_DISPLAY")) || (session && std::string_view(session) == "wayland");
    if (!wayland) return {};
    // Without XWayland Qt would try X11 first and find no server.
    return isSet(env("DISPLAY")) ? "xcb" : "wayland";
}

void chooseQtPlatform(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string platform = chosenQtPlatform([](const char* name) { return std::getenv(name); }, arguments);
    if (!platform.empty()) ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace zephyr::platform

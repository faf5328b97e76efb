// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform the program asks for: the environment and the command line
// in, the value for QT_QPA_PLATFORM out ("" leaves it to Qt).
#include "platform/QtPlatformChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using zephyr::platform::chosenQtPlatform;

// The cases fix an order of decisions. A user's own choice, by a non-empty QT_QPA_PLATFORM or a
// platform option, gives "". Otherwise a Wayland session gives "xcb" if DISPLAY is non-empty and
// "wayland" if not, and any other session gives "". Variables that are set but empty count as
// unset.
TEST(QtPlatformChoice, WaylandSessionsGoThroughXWaylandUnlessTheUserChose) {
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Env env;
        // The views point at string literals, which live as long as the program, so the table can
        // hold them without owning the text.
        std::vector<std::string_view> arguments;
        std::string chosen;
    } cases[] = {
        {"X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, ""},
        {"no session at all", {}, {}, ""},
        {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, "xcb"},
        {"session type alone", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, {}, "xcb"},
        {"empty WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, {}, ""},
        {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, "wayland"},
        {"empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, {}, "wayland"},
        {"user's QT_QPA_PLATFORM",
         {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         {},
         ""},
        {"empty QT_QPA_PLATFORM", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, "xcb"},
        {"-platform", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, {"-platform", "wayland"}, ""},
        {"--platform", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, {"--platform", "offscreen"}, ""},
        {"-platformtheme is another option",
         {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
         {"-platformtheme", "gtk3"},
         "xcb"},
        {"a path argument", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, {"/home/me/platform"}, "xcb"},
    };
    for (const auto& c : cases) {
        // This lookup takes the place of getenv and keeps its contract: nullptr for a missing
        // variable, "" for an empty one. The real environment is therefore never read or changed
        // by the test. The returned pointer belongs to the case's map, which outlives the call.
        const auto env = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(chosenQtPlatform(env, c.arguments), c.chosen) << c.what;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayCheck.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using zephyr::platform::missingDisplay;
using zephyr::platform::needsXDisplay;
using zephyr::test::ScopedEnv;

// Checks whether a start without a usable X display is noticed and explained in one line. The
// first test hands platform strings straight to needsXDisplay; the second sets QT_QPA_PLATFORM and
// DISPLAY through ScopedEnv before calling missingDisplay, which takes no arguments. That second
// test needs a display number without a server, so deadDisplay picks one by looking for X socket
// and lock files in /tmp.
TEST(DisplayCheck, OnlyX11NeedsAnXDisplay) {
    struct Case {
        const char* platform;
        bool needs;
    };
    const Case cases[] = {
        {"", true},  // Qt's default
        {"xcb", true},
        {"xcb:nograb", true},  // options after the name
        {"xcb;xcb", true},
        {";", true},
        {"offscreen", false},
        {"wayland", false},
        {"wayland;xcb", false},  // Qt tries Wayland first
        {"vnc:size=800x600", false},
        {"minimal", false},
    };
    for (const auto& c : cases) EXPECT_EQ(needsXDisplay(c.platform), c.needs) << '"' << c.platform << '"';
}

// A display number no X server of this machine uses.
static std::string deadDisplay() {
    // Counts down from 999 because X servers normally take low numbers. A lock file alone also
    // rules a number out: with .X999-lock present, the next try is 998.
    for (int n = 999;; --n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

TEST(DisplayCheck, SaysWhyThereIsNoScreen) {
    const std::string dead = deadDisplay();
    struct Case {
        std::optional<std::string> platform, display;
        const char* reason;  // "" when the program may go on
    };
    // An empty DISPLAY must count as unset, and offscreen must pass whatever DISPLAY holds.
    const Case cases[] = {
        {{}, {}, "DISPLAY is not set"},
        {"xcb", "", "DISPLAY is not set"},
        {{}, dead, "cannot open display \""},
        {"xcb", dead, "cannot open display \""},
        {"offscreen", {}, ""},
        {"offscreen", dead, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform.value_or("(unset)") + " " + c.display.value_or("(unset)"));
        const ScopedEnv platform("QT_QPA_PLATFORM", c.platform);
        const ScopedEnv display("DISPLAY", c.display);
        const auto problem = missingDisplay();
        if (!*c.reason) {
            EXPECT_FALSE(problem) << *problem;
            continue;
        }
        ASSERT_TRUE(problem);
        // rfind with start 0 can match only at the beginning, so 0 means the message starts with
        // this text.
        EXPECT_EQ(problem->rfind("Zephyr: there is no display to show the box on: ", 0), 0u) << *problem;
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
        EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
}

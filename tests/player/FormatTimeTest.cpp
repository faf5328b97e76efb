// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/FormatTime.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using zephyr::player::formatMinutesSeconds;

namespace {

TEST(FormatMinutesSeconds, SaneTextForEveryTimeTheEngineMayReport) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        const char* expected;
    } cases[] = {
        {0, "00:00"},
        {0.999, "00:00"},
        {59.999, "00:59"},
        {60, "01:00"},
        {3599.999, "59:59"},
        {3600, "60:00"},
        {3683.5, "61:23"},  // minutes keep counting past the hour
        {599999.9, "9999:59"},
        // What no media lasts: a broken or crafted file. Held at the largest time shown.
        {600000, "9999:59"},
        {1e300, "9999:59"},
        {inf, "9999:59"},
        {static_cast<double>(LONG_MAX), "9999:59"},
        {std::nextafter(static_cast<double>(LONG_MAX), 0.0), "9999:59"},
        {-1, "00:00"},
        {-1e300, "00:00"},
        {-inf, "00:00"},
        {static_cast<double>(LONG_MIN), "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {std::numeric_limits<double>::denorm_min(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatMinutesSeconds(c.seconds), c.expected) << c.seconds;
}

}  // namespace

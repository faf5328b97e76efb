// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/FormatTime.h"

#include <cmath>
#include <cstdio>

namespace zephyr::player {

namespace {
// 9999:59, near a week: longer than any real media. A broken or crafted file
// may report any time at all (1e300, infinity); it shows as this instead.
constexpr double kLongestShown = 9999.0 * 60 + 59;
}  // namespace

std::string formatMinutesSeconds(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also catches NaN
    // Clamped before the conversion: a double out of the integer's range is undefined.
    const long total = static_cast<long>(std::floor(std::fmin(seconds, kLongestShown)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

}  // namespace zephyr::player

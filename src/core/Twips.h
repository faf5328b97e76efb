// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places and sizes are kept in twips (1/1440 inch); the screen works in logical
// pixels at 15 twips each.
#include <cmath>

namespace zephyr {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves away from zero, so a stored negative place mirrors a positive one.
inline int twipsToPixels(long long twips) {
    return static_cast<int>(std::llround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline constexpr long long pixelsToTwips(int pixels) { return static_cast<long long>(pixels) * kTwipsPerPixel; }

}  // namespace zephyr

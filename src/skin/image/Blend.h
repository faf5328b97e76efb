// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Laying an overlay with alpha over a picture.
#include "skin/image/Image.h"

namespace zephyr::skin {

// Source-over: `overlay` at its own size with its top-left at (x, y) of
// `base`, clipped to `base` (some or all of it may lie outside).
// Each channel is rounded to the nearest value. Where the base is opaque it
// stays opaque and a colour is (overlay * a + base * (255 - a)) / 255; over
// a partly transparent base the general source-over rule applies.
void blendOver(Image& base, const Image& overlay, int x, int y);

}  // namespace zephyr::skin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG pictures (the skins' shared overlays with alpha).
#include "skin/image/Image.h"

#include <optional>
#include <string_view>

namespace zephyr::skin {

// Decodes a whole PNG file of any colour type, bit depth and interlacing.
// Alpha comes from an alpha channel or a tRNS chunk; otherwise opaque. 16-bit
// samples round to 8 bits; a gAMA or colour profile other than sRGB is
// corrected to sRGB. Missing image (nullopt), quietly: anything libpng rejects
// (bad signature, bad CRC in a critical chunk, cut data), pictures over the
// limits in Image.h, and compressed data too short for the picture it declares
// (no memory is taken for it).
std::optional<Image> decodePng(std::string_view bytes);

// The size the file's header chunk declares, read without decoding; none when
// there is no such chunk first or the size is over the limits in Image.h.
std::optional<ImageSize> pngSize(std::string_view bytes);

}  // namespace zephyr::skin

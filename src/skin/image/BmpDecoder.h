// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows bitmaps, as skin folders hold them.
#include "skin/image/Image.h"

#include <optional>
#include <string_view>

namespace zephyr::skin {

// Decodes a whole .bmp file. Reads the info header (40 bytes) and its later
// forms (52, 56, 108, 124) and the old OS/2 core header (12); 1, 4 and 8 bits
// with a palette, 16 (5-5-5, or masks), 24 and 32 bits, bottom-up and top-down
// rows, RLE8 and RLE4.
//
// Pixels come out opaque unless the file has an alpha mask (bitfield files, or
// the mask field of the 56-byte and later headers): then that mask gives alpha,
// except when it is zero in every pixel, which is a writer that left it unset.
// Palette indices past the palette's end, and pixels RLE data skips, read as
// opaque black.
//
// Missing image (nullopt): a wrong signature, an unknown header or compression,
// a bit count that does not go with it, a mask that is not one run of bits,
// more palette entries than the bit count allows, width or height 0 or
// negative width, a picture over the limits in Image.h, pixel data starting
// inside the headers or past the end, and rows cut short (only the last row's
// padding may be missing). RLE data shorter than two bytes for every 255
// pixels cannot hold the picture it declares and is refused before anything
// is allocated; it must then reach the last row, ending there with the
// end-of-bitmap mark or after its end of line. Running out before that, or an
// end-of-bitmap mark on an earlier row, is a cut file.
std::optional<Image> decodeBmp(std::string_view bytes);

// The size a file's header declares, read without touching the pixels; none
// when decodeBmp would refuse the header itself.
std::optional<ImageSize> bmpSize(std::string_view bytes);

}  // namespace zephyr::skin

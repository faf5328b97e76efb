// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows bitmaps, as skin folders hold them, read with Qt's BMP reader (Qt
// Gui, no widgets: this file is built into zephyr_skin_files, not the core).
#include "skin/PictureBudget.h"
#include "skin/image/Image.h"

#include <optional>
#include <string_view>

namespace zephyr::skin {

// Reads a whole .bmp file: every depth, palette, bit-field and RLE form Qt
// reads (info headers of 40, 108 and 124 bytes and the old 12-byte one),
// bottom-up and top-down rows.
//
// The size the header declares is paid for from `budget` before any pixel
// memory is taken (and stays spent when the file then does not read), and the
// reader may allocate no more than that size. Before reading, a file must also
// hold the data its header promises: every row but the last row's padding, or
// for RLE data two bytes for every 255 pixels, so a few bytes claiming a large
// picture get no memory.
//
// Pixels come out opaque unless the file has alpha; alpha that is zero in
// every pixel is a writer that left it unset, and reads as opaque too. Palette
// indices past the palette's end, and pixels RLE data skips or never reaches,
// read as opaque black.
// Missing image (nullopt): anything that is not a bitmap Qt reads, a picture
// the budget cannot pay for, or data shorter than its header promises.
std::optional<Image> readBmp(std::string_view bytes, PictureBudget& budget);

}  // namespace zephyr::skin

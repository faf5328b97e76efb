// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmaps: any bytes either decode within the size limits or give no
// picture; a picture's memory grows with its file (a run of RLE data gives at
// most 255 pixels for two bytes); bytes after a decoded file change nothing.
#include "FuzzCheck.h"
#include "skin/image/BmpDecoder.h"

#include <cstdint>
#include <string>

using namespace zephyr::skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto image = decodeBmp(file);
    if (!image) return 0;
    FUZZ_CHECK(imageSizeAllowed(image->width, image->height));
    FUZZ_CHECK(image->pixels.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    FUZZ_CHECK(image->pixels.size() <= 128 * size);
    // Only the last row's padding may be missing, and what follows the data is not read.
    const auto longer = decodeBmp(std::string(file) + "\x01\x00\x00\x01");
    FUZZ_CHECK(longer && longer->width == image->width && longer->pixels == image->pixels);
    return 0;
}

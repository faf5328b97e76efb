// SPDX-License-Identifier: GPL-3.0-or-later
// PNG overlays: any bytes decode within the size limits or give no picture,
// and a decoded one blends over a small picture at any place without touching
// what lies outside it. Input: two bytes giving the place (signed), then the
// file; the seeds in corpus/ carry those two bytes too.
#include "FuzzCheck.h"
#include "skin/image/Blend.h"
#include "skin/image/PngDecoder.h"

#include <cstdint>
#include <string>

using namespace zephyr::skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int x = static_cast<std::int8_t>(data[0]);
    const int y = static_cast<std::int8_t>(data[1]);
    const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto image = decodePng(file);
    if (!image) return 0;
    FUZZ_CHECK(imageSizeAllowed(image->width, image->height));
    FUZZ_CHECK(image->pixels.size() ==
               static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    // Bytes after the file never change its pixels (without an end chunk they
    // may make it a cut file).
    const auto longer = decodePng(std::string(file) + "\x01\x00\x00\x01");
    FUZZ_CHECK(!longer || longer->pixels == image->pixels);

    Image base{16, 12, {}};
    for (std::uint32_t i = 0; i < 16 * 12; ++i) base.pixels.push_back(0xFF000000 | i * 0x010203);
    const Image before = base;
    blendOver(base, *image, x, y);
    FUZZ_CHECK(base.pixels.size() == before.pixels.size());
    for (int by = 0; by < base.height; ++by)
        for (int bx = 0; bx < base.width; ++bx) {
            const bool covered = bx >= x && bx - x < image->width && by >= y && by - y < image->height;
            if (!covered) {
                FUZZ_CHECK(base.at(bx, by) == before.at(bx, by));
                continue;
            }
            const std::uint32_t top = image->at(bx - x, by - y);
            // The base is opaque: it stays so, and an opaque overlay pixel replaces it.
            FUZZ_CHECK(base.at(bx, by) >> 24 == 0xFF);
            if (top >> 24 == 0xFF) FUZZ_CHECK(base.at(bx, by) == top);
        }
    return 0;
}

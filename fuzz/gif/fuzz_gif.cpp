// SPDX-License-Identifier: GPL-3.0-or-later
// GIF pictures: any bytes give either nothing or frames within the bounds,
// every frame a whole picture with a delay the window can wait on, and the
// same bytes always the same frames.
#include "FuzzCheck.h"
#include "news/GifDecoder.h"

#include <cstdint>
#include <string_view>

using namespace zephyr::news;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto gif = decodeGif(bytes);
    if (!gif) return 0;
    FUZZ_CHECK(gif->width >= 1 && gif->width <= kGifMaxSide);
    FUZZ_CHECK(gif->height >= 1 && gif->height <= kGifMaxSide);
    FUZZ_CHECK(!gif->frames.empty() && gif->frames.size() <= static_cast<std::size_t>(kGifMaxFrames));
    const std::size_t area = static_cast<std::size_t>(gif->width) * static_cast<std::size_t>(gif->height);
    FUZZ_CHECK(area * gif->frames.size() <= kGifMaxTotalPixels);
    for (const GifFrame& frame : gif->frames) {
        FUZZ_CHECK(frame.pixels.size() == area);
        FUZZ_CHECK(frame.delayMs >= 20 && frame.delayMs <= 655350);
        // A pixel is either untouched or an opaque palette colour.
        for (const std::uint32_t p : frame.pixels) FUZZ_CHECK(p == 0 || p >> 24 == 0xFF);
    }
    const auto again = decodeGif(bytes);
    FUZZ_CHECK(again && again->frames.size() == gif->frames.size() &&
               again->frames.back().pixels == gif->frames.back().pixels);
    return 0;
}

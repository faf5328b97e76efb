// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decoded picture in memory: what the skin decoders give and the blender takes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zephyr::skin {

// Row-major, top row first; each pixel 0xAARRGGBB, not premultiplied.
// pixels.size() == width * height.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// A picture's width and height as its file declares them, read before any pixel.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// The largest picture a decoder accepts: no skin needs more, and a file that
// claims more never gets its memory (256 MiB of pixels at most).
inline constexpr long long kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

constexpr bool imageSizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace zephyr::skin

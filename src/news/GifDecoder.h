// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Animated GIF pictures decoded into whole frames, each as it shows on the
// screen after the frames before it (disposal, transparency and delays applied).
// Plain C++ over giflib, so it can be tested and fuzzed without Qt.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zephyr::news {

struct GifFrame {
    // Width x height pixels, row by row, 0xAARRGGBB (not premultiplied);
    // 0 where no frame has drawn yet.
    std::vector<std::uint32_t> pixels;
    int delayMs = 0;
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    std::vector<GifFrame> frames;
};

// Bounds checked before anything is allocated, so a small file cannot ask for
// gigabytes: the picture's and every frame's sides, the frame count, and the
// pixels of all frames together.
inline constexpr int kGifMaxSide = 4096;
inline constexpr int kGifMaxFrames = 500;
inline constexpr std::uint64_t kGifMaxTotalPixels = std::uint64_t{1} << 25;

// A frame shows at least this long: browsers treat 0 and 1 hundredths of a
// second as "as fast as you can", which most files mean as the usual 100 ms.
inline constexpr int kGifShortDelayMs = 100;

// The frames of a GIF file, or nullopt for anything that is not a whole,
// readable GIF within the bounds above.
std::optional<GifAnimation> decodeGif(std::string_view bytes);

}  // namespace zephyr::news

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GIF files for the decoder's tests, written with giflib's encoder so every
// frame, palette and graphic control block is exactly as a test asks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zephyr::news::testing {

struct Rgb {
    std::uint8_t r, g, b;
};

struct TestFrame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<std::uint8_t> indices;  // width x height, row by row
    int disposal = 1;                   // 0 none given, 1 leave, 2 background, 3 previous
    int delayCs = 10;
    int transparent = -1;
    bool interlaced = false;
    std::vector<Rgb> palette;  // local palette; empty: the global one
    bool controlBlock = true;
};

// A frame of the global palette at (left, top).
inline TestFrame frameAt(int left, int top, int width, int height, std::vector<std::uint8_t> indices, int disposal = 1,
                         int delayCs = 10, int transparent = -1) {
    TestFrame f;
    f.left = left, f.top = top, f.width = width, f.height = height;
    f.indices = std::move(indices);
    f.disposal = disposal, f.delayCs = delayCs, f.transparent = transparent;
    return f;
}

// palette empty: no global palette. Sizes of palettes are rounded up to a power of two.
std::string writeGif(int width, int height, const std::vector<Rgb>& palette, const std::vector<TestFrame>& frames);

}  // namespace zephyr::news::testing

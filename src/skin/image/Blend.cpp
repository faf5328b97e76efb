// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/Blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zephyr::skin {
namespace {

// round(v / 255) for v in [0, 255 * 255]; exact, and 255 being odd there is no tie.
constexpr std::uint32_t div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const std::uint32_t da = dst >> 24;
    if (da == 255) {
        std::uint32_t out = 0xFF000000;
        for (const int shift : {16, 8, 0})
            out |= div255(channel(src, shift) * sa + channel(dst, shift) * (255 - sa)) << shift;
        return out;
    }
    // General case, everything scaled by 255: alpha = sa + da * (1 - sa),
    // colour = (sc * sa + dc * da * (1 - sa)) / alpha.
    const std::uint32_t alpha255 = sa * 255 + da * (255 - sa);
    std::uint32_t out = div255(alpha255) << 24;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t weighted = channel(src, shift) * sa * 255 + channel(dst, shift) * da * (255 - sa);
        out |= ((weighted + alpha255 / 2) / alpha255) << shift;
    }
    return out;
}

}  // namespace

void blendOver(Image& base, const Image& overlay, int x, int y) {
    // Wide arithmetic: an overlay far off to a side must not wrap around.
    const long long left = std::max<long long>(0, x);
    const long long top = std::max<long long>(0, y);
    const long long right = std::min<long long>(base.width, static_cast<long long>(x) + overlay.width);
    const long long bottom = std::min<long long>(base.height, static_cast<long long>(y) + overlay.height);
    for (long long row = top; row < bottom; ++row) {
        std::uint32_t* dst = base.pixels.data() + static_cast<std::size_t>(row * base.width + left);
        const std::uint32_t* src =
            overlay.pixels.data() + static_cast<std::size_t>((row - y) * overlay.width + (left - x));
        for (long long i = 0; i < right - left; ++i) dst[i] = over(src[i], dst[i]);
    }
}

}  // namespace zephyr::skin

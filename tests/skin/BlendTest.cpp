// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/Blend.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace zephyr::skin;

namespace {

// Pixel i gets the value first + i, row by row: at width 5, starting from 0xFF000100, pixel (2,1)
// is 0xFF000107. Keep the pictures small enough that the count does not carry into the colour's
// higher channels or the alpha.
Image filled(int width, int height, std::uint32_t first) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.pixels.push_back(first + static_cast<std::uint32_t>(i));
    return image;
}

TEST(Blend, OverlayIsClippedToTheBaseOnEverySide) {
    // Opaque pixels numbered apart, so a misplaced or wrapped pixel shows.
    const Image base = filled(5, 4, 0xFF000100);
    // An opaque overlay replaces what it covers, so the expected pixel is a plain copy and no
    // blending arithmetic enters this test.
    const Image overlay = filled(3, 2, 0xFFAA0000);
    // The places go from inside, through overhanging each side, to just outside: at x = -3 the 3
    // wide overlay ends where the base begins, and at x = 5 it starts where the base ends. With
    // INT_MAX, adding the overlay's width to the position would overflow an int.
    const struct {
        int x, y;
    } places[] = {{1, 1},       {0, 0},       {-1, 1},      {-2, -1},     {3, 1},       {4, 3},
                  {1, -1},      {1, 3},       {-3, 0},      {5, 0},       {0, -2},      {0, 4},
                  {-100, -100}, {INT_MAX, 0}, {INT_MIN, 0}, {0, INT_MAX}, {0, INT_MIN}, {INT_MAX, INT_MAX}};
    for (const auto& p : places) {
        Image got = base;
        blendOver(got, overlay, p.x, p.y);
        ASSERT_EQ(got.pixels.size(), base.pixels.size());
        for (int y = 0; y < base.height; ++y)
            for (int x = 0; x < base.width; ++x) {
                // The subtraction is done in long long because 0 - INT_MIN is 2147483648, which
                // does not fit in an int.
                const long long ox = static_cast<long long>(x) - p.x, oy = static_cast<long long>(y) - p.y;
                const bool covered = ox >= 0 && ox < overlay.width && oy >= 0 && oy < overlay.height;
                const std::uint32_t want =
                    covered ? overlay.at(static_cast<int>(ox), static_cast<int>(oy)) : base.at(x, y);
                ASSERT_EQ(got.at(x, y), want) << "overlay at " << p.x << "," << p.y << ", pixel " << x << "," << y;
            }
    }
}

TEST(Blend, ChannelsRoundToNearest) {
    // In the third case red is 255 * 64 / 255 = 64, or 0x40, and blue keeps 255 * 191 / 255 = 191,
    // or 0xBF. An overlay with alpha 0 leaves the base as it is, its zero alpha included.
    const struct {
        std::uint32_t overlay, base, want;
    } cases[] = {
        {0x80FFFFFF, 0xFF000000, 0xFF808080},  // 255 * 128 / 255 is exactly 128
        {0x7FFFFFFF, 0xFF000000, 0xFF7F7F7F}, {0x40FF0000, 0xFF0000FF, 0xFF4000BF},
        {0x01FFFFFF, 0xFF000000, 0xFF010101},  // 1.0: kept, not truncated to 0
        {0xFE000000, 0xFFFFFFFF, 0xFF010101},  // 1.0 again from the base side
        {0x00123456, 0xFF654321, 0xFF654321}, {0xFF123456, 0x00654321, 0xFF123456},
        {0x80FF0000, 0x00000000, 0x80FF0000},  // over nothing the overlay is all there is
        {0x80FF0000, 0x800000FF, 0xC0AA0055},  // both half: alpha 191.75, red 170.2, blue 84.8
        {0x00000000, 0x00000000, 0x00000000},
    };
    for (const auto& c : cases) {
        Image base{1, 1, {c.base}};
        blendOver(base, Image{1, 1, {c.overlay}}, 0, 0);
        EXPECT_EQ(base.pixels[0], c.want) << std::hex << c.overlay << " over " << c.base;
    }
}

// Every overlay alpha and colour over every base colour, against the exact rule.
TEST(Blend, OverAnOpaqueBaseMatchesTheExactRuleEverywhere) {
    Image base{256, 1, {}};
    // Green runs against red and blue, so a decoder of channels that mixes green with either of
    // them gives a wrong value.
    for (std::uint32_t d = 0; d < 256; ++d) base.pixels.push_back(0xFF000000 | d << 16 | (255 - d) << 8 | d);
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t s = 0; s < 256; ++s) {
            Image got = base;
            blendOver(got, Image{1, 1, {a << 24 | s << 16 | s << 8 | s}}, 0, 0);
            Image row = base;
            // The overlay is as wide as the base and has one colour, so one call covers all 256
            // base values for this alpha and colour.
            Image overlay{256, 1, std::vector<std::uint32_t>(256, a << 24 | s << 16 | s << 8 | s)};
            blendOver(row, overlay, 0, 0);
            for (std::uint32_t d = 0; d < 256; ++d) {
                // The 255.0 keeps the division from being cut to a whole number. No result lies
                // halfway between two integers, because the whole-number sum is divided by the odd
                // number 255, so the rounding direction for ties does not matter here.
                const auto exact = [&](std::uint32_t b) {
                    return static_cast<std::uint32_t>(std::lround((s * a + b * (255.0 - a)) / 255.0));
                };
                const std::uint32_t want = 0xFF000000 | exact(d) << 16 | exact(255 - d) << 8 | exact(d);
                ASSERT_EQ(row.pixels[d], want) << "alpha " << a << ", overlay " << s << ", base " << d;
            }
        }
}

// Over a partly transparent base: alpha = a + b(1 - a), colour weighted by each one's share.
TEST(Blend, OverATransparentBaseMatchesTheExactRule) {
    // The steps 5 and 3 both divide 255, so fully transparent and fully opaque are included on
    // both sides.
    for (std::uint32_t sa = 0; sa < 256; sa += 5)
        for (std::uint32_t da = 0; da < 256; da += 3)
            for (const std::uint32_t sc : {0u, 1u, 77u, 200u, 255u})
                for (const std::uint32_t dc : {0u, 128u, 254u}) {
                    Image base{1, 1, {da << 24 | dc << 16 | dc << 8 | dc}};
                    blendOver(base, Image{1, 1, {sa << 24 | sc << 16 | sc << 8 | sc}}, 0, 0);
                    // Overlay alpha 100 over base alpha 51 gives 100 + 51 * 155 / 255 = 131. For
                    // colours 200 over 0 the weights below are 25500 and 7905, so the colour is
                    // 200 * 25500 / 33405 = 152.7, rounded to 153.
                    const double alpha = sa + da * (255.0 - sa) / 255.0;
                    std::uint32_t want = 0;
                    // A fully transparent overlay must leave the base bits alone, even the colour
                    // of a base with alpha 0. Taking this case apart also keeps the formula below
                    // from dividing by zero when both alphas are 0.
                    if (sa == 0) {
                        want = da << 24 | dc << 16 | dc << 8 | dc;
                    } else {
                        // Whole numbers on both sides, so a tie stays a tie (and rounds up).
                        const auto c = static_cast<std::uint32_t>(
                            std::lround((sc * sa * 255.0 + dc * da * (255.0 - sa)) / (sa * 255.0 + da * (255.0 - sa))));
                        want = static_cast<std::uint32_t>(std::lround(alpha)) << 24 | c << 16 | c << 8 | c;
                    }
                    ASSERT_EQ(base.pixels[0], want) << sa << " " << sc << " over " << da << " " << dc;
                }
}

}  // namespace

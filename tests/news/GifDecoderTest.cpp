// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/GifDecoder.h"
#include "news/GifWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace zephyr::news;
using zephyr::news::testing::frameAt;
using zephyr::news::testing::Rgb;
using zephyr::news::testing::TestFrame;
using zephyr::news::testing::writeGif;

namespace {

// Pixels are packed as alpha, red, green, blue from the top byte down; 0 is transparent.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
// Frames name colours by their place here: 0 black, 1 red, 2 green, 3 blue.
const std::vector<Rgb> kPalette{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

std::vector<std::uint32_t> filled(std::size_t n, std::uint32_t c) { return std::vector<std::uint32_t>(n, c); }

// Four frames on a 4 x 2 picture, each on what the one before left.
TEST(GifDecoder, ComposesFramesWithDisposalTransparencyPalettesAndDelays) {
    std::vector<TestFrame> frames(4);
    frames[0] = frameAt(0, 0, 4, 2, std::vector<std::uint8_t>(8, 1), 1, 5);  // all red, stays
    // The numbers after the pixels are the disposal, the delay in hundredths of a second and the
    // transparent index. Disposal 3 puts back what was there before the frame.
    frames[1] = frameAt(1, 0, 2, 1, {2, 0}, 3, 0, 0);  // green + a transparent pixel; undone after
    // At (3,1) on a picture 4 wide this is pixel 1 x 4 + 3 = 7.
    frames[2] = frameAt(3, 1, 1, 1, {3}, 2, 1);        // blue, cleared after
    // Index 1 would be red in the shared palette; white proves that the frame's own is used.
    frames[3] = frameAt(0, 0, 1, 1, {1}, 1, 20);       // white from its own palette
    frames[3].palette = {{0, 0, 0}, {255, 255, 255}};
    const auto gif = decodeGif(writeGif(4, 2, kPalette, frames));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 4);
    EXPECT_EQ(gif->height, 2);
    ASSERT_EQ(gif->frames.size(), 4u);

    EXPECT_EQ(gif->frames[0].pixels, filled(8, kRed));
    auto second = filled(8, kRed);
    second[1] = kGreen;  // (2,0) was transparent: the red under it stays
    EXPECT_EQ(gif->frames[1].pixels, second);
    auto third = filled(8, kRed);  // the green frame was undone
    third[7] = kBlue;
    EXPECT_EQ(gif->frames[2].pixels, third);
    auto fourth = filled(8, kRed);
    fourth[0] = kWhite;
    fourth[7] = 0;  // cleared to the background: transparent
    EXPECT_EQ(gif->frames[3].pixels, fourth);

    // 5 cs as it is; 0 and 1 cs show for 100 ms.
    std::vector<int> delays;
    for (const auto& f : gif->frames) delays.push_back(f.delayMs);
    EXPECT_EQ(delays, (std::vector<int>{50, 100, 100, 200}));
}

TEST(GifDecoder, FrameWithoutControlBlockStaysAndShowsAtTheShortDelay) {
    TestFrame first = frameAt(0, 0, 2, 1, {1, 1});
    // Nothing tells the decoder what to do after this frame, so it has to stay: the second frame's
    // picture still shows its red pixel.
    first.controlBlock = false;
    TestFrame second = frameAt(1, 0, 1, 1, {3});
    const auto gif = decodeGif(writeGif(2, 1, kPalette, {first, second}));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_EQ(gif->frames[0].delayMs, kGifShortDelayMs);
    EXPECT_EQ(gif->frames[1].pixels, (std::vector<std::uint32_t>{kRed, kBlue}));
}

TEST(GifDecoder, InterlacedRowsComeOutInOrder) {
    std::vector<Rgb> ramp;
    for (int i = 0; i < 16; ++i) ramp.push_back({static_cast<std::uint8_t>(i * 16), 0, 0});
    TestFrame f = frameAt(0, 0, 1, 16, {});
    f.interlaced = true;
    // The rows are given from top to bottom; writeGif() puts them into interlace order, 0, 8, 4,
    // 12 and so on, and the decoder has to undo it. Index y has red y x 16, so row 3 must give
    // 0xFF300000.
    for (int y = 0; y < 16; ++y) f.indices.push_back(static_cast<std::uint8_t>(y));
    const auto gif = decodeGif(writeGif(1, 16, ramp, {f}));
    ASSERT_TRUE(gif);
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(gif->frames[0].pixels[static_cast<std::size_t>(y)], 0xFF000000u | (y * 16u) << 16) << y;
}

TEST(GifDecoder, FramePastThePictureIsCutAtItsEdges) {
    // Only the frame's first pixel falls inside, at (1,1) of the 2 x 2 picture; the picture's
    // other pixels were never drawn and stay 0.
    TestFrame f = frameAt(1, 1, 3, 3, std::vector<std::uint8_t>(9, 2));
    const auto gif = decodeGif(writeGif(2, 2, kPalette, {f}));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames[0].pixels, (std::vector<std::uint32_t>{0, 0, 0, kGreen}));
}

// A 2 x 1 GIF made by hand, as the encoder cannot write it: LZW codes of 3
// bits (clear, 1, 3, end) for a palette of two colours or none at all.
std::string handMadeGif(bool palette) {
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    std::string bytes("GIF89a\x02\x00\x01\x00", 10);
    bytes += palette ? std::string("\x80\x00\x00\xff\x00\x00\x00\xff\x00", 9) : std::string("\x00\x00\x00", 3);
    bytes += std::string("\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10);
    bytes += std::string("\x02\x02\xcc\x0a\x00\x3b", 6);
    return bytes;
}

TEST(GifDecoder, IndexPastThePaletteDrawsNothing) {
    // The second pixel has index 3 in a palette of two colours: it stays transparent and the
    // picture is not refused.
    const auto gif = decodeGif(handMadeGif(true));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames[0].pixels, (std::vector<std::uint32_t>{kGreen, 0}));
}

// Checks that the limit itself is allowed; TooManyFrames below goes one over.
TEST(GifDecoder, FramesUpToTheLimitAreKept) {
    const auto gif =
        decodeGif(writeGif(1, 1, kPalette, std::vector<TestFrame>(kGifMaxFrames, frameAt(0, 0, 1, 1, {1}))));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames.size(), static_cast<std::size_t>(kGifMaxFrames));
}

std::string smallGif() { return writeGif(2, 2, kPalette, {frameAt(0, 0, 2, 2, {1, 2, 3, 0})}); }

// The bytes come from a function, so each file is built inside its own test and not while the
// tests are registered. The name becomes part of the test's name, so it has to be unique and free
// of spaces and punctuation.
struct BrokenCase {
    const char* name;
    std::function<std::string()> bytes;
};

class BrokenGif : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGif, GivesNoPicture) { EXPECT_FALSE(decodeGif(GetParam().bytes())); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, BrokenGif,
    ::testing::Values(
        BrokenCase{"Empty", [] { return std::string(); }},
        BrokenCase{"HeaderOnly", [] { return std::string("GIF89a"); }},
        BrokenCase{"NotAGif", [] { return std::string("\x89PNG\r\n\x1a\n0000000000000", 21); }},
        BrokenCase{"CutInTheFrame",
                   [] {
                       const auto g = smallGif();
                       return g.substr(0, g.size() - 6);
                   }},
        BrokenCase{"NoTrailer",
                   [] {
                       const auto g = smallGif();
                       return g.substr(0, g.size() - 1);
                   }},
        BrokenCase{"UnknownBlock",
                   [] {
                       auto g = smallGif();
                       // The unknown byte takes the place of the trailer and a new trailer
                       // follows, so the unknown block is all that is wrong.
                       g.back() = '\x42';
                       return g + ";";
                   }},
        BrokenCase{"NoFrames", [] { return writeGif(2, 2, kPalette, {}); }},
        BrokenCase{"NoPaletteAnywhere", [] { return handMadeGif(false); }},
        BrokenCase{"PictureTooWide", [] { return writeGif(kGifMaxSide + 1, 1, kPalette, {frameAt(0, 0, 1, 1, {1})}); }},
        BrokenCase{"FrameTooTall",
                   [] {
                       // The picture is 1 x 1 and only the frame is too tall, so checking the
                       // picture's sides alone would let it through.
                       return writeGif(
                           1, 1, kPalette,
                           {frameAt(0, 0, 1, kGifMaxSide + 1, std::vector<std::uint8_t>(kGifMaxSide + 1, 1))});
                   }},
        BrokenCase{"TooManyFrames",
                   [] {
                       return writeGif(1, 1, kPalette,
                                       std::vector<TestFrame>(kGifMaxFrames + 1, frameAt(0, 0, 1, 1, {1})));
                   }},
        // Three tiny frames on the largest picture would make 48 M pixels of frames.
        BrokenCase{"TooManyPixelsInAll",
                   [] {
                       // Each decoded frame holds the whole picture, so tiny frames count in full.
                       // The sides are at the limit and not past it, and four frames were decoded
                       // above, so only the total is left to refuse this.
                       return writeGif(kGifMaxSide, kGifMaxSide, kPalette,
                                       std::vector<TestFrame>(3, frameAt(0, 0, 1, 1, {1})));
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GifDecoder, ShippedLoadingAnimationPlays) {
    // Binary mode keeps the bytes as they are. If the file cannot be opened, bytes stays empty, no
    // picture comes out and ASSERT_TRUE stops the test.
    std::ifstream file(ZEPHYR_SOURCE_DIR "/resources/news/loading.gif", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto gif = decodeGif(bytes);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 140);
    EXPECT_EQ(gif->height, 9);
    EXPECT_GT(gif->frames.size(), 1u);
    EXPECT_NE(gif->frames[0].pixels, gif->frames[1].pixels);
}

}  // namespace

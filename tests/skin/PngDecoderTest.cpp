// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/PngDecoder.h"

#include "ImageFiles.h"
#include "LargestAllocation.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace zephyr::skin;
using zephyr::test::PngDescription;
using zephyr::test::pngFile;

namespace {

// Encodes small pictures with pngFile, decodes them with decodePng and compares the result with
// pixels written as 0xAARRGGBB, top row first. The first tests cover the colour types, bit depths
// and interlacing. The last one damages a valid file byte by byte, or gives it a false size
// through withSize and withChunkCrc, and expects no image, no output and no large allocation.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out += static_cast<char>(v);
    return out;
}

// A failed decode becomes an empty list, so a table case reports a mismatch instead of reading an
// empty optional.
std::vector<std::uint32_t> pixelsOf(const std::optional<Image>& image) {
    return image ? image->pixels : std::vector<std::uint32_t>{};
}

struct PngCase {
    const char* name;
    PngDescription file;
    std::vector<std::uint32_t> want;  // top row first
};

TEST(PngDecoder, EveryColourTypeComesOutAsArgbWithItsAlpha) {
    const std::vector<png_color> palette = {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}, {0x12, 0x34, 0x56}};
    // The byte 00011011 holds the 2-bit indexes 0, 1, 2 and 3; only the first two have an alpha,
    // so the others come out opaque. At 16 bits, 0x12FF rounds up to 0x13 and 0x807F to 0x80,
    // where dropping the low byte would give 0x12 and 0x80. In the last case 0x1234 and 0x1235
    // both become 0x12, so the transparent level has to be compared before the samples are
    // reduced. Transparent pixels keep their colour.
    const std::vector<PngCase> cases = {
        {"RGBA",
         PngDescription().width(3).height(1).rows(
             {bytes({0xFF, 0, 0, 0xFF, 0x12, 0x34, 0x56, 0x80, 0xAB, 0xCD, 0xEF, 0})}),
         {0xFFFF0000, 0x80123456, 0x00ABCDEF}},
        {"RGB with a transparent colour",
         PngDescription()
             .width(2)
             .height(1)
             .colorType(PNG_COLOR_TYPE_RGB)
             .transparent(png_color_16{0, 0x10, 0x20, 0x30, 0})
             .rows({bytes({0x10, 0x20, 0x30, 0x10, 0x20, 0x31})}),
         {0x00102030, 0xFF102031}},
        {"RGB without alpha is opaque",
         PngDescription().width(2).height(1).colorType(PNG_COLOR_TYPE_RGB).rows({bytes({1, 2, 3, 4, 5, 6})}),
         {0xFF010203, 0xFF040506}},
        {"2-bit palette, tRNS shorter than the palette",
         PngDescription()
             .width(4)
             .height(1)
             .colorType(PNG_COLOR_TYPE_PALETTE)
             .bitDepth(2)
             .palette(palette)
             .paletteAlpha({0x00, 0x80})
             .rows({bytes({0b00011011})}),
         {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0xFF123456}},
        {"gray with alpha",
         PngDescription()
             .width(2)
             .height(1)
             .colorType(PNG_COLOR_TYPE_GRAY_ALPHA)
             .rows({bytes({0x40, 0xC0, 0xFF, 0x00})}),
         {0xC0404040, 0x00FFFFFF}},
        {"1-bit gray",
         PngDescription()
             .width(9)
             .height(1)
             .colorType(PNG_COLOR_TYPE_GRAY)
             .bitDepth(1)
             .rows({bytes({0b10000001, 0b10000000})}),
         {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}},
        {"16-bit RGBA rounds to 8 bits",
         PngDescription().width(1).height(1).bitDepth(16).rows(
             {bytes({0x12, 0xFF, 0x34, 0x00, 0x56, 0x80, 0x80, 0x7F})}),
         {0x80133456}},
        {"16-bit gray with a transparent level",
         PngDescription()
             .width(2)
             .height(1)
             .colorType(PNG_COLOR_TYPE_GRAY)
             .bitDepth(16)
             .transparent(png_color_16{0, 0, 0, 0, 0x1234})
             .rows({bytes({0x12, 0x34, 0x12, 0x35})}),
         {0x00121212, 0xFF121212}},
    };
    for (const auto& c : cases) EXPECT_EQ(pixelsOf(decodePng(pngFile(c.file))), c.want) << c.name;
}

TEST(PngDecoder, InterlacedGivesTheSamePixels) {
    // 9 x 9 reaches every pass of the interlacing.
    auto d = PngDescription().width(9).height(9);
    std::vector<std::uint32_t> want;
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) {
            // Red follows x and green follows y, so no two pixels are equal and a misplaced one
            // shows. At x = y = 8 the values are 224, 224, 64 and 239, all within a byte.
            const int r = x * 28, g = y * 28, b = (x * y) % 256, a = 255 - x - y;
            row += bytes({r, g, b, a});
            want.push_back(static_cast<std::uint32_t>(a << 24 | r << 16 | g << 8 | b));
        }
        d.rows_.push_back(row);
    }
    const auto plain = decodePng(pngFile(d));
    // Only the flag changes between the two files, so both must decode to the same list.
    d.interlaced(true);
    const auto interlaced = decodePng(pngFile(d));
    ASSERT_TRUE(plain && interlaced);
    EXPECT_EQ(plain->width, 9);
    EXPECT_EQ(plain->height, 9);
    EXPECT_EQ(plain->pixels, want);
    EXPECT_EQ(interlaced->pixels, want);
}

// Rewrites a chunk's CRC after its data was changed.
std::string withChunkCrc(std::string file, std::size_t chunkStart, std::size_t dataLength) {
    // The CRC covers the chunk's type and data but not its length field, hence the start 4 bytes
    // in and the 4 bytes added to the length.
    const auto* p = reinterpret_cast<const Bytef*>(file.data() + chunkStart + 4);
    const uLong crc = crc32(0, p, static_cast<uInt>(dataLength + 4));
    // Past the length field, the type and the data; the CRC is stored highest byte first.
    const std::size_t at = chunkStart + 8 + dataLength;
    for (int i = 0; i < 4; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return file;
}

// The IHDR chunk starts at byte 8, after the signature, so its data starts at 16 with the width,
// and the height follows at 20. Its CRC is made to match again, so that a decoder cannot turn the
// file down for a bad CRC before it looks at the size.
std::string withSize(const std::string& file, std::uint32_t width, std::uint32_t height) {
    std::string out = file;
    for (int i = 0; i < 4; ++i) {
        out[16 + static_cast<std::size_t>(i)] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        out[20 + static_cast<std::size_t>(i)] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return withChunkCrc(out, 8, 13);
}

TEST(PngDecoder, BrokenFilesAreMissingPicturesQuietlyAndAllocateLittle) {
    auto d = PngDescription().width(4).height(4);
    for (int y = 0; y < 4; ++y) d.rows_.push_back(std::string(16, static_cast<char>(y * 50)));
    const std::string ok = pngFile(d);
    // The undamaged file must decode, or the failures below would prove nothing.
    ASSERT_TRUE(decodePng(ok));
    // The search finds the chunk's type; the chunk itself starts 4 bytes earlier, with its length.
    const std::size_t idat = ok.find("IDAT") - 4;
    std::string badHeaderCrc = ok;
    // The header's 13 data bytes start at 16, so its CRC starts at 29.
    badHeaderCrc[29] ^= 1;
    std::string badDataCrc = ok;
    // IEND's length field takes the 4 bytes before its name, so the fifth is the last CRC byte of
    // the chunk before it.
    badDataCrc[ok.find("IEND") - 5] ^= 1;
    // The length 0x7F000000 is just under 2 GiB, but the file ends after seven bytes of the
    // chunk's data.
    std::string hugeText = ok.substr(0, idat) + bytes({0x7F, 0, 0, 0}) + "tEXt" + "Comment";
    std::string badSignature = ok;
    badSignature[1] = 'Q';

    // The sizes lie on both sides of the limits: 16385 is one too wide, and 16384 x 16384 has too
    // many pixels. 16384 x 4096 passes both limits and claims 256 MiB at 4 bytes a pixel, so there
    // the short data must make the decode fail before such a buffer is requested.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"signature only", ok.substr(0, 8)},
        {"bad signature", badSignature},
        {"cut inside the header", ok.substr(0, 20)},
        {"cut before the data", ok.substr(0, idat)},
        {"cut inside the data", ok.substr(0, idat + 12)},
        {"a text chunk claiming 2 GiB in a cut file", hugeText},
        {"header CRC wrong", badHeaderCrc},
        {"data CRC wrong", badDataCrc},
        {"60000 x 60000", withSize(ok, 60000, 60000)},
        {"16385 wide", withSize(ok, 16385, 1)},
        {"16384 x 16384, over the pixel count", withSize(ok, 16384, 16384)},
        {"width 0", withSize(ok, 0, 4)},
        {"16384 x 4096, within the limits, with data for 4 x 4", withSize(ok, 16384, 4096)},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that building the files and earlier decodes do not count.
        zephyr::test::resetLargestAllocation();
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        const auto image = decodePng(c.file);
        const std::string printed = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(image) << c.name;
        EXPECT_EQ(printed, "") << c.name;
        // Nothing near a claimed size: at most a row of the widest picture.
        EXPECT_LE(zephyr::test::largestAllocation(), 16384u * 4) << c.name;
    }
}

}  // namespace

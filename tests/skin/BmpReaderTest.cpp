// SPDX-License-Identifier: GPL-3.0-or-later
// Skin bitmaps as a skin folder's files, read through the folder the way a
// window's loading reads them.
#include "skin/SkinFiles.h"

#include "ImageFiles.h"
#include "LargestAllocation.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace zephyr::skin;
using zephyr::test::BmpDescription;
using zephyr::test::bmpFile;
using zephyr::test::packRows;

namespace {

// Eight digits and the closing zero fit in the 16 bytes, so the text is not cut.
std::string hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// Names the first differing pixel, so a failure shows where.
::testing::AssertionResult samePixels(const std::optional<Image>& got, int width,
                                      const std::vector<std::uint32_t>& want) {
    // This has to come first, since the checks below look inside the optional.
    if (!got) return ::testing::AssertionFailure() << "no image";
    // The height follows from the expected pixels, so they must form whole rows. With 13 values at
    // width 3 the division gives 4, and a 3 x 4 picture then fails on its 12 pixels against 13.
    const int height = static_cast<int>(want.size()) / width;
    if (got->width != width || got->height != height || got->pixels.size() != want.size())
        return ::testing::AssertionFailure()
               << "size " << got->width << "x" << got->height << ", want " << width << "x" << height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (got->at(x, y) != want[static_cast<std::size_t>(y * width + x)])
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << hex(got->at(x, y))
                                                     << ", want " << hex(want[static_cast<std::size_t>(y * width + x)]);
    return ::testing::AssertionSuccess();
}

// The sixteen colours all differ, so a wrong palette index shows as a wrong colour. Their top byte
// is zero; opaque() adds the alpha when they are used as expected pixels.
const std::vector<std::uint32_t> kSixteen = {0x102030, 0xA0B0C0, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                             0x010203, 0x808080, 0x400000, 0x004000, 0x000040, 0x123456,
                                             0x654321, 0xFEDCBA, 0x0F0F0F, 0xF0F0F0};

// Bytes as written, zeros included.
template <std::size_t N>
std::string bin(const char (&text)[N]) {
    // N counts the zero that ends the literal, and N - 1 drops it. Building the string from a
    // plain pointer would stop at the first zero byte, which in run-length data is often the first
    // byte of an escape.
    return std::string(text, N - 1);
}

// The file as a skin's "p.bmp", read with a window's budget.
std::optional<Image> readBmp(const std::string& file) {
    // Each call has its own folder, so a picture from an earlier call cannot be read by mistake.
    const zephyr::test::ScratchDir dir;
    // The path has to agree with the folder and the skin name "s" given to FolderSkinFiles on the
    // next line.
    dir.write("Zephyr/skin/s/p.bmp", file);
    return FolderSkinFiles(dir / "Zephyr", "s").picture("p.bmp");
}

// Far below any picture a case's header claims; reading a folder costs a few KiB.
constexpr std::size_t kSmall = 64u << 10;

// The argument's top byte is overwritten with full alpha, whatever it held.
std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000 | rgb; }

// One description serves two files: the test adds the height with either sign and packs the values
// in the matching row order. The values and the expected pixels must have the same count, which is
// the width times the height.
struct DepthCase {
    const char* name;
    BmpDescription file;  // everything but the pixels and the height's sign
    int height;
    std::vector<std::uint32_t> values;  // stored values, top row first
    std::vector<std::uint32_t> want;
};

// The core header has no colour count: its palette has every entry the bits allow.
std::vector<std::uint32_t> fullPalette(std::vector<std::uint32_t> first) {
    // Entries after the given ones are black, up to the 256 that 8 bits can address.
    first.resize(256, 0x000000);
    return first;
}

// In the 32-bit cases the fourth byte counts as alpha when a 108-byte or 124-byte header carries
// an alpha mask, and is ignored otherwise. If that alpha is zero in the whole picture, the picture
// reads as opaque. A single zero among other alphas stays transparent, which the 124-byte header
// case with 0x80FF0000 beside 0x00000000 pins down.
std::vector<DepthCase> depthCases() {
    const auto p = [](int i) { return opaque(kSixteen[static_cast<std::size_t>(i)]); };
    // This is what a palette index past the end gives: with 3 entries, both 3 and 200 come out as
    // opaque black.
    const std::uint32_t black = 0xFF000000;
    // For 5-5-5, 0x4210 holds 16 in each field, and 16 << 3 is 0x80; the largest field, 31, gives
    // 0xF8 and not 0xFF. With 5-6-5 the largest green is 63 << 2, or 0xFC. In the case with masks
    // in another order, red is the lowest byte, so 0x00563412 reads as 0x123456. Width 9 at 1 bit
    // needs a second byte for the last pixel, and width 3 at 4 bits leaves half a byte unused.
    return {
        {"1-bit across a byte",
         BmpDescription().width(9).bitCount(1).palette({0x102030, 0xA0B0C0}),
         2,
         {1, 0, 1, 1, 0, 0, 0, 1, 1, /**/ 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {p(1), p(0), p(1), p(1), p(0), p(0), p(0), p(1), p(1), p(0), p(0), p(0), p(0), p(0), p(0), p(0), p(0), p(1)}},
        {"4-bit odd width",
         BmpDescription().width(3).bitCount(4).palette(kSixteen),
         2,
         {0, 15, 7, 3, 8, 1},
         {p(0), p(15), p(7), p(3), p(8), p(1)}},
        {"8-bit short palette: indices past it are black",
         BmpDescription().width(3).bitCount(8).palette({0x102030, 0xA0B0C0, 0xFF0000}).colorsUsed(3),
         2,
         {0, 1, 2, 2, 200, 3},
         {p(0), p(1), p(2), p(2), black, black}},
        // 5 and 6 bits widen by shifting, as Qt does.
        {"16-bit 5-5-5, top bit unused",
         BmpDescription().width(3).bitCount(16),
         2,
         {0x7C00, 0x03E0, 0x001F, 0x4210, 0x7FFF, 0x8000},
         {opaque(0xF80000), opaque(0x00F800), opaque(0x0000F8), opaque(0x808080), opaque(0xF8F8F8), black}},
        {"16-bit 5-6-5 masks",
         BmpDescription().width(3).bitCount(16).compression(3).masks({0xF800, 0x07E0, 0x001F}),
         2,
         {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0x0000},
         {opaque(0xF80000), opaque(0x00FC00), opaque(0x0000F8), opaque(0x808080), opaque(0xF8FCF8), black}},
        {"24-bit odd width",
         BmpDescription().width(3).bitCount(24),
         2,
         {0x123456, 0xABCDEF, 0x000000, 0xFFFFFF, 0x010203, 0x800000},
         {opaque(0x123456), opaque(0xABCDEF), black, opaque(0xFFFFFF), opaque(0x010203), opaque(0x800000)}},
        {"32-bit plain: the fourth byte is not alpha",
         BmpDescription().width(3).bitCount(32),
         1,
         {0x80123456, 0x00ABCDEF, 0x01000000},
         {opaque(0x123456), opaque(0xABCDEF), black}},
        {"32-bit masks in another order, no alpha",
         BmpDescription().width(2).bitCount(32).compression(3).masks({0x000000FF, 0x0000FF00, 0x00FF0000}),
         1,
         {0x00563412, 0xFF0000FF},
         {opaque(0x123456), opaque(0xFF0000)}},
        {"32-bit alpha mask of a 124-byte header",
         BmpDescription().headerSize(124).width(3).bitCount(32).compression(3).masks(
             {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
         1,
         {0x80FF0000, 0x00000000, 0xFF123456},
         {0x80FF0000, 0x00000000, 0xFF123456}},
        {"32-bit plain with a 108-byte header's alpha mask",
         BmpDescription().headerSize(108).width(2).bitCount(32).masks({0, 0, 0, 0xFF000000}),
         1,
         {0x40123456, 0xFFABCDEF},
         {0x40123456, 0xFFABCDEF}},
        {"alpha zero everywhere reads opaque",
         BmpDescription().headerSize(124).width(2).bitCount(32).compression(3).masks(
             {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
         1,
         {0x00123456, 0x00ABCDEF},
         {opaque(0x123456), opaque(0xABCDEF)}},
        {"core header 1-bit",
         BmpDescription().headerSize(12).width(9).bitCount(1).palette({0x102030, 0xA0B0C0}),
         1,
         {1, 0, 0, 0, 0, 0, 0, 0, 1},
         {p(1), p(0), p(0), p(0), p(0), p(0), p(0), p(0), p(1)}},
        {"core header 8-bit, 3-byte palette",
         BmpDescription().headerSize(12).width(3).bitCount(8).palette(
             fullPalette({0x102030, 0xA0B0C0, 0xFF0000, 0x00FF00})),
         2,
         {3, 2, 1, 0, 0, 3},
         {p(3), p(2), p(1), p(0), p(0), p(3)}},
        {"core header 24-bit",
         BmpDescription().headerSize(12).width(2).bitCount(24),
         2,
         {0x123456, 0, 0xFFFFFF, 0xABCDEF},
         {opaque(0x123456), black, opaque(0xFFFFFF), opaque(0xABCDEF)}},
    };
}

TEST(BmpReader, EachDepthGivesItsPixelsBottomUpAndTopDown) {
    for (const auto& c : depthCases()) {
        for (const bool topDown : {false, true}) {
            if (topDown && c.file.headerSize_ == 12) continue;  // the core header's height has no sign
            // The table's description is copied, so the height and pixels set for one row order do
            // not carry over to the other.
            BmpDescription d = c.file;
            // A negative height marks rows stored from the top. The row order given to packRows
            // has to agree with that sign; the expected pixels stay the same for both files.
            d.height(topDown ? -c.height : c.height).pixels(packRows(c.values, d.width_, d.bitCount_, topDown));
            EXPECT_TRUE(samePixels(readBmp(bmpFile(d)), d.width_, c.want)) << c.name << (topDown ? ", top-down" : "");
        }
    }
}

TEST(BmpReader, MissingPaddingAfterTheLastRowIsAccepted) {
    auto d = BmpDescription().width(1).height(2).bitCount(24);
    // The pixels are assigned to the field directly because their last byte is removed before the
    // file is built.
    d.pixels_ = packRows({0x111111, 0x222222}, 1, 24, false);
    // One 24-bit pixel takes 3 bytes and is padded to 4, so the byte removed is padding and no
    // colour is lost. The last row in the file is the top row of the picture, as rows are stored
    // from the bottom.
    d.pixels_.pop_back();
    EXPECT_TRUE(samePixels(readBmp(bmpFile(d)), 1, {opaque(0x111111), opaque(0x222222)}));
}

// The data runs from the bottom row up while the expected indices start with the top row, so the
// first run in the data shows in the last row of the indices.
struct RleCase {
    const char* name;
    int bitCount;
    int width;
    int height;
    std::string data;
    std::vector<int> want;  // palette indices, -1 where nothing was written
};

// In the first case, 02 01 writes two pixels of index 1, and 00 03 gives three literal indices, 2
// 3 2, with a zero to make the byte count even: the bottom row is 1 1 2 3 2. 00 00 ends the line.
// 00 02 01 01 then moves one right and one up, so the middle row stays unwritten, and 03 03 writes
// three pixels of index 3 from column 1 of the top row. 00 01 ends the bitmap.
TEST(BmpReader, RunLengthDataWithItsEscapes) {
    const int u = -1;
    // In the RLE4 cases, a run takes its two half bytes in turn: 05 12 gives 1 2 1 2 1. Five
    // literal indices fill three bytes, 34 56 70, so a padding byte follows; four fill two bytes
    // and need none. In the case of the cut run, 0A 02 asks for ten pixels in a row of three: the
    // other seven are dropped, and the next row starts clean after the end of line.
    const std::vector<RleCase> cases = {
        {"RLE8: runs, an odd absolute run, end of line, delta, end of bitmap",
         8,
         5,
         3,
         bin("\x02\x01"
             "\x00\x03\x02\x03\x02\x00"
             "\x00\x00"
             "\x00\x02\x01\x01"
             "\x03\x03"
             "\x00\x01"),
         {u, 3, 3, 3, u, /**/ u, u, u, u, u, /**/ 1, 1, 2, 3, 2}},
        {"RLE8: a run past the row's end is cut, not wrapped",
         8,
         3,
         2,
         bin("\x0A\x02"
             "\x00\x00"
             "\x01\x01"
             "\x00\x01"),
         {1, u, u, 2, 2, 2}},
        {"RLE8: the last row done, a missing end mark is no loss",
         8,
         2,
         2,
         bin("\x02\x01"
             "\x00\x00"
             "\x02\x02"
             "\x00\x00"),
         {2, 2, 1, 1}},
        {"RLE8: data stopping before the last row leaves the rest unwritten",
         8,
         4,
         3,
         bin("\x04\x02"
             "\x00\x00"
             "\x02\x01"),
         {u, u, u, u, /**/ 1, 1, u, u, /**/ 2, 2, 2, 2}},
        {"RLE8: the end of the bitmap on an earlier row",
         8,
         2,
         3,
         bin("\x02\x01"
             "\x00\x01"),
         {u, u, /**/ u, u, /**/ 1, 1}},
        {"RLE4: alternating runs, delta on the same row, absolute run with padding",
         4,
         5,
         3,
         bin("\x05\x12"
             "\x00\x00"
             "\x00\x02\x02\x00"
             "\x02\xAB"
             "\x00\x00"
             "\x00\x05\x34\x56\x70\x00"
             "\x00\x01"),
         {3, 4, 5, 6, 7, /**/ u, u, 10, 11, u, /**/ 1, 2, 1, 2, 1}},
        {"RLE4: an even absolute run has no padding",
         4,
         4,
         1,
         bin("\x00\x04\x9A\xBC"
             "\x00\x01"),
         {9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        // Compression 1 is RLE8 and 2 is RLE4, so it has to follow the bit count. The colour count
        // is set because the palette holds 16 entries, fewer than the 256 that 8 bits allow.
        auto d = BmpDescription()
                     .width(c.width)
                     .height(c.height)
                     .bitCount(static_cast<std::uint16_t>(c.bitCount))
                     .compression(c.bitCount == 8 ? 1u : 2u)
                     .palette(kSixteen)
                     .colorsUsed(16)
                     .pixels(c.data);
        std::vector<std::uint32_t> want;
        // Pixels the data skips are expected as opaque black. Palette entry 0 is 0x102030, so a
        // decoder that fills with index 0 fails here.
        for (const auto index : c.want)
            want.push_back(index < 0 ? 0xFF000000 : opaque(kSixteen[static_cast<std::size_t>(index)]));
        EXPECT_TRUE(samePixels(readBmp(bmpFile(d)), c.width, want)) << c.name;
    }
}

// The four bytes are stored lowest first: 60000, which is 0xEA60, becomes 60 EA 00 00. The file is
// taken by value, so the caller's copy stays whole and calls can be nested to change several
// fields. The position plus 4 must not pass the end of the file.
std::string withU32(std::string file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return file;
}

// What is missing: files Qt cannot read, and files too short for the picture
// their header declares, which must get no memory for it.
TEST(BmpReader, BrokenFilesAreMissingPicturesAndAllocateNothingLarge) {
    const auto plain =
        BmpDescription().width(3).height(2).bitCount(24).pixels(packRows({1, 2, 3, 4, 5, 6}, 3, 24, false));
    // Three pixels take 9 bytes and are padded to 12, so the file has 54 + 24 = 78 bytes. The
    // cases below patch its header fields by position: 10 is the offset of the pixels, 14 the
    // header size, 18 the width and 22 the height.
    const std::string ok = bmpFile(plain);  // pixels from 54, rows of 12 bytes
    // The unchanged file has to read well; otherwise the cases made from it could be missing for a
    // reason other than their one defect.
    ASSERT_TRUE(readBmp(ok));

    const auto described = [](BmpDescription d) { return bmpFile(d); };
    // The default is a 4 pixel wide RLE8 file with a single palette colour. With 4 bits it becomes
    // RLE4, and one case then overwrites the compression at byte 30 with 1, so that the bit count
    // and the compression disagree.
    const auto rle = [](std::int32_t height, std::string data, std::uint16_t bits = 8) {
        return bmpFile(BmpDescription()
                           .width(4)
                           .height(height)
                           .bitCount(bits)
                           .compression(bits == 8 ? 1u : 2u)
                           .palette({0xFFFFFF})
                           .colorsUsed(1)
                           .pixels(std::move(data)));
    };
    // Cutting 4 bytes takes the 3 padding bytes and one byte of colour, which is what sets it
    // apart from the accepted file without padding. 8192 x 8192 is 67,108,864 pixels, while 16384
    // x 4097 is one row of 16384 more. The height 0x80000000 has no positive counterpart in 32
    // bits, so it cannot be negated like other top-down heights. The 200 zero bytes of the last
    // case are 100 end-of-line marks, with no pixel among them.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"signature only", "BM"},
        {"wrong signature", "BA" + ok.substr(2)},
        {"cut after the file header", ok.substr(0, 14)},
        {"cut inside the info header", ok.substr(0, 30)},
        {"cut inside the last row", ok.substr(0, ok.size() - 4)},
        {"cut to the first row", ok.substr(0, 54 + 12)},
        {"width 0", withU32(ok, 18, 0)},
        {"height 0", withU32(ok, 22, 0)},
        {"negative width", withU32(ok, 18, static_cast<std::uint32_t>(-3))},
        {"60000 x 60000 with no data", withU32(withU32(ok, 18, 60000), 22, 60000)},
        {"8192 x 8192, within the limits, with no data", withU32(withU32(ok, 18, 8192), 22, 8192)},
        {"16385 wide", withU32(withU32(ok, 18, 16385), 22, 1)},
        {"16384 x 4097, over the pixel count", withU32(withU32(ok, 18, 16384), 22, 4097)},
        {"the most negative height", withU32(ok, 22, 0x80000000u)},
        {"pixel data past the end", withU32(ok, 10, static_cast<std::uint32_t>(ok.size() + 1))},
        {"offset far out", withU32(ok, 10, 0xFFFFFFFFu)},
        {"header size 20", withU32(ok, 14, 20)},
        {"header size past the file", withU32(ok, 14, 124)},
        {"7 bits", described(BmpDescription().width(1).height(1).bitCount(7).pixels(std::string(4, '\0')))},
        {"0 bits", described(BmpDescription().width(1).height(1).bitCount(0).pixels(std::string(4, '\0')))},
        {"JPEG inside", described(BmpDescription().width(1).height(1).compression(4).pixels(std::string(4, '\0')))},
        {"masks with 24 bits", described(BmpDescription()
                                             .width(1)
                                             .height(1)
                                             .compression(3)
                                             .masks({0xFF, 0xFF00, 0xFF0000})
                                             .pixels(std::string(4, '\0')))},
        {"masks cut off", described(BmpDescription().width(1).height(1).bitCount(32).compression(3).masks({0xFF}))},
        {"300 colours for 8 bits",
         described(BmpDescription().width(1).height(1).bitCount(8).colorsUsed(300).pixels(std::string(4, '\0')))},
        {"RLE8 with 4 bits", rle(1, bin("\x00\x01"), 4).replace(30, 1, "\x01")},
        {"RLE without data", rle(1, "")},
        {"RLE 60000 x 60000", withU32(withU32(rle(1, bin("\x00\x01")), 18, 60000), 22, 60000)},
        {"RLE8 8192 x 8192 ending at once", withU32(withU32(rle(1, bin("\x00\x01")), 18, 8192), 22, 8192)},
        {"RLE4 8192 x 8192 ending at once", withU32(withU32(rle(1, bin("\x00\x01"), 4), 18, 8192), 22, 8192)},
        {"RLE 1000 x 100 in 200 bytes", withU32(rle(100, std::string(200, '\0')), 18, 1000)},
    };
    for (const auto& c : cases) {
        // The reset comes right before the read, so the table's own strings and the case before do
        // not count.
        zephyr::test::resetLargestAllocation();
        EXPECT_FALSE(readBmp(c.file)) << c.name;
        // Memory for 8192 x 8192 pixels of 4 bytes would be 256 MiB, far above this bound, so a
        // decoder that reserves the picture before checking the data fails here.
        EXPECT_LT(zephyr::test::largestAllocation(), kSmall) << c.name;
    }
}

// ImageMagick writes the files and reads them back; both readings must agree.
// (Not 16-bit: it widens 5-bit values by copying bits where this decoder rounds.)
TEST(BmpReader, AgreesWithImageMagickOnTheFilesItWrites) {
    // Without the tool the test is skipped, not failed. The skip returns at once, before any file
    // is written.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
    zephyr::test::ScratchDir dir;
    // 13 x 6 with 40 colours and some alpha: odd rows, every palette size.
    const int width = 13, height = 6;
    // The size stands in this header as text, so it has to be changed together with the width and
    // height constants.
    std::string pam = "P7\nWIDTH 13\nHEIGHT 6\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // i stays within 0 to 39, which keeps each channel within a byte: red reaches 234,
            // green goes down to 60 and blue reaches 240.
            const int i = (x * 7 + y * 3) % 40;
            pam += static_cast<char>(i * 6);
            pam += static_cast<char>(255 - i * 5);
            pam += static_cast<char>((i % 5) * 60);
            // The top row alone has varying alpha, from 0 at the left to 12 * 19 = 228 at the
            // right; the other rows are opaque.
            pam += static_cast<char>(y == 0 ? x * 19 : 255);
        }
    const auto source = dir.write("in.pam", pam);
    // Each option text ends with a format prefix such as BMP3:, which must stand directly before
    // the output path with no space between.
    const struct {
        const char* name;
        const char* options;
    } writes[] = {
        {"24-bit", "-alpha off -type TrueColor BMP3:"},
        {"8-bit", "-alpha off -type Palette BMP3:"},
        {"RLE8", "-alpha off -type Palette -compress RLE BMP3:"},
        {"4-bit", "-alpha off -colors 16 -type Palette BMP3:"},
        {"1-bit", "-alpha off -colors 2 -type Palette BMP3:"},
        {"OS/2", "-alpha off -type Palette BMP2:"},
        {"32-bit with alpha", "-type TrueColorAlpha BMP:"},
    };
    for (const auto& w : writes) {
        const auto bmp = dir / "out.bmp";
        const auto raw = dir / "out.rgba";
        const std::string make = "convert '" + source.string() + "' " + w.options + "'" + bmp.string() + "'";
        // ImageMagick's own reading is dumped as bare bytes, four to a pixel and without a header,
        // so it can be compared without a second image decoder.
        const std::string back = "convert '" + bmp.string() + "' -depth 8 'RGBA:" + raw.string() + "'";
        // Every case reuses the same two output names. Going on after a failed command would
        // compare the files left by the case before.
        ASSERT_EQ(std::system(make.c_str()), 0) << w.name;
        ASSERT_EQ(std::system(back.c_str()), 0) << w.name;
        std::ifstream bmpIn(bmp, std::ios::binary), rawIn(raw, std::ios::binary);
        std::stringstream bmpBytes, rawBytes;
        bmpBytes << bmpIn.rdbuf();
        rawBytes << rawIn.rdbuf();
        const std::string rgba = rawBytes.str();
        // 13 x 6 pixels of 4 bytes are 312 bytes. Stopping on another size also keeps the loop
        // below, which takes four bytes at a time, within the text.
        ASSERT_EQ(rgba.size(), std::size_t{width * height * 4}) << w.name;
        std::vector<std::uint32_t> want;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const auto b = [&](std::size_t k) {
                // The step through unsigned char matters where char is signed: the byte FF would
                // otherwise widen to 0xFFFFFFFF and spill into the other channels.
                return static_cast<std::uint32_t>(static_cast<unsigned char>(rgba[i + k]));
            };
            // The dump has the order red, green, blue, alpha, while a pixel here has alpha in its
            // top byte, then red, green and blue.
            want.push_back(b(3) << 24 | b(0) << 16 | b(1) << 8 | b(2));
        }
        EXPECT_TRUE(samePixels(readBmp(bmpBytes.str()), width, want)) << w.name;
    }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A skin's pictures at start-up: its 340 x 100 main bitmap (24-bit), a 60 x 77
// button tile (8-bit palette), the 340 x 100 PNG overlay with alpha, and
// laying that overlay over the main bitmap.
#include "skin/image/Blend.h"
#include "skin/image/BmpReader.h"
#include "skin/image/PngDecoder.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace zephyr::skin;

// Emits the least significant byte first, whatever the host's byte order: 54 in 4 bytes becomes 36
// 00 00 00.
void putLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A bottom-up BMP with a 40-byte header; `row(y)` gives row y's stored bytes, padding included.
template <typename Row>
std::string bmp(int width, int height, int bitCount, const std::vector<std::uint32_t>& palette, Row row) {
    // The pixels are built first because the header stores their size and the file's total. Rows
    // go in from the last to the first, matching the positive height written below, which marks a
    // BMP as bottom-up.
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) pixels += row(y);
    std::string file = "BM";
    // File header, info header and 4 bytes per palette entry: 54 without a palette, 1078 with 256
    // colours.
    const auto offset = static_cast<std::uint32_t>(14 + 40 + 4 * palette.size());
    putLE(file, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    putLE(file, 0, 4);
    putLE(file, offset, 4);
    for (const std::uint32_t v : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        putLE(file, v, 4);
    putLE(file, 1, 2);
    putLE(file, static_cast<std::uint32_t>(bitCount), 2);
    // Compression 0 means plain rows, so each row must come padded to a multiple of 4 bytes.
    for (const std::uint32_t v :
         {0u, static_cast<std::uint32_t>(pixels.size()), 2835u, 2835u, static_cast<std::uint32_t>(palette.size()), 0u})
        putLE(file, v, 4);
    for (const auto colour : palette) putLE(file, colour, 4);
    return file + pixels;
}

const std::string& mainBitmap() {
    // Samples are in BMP order: blue, green, red. The cast keeps the low 8 bits, so blue starts
    // again at 0 when x reaches 256.
    static const std::string file = bmp(340, 100, 24, {}, [](int y) {
        std::string row;
        for (int x = 0; x < 340; ++x) row += {static_cast<char>(x), static_cast<char>(y * 2), static_cast<char>(x ^ y)};
        return row;  // 1020 bytes: no padding
    });
    return file;
}

const std::string& tile() {
    static const std::string file = [] {
        std::vector<std::uint32_t> palette;
        // The product is taken before the XOR: i = 1 gives 0x010101 ^ 0x3050 = 0x013151, stored as
        // 51 31 01 00. No entry exceeds 0xFFFFFF, so the fourth byte stays 0.
        for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(i * 0x010101 ^ 0x3050);
        return bmp(60, 77, 8, palette, [](int y) {
            std::string row;
            for (int x = 0; x < 60; ++x) row += static_cast<char>((x * 3 + y * 5) % 256);
            return row;  // 60 bytes: no padding
        });
    }();
    return file;
}

// libpng hands over its output in pieces; the io pointer is the string that writePng registered.
void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// Nothing is buffered outside the string. A null callback would instead select libpng's default
// flush, which expects a FILE*.
void flush(png_structp) {}

// A libpng error jumps back to the setjmp, so this function holds no local objects with
// destructors; the string and rows belong to the caller, which also frees the structs.
bool writePng(png_structp png, png_infop info, std::string& out, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, 340, 100, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

// An overlay as skins draw them: soft shading with alpha from clear to solid.
const std::string& overlayPng() {
    static const std::string file = [] {
        std::vector<std::string> samples;
        std::vector<png_bytep> rows;
        for (int y = 0; y < 100; ++y) {
            std::string row;
            for (int x = 0; x < 340; ++x)
                row += {static_cast<char>(200), static_cast<char>(x / 2), static_cast<char>(y * 2),
                        static_cast<char>((x + y * 3) % 256)};
            samples.push_back(row);
        }
        // Pointers are taken once samples has stopped growing; they stay usable only while samples
        // lives and its rows are unchanged.
        for (auto& row : samples) rows.push_back(reinterpret_cast<png_bytep>(row.data()));
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        std::string out;
        const bool ok = writePng(png, info, out, rows);
        // Runs before the check on ok, so both outcomes release the structs.
        png_destroy_write_struct(&png, &info);
        if (!ok) std::abort();
        return out;
    }();
    return file;
}

void decodeEach(benchmark::State& state, const std::string& file, bool png) {
    for (auto _ : state) {
        // A fresh budget for each pass, so one decode cannot use up the allowance of the next.
        PictureBudget budget(kSkinBudgetBytes);
        auto image = png ? decodePng(file) : readBmp(file, budget);
        // A failed decode must end the run, or its short time would count as a result.
        if (!image) std::abort();
        benchmark::DoNotOptimize(image->pixels.data());
    }
}

// The file is built while the argument is evaluated, before the timed loop, and kept for later
// calls.
void BM_DecodeMainBitmap24(benchmark::State& state) { decodeEach(state, mainBitmap(), false); }
void BM_DecodeTile8(benchmark::State& state) { decodeEach(state, tile(), false); }
void BM_DecodeOverlayPng(benchmark::State& state) { decodeEach(state, overlayPng(), true); }

void BM_BlendOverlayOverMainBitmap(benchmark::State& state) {
    PictureBudget budget(kSkinBudgetBytes);
    Image base = *readBmp(mainBitmap(), budget);
    const Image overlay = *decodePng(overlayPng());
    // The base is not restored between passes, so later passes blend onto the previous result; a
    // restoring copy would be timed too.
    for (auto _ : state) {
        blendOver(base, overlay, 0, 0);
        benchmark::DoNotOptimize(base.pixels.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_DecodeMainBitmap24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeTile8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeOverlayPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendOverlayOverMainBitmap)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

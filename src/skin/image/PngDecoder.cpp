// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/PngDecoder.h"

#include <png.h>

#include <bit>
#include <cstring>

namespace zephyr::skin {
namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Deflate gives at most 1032 bytes for one: compressed data shorter than this
// share of the picture's bytes cannot hold it, and the picture's memory (taken
// whole before libpng reads a row) is not taken for it.
constexpr std::size_t kMostDeflateExpansion = 1032;

// Whether every chunk lies within the file, and its picture data can hold the
// picture. libpng takes a chunk's memory as its length says before reading it,
// so a chunk reaching past the end of a cut file is refused here instead.
bool chunksFit(const unsigned char* p, std::size_t n, std::uint32_t width, std::uint32_t height) {
    if (n < 8 + 12 + 13) return false;  // the signature and a whole header chunk
    // Bits a pixel from the header's bit depth and colour type.
    const unsigned depth = p[24];
    const unsigned colourType = p[25];
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::size_t pictureBytes = std::size_t{width} * height * channels * depth / 8;
    std::size_t compressed = 0;
    for (std::size_t at = 8; n - at >= 12;) {
        const std::size_t length = bigEndian(p + at);
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) break;  // nothing after it is read
        if (std::memcmp(p + at + 4, "IDAT", 4) == 0) compressed += length;
        if (length > n - at - 12) return false;
        at += 12 + length;
    }
    return compressed >= pictureBytes / kMostDeflateExpansion;
}

}  // namespace

std::optional<ImageSize> pngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk, which must come first: length 13,
    // its type, width and height.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 24 || png_sig_cmp(p, 0, 8) != 0 || bigEndian(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = bigEndian(p + 16);
    const std::uint32_t height = bigEndian(p + 20);
    if (!imageSizeAllowed(width, height)) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    // libpng's simplified reader: errors come back as a result (never a
    // message on the terminal), and the size is known before any pixel memory.
    const auto size = pngSize(bytes);
    if (!size) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!chunksFit(p, bytes.size(), static_cast<std::uint32_t>(size->width), static_cast<std::uint32_t>(size->height)))
        return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!imageSizeAllowed(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // 16-bit samples are taken as they are, like 8-bit ones, not as linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // ARGB words in memory, alpha from an alpha channel or tRNS, else opaque.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(std::size_t{png.width} * png.height);
    // Frees libpng's state on success and on failure alike.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

}  // namespace zephyr::skin

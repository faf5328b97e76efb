// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small BMP and PNG files made in memory, so each decoder case is one table row.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zephyr::test {

// Builds BMP and PNG files in strings from descriptions that tests fill in by chained setters. For
// a BMP, packRows turns pixel values into stored rows, and bmpFile puts the headers, masks and
// palette in front of them, with putLE writing the numbers lowest byte first. For a PNG, pngFile
// lets libpng encode the rows and collects its output through a write callback. The BMP side
// writes fields as described without checking that they agree, so a test can describe a damaged
// file.
inline void putLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rows of pixel values (top row first), each packed at `bitCount` bits with
// the leftmost pixel in the high bits of a byte, multi-byte values
// little-endian, each row padded to 4 bytes; stored bottom row first unless
// `topDown`.
inline std::string packRows(const std::vector<std::uint32_t>& values, int width, int bitCount, bool topDown) {
    // The width must not be zero, and the values should fill whole rows: the division drops a last
    // partial row.
    const int height = static_cast<int>(values.size()) / width;
    // Rounds the bits of a row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 +
    // 31) / 32 = 3 words, so 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    std::string out;
    for (int r = 0; r < height; ++r) {
        // Without topDown, the first row written is the last one of the input.
        const int y = topDown ? r : height - 1 - r;
        std::string row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y * width + x)];
            if (bitCount < 8) {
                const int bit = x * bitCount;
                // At 2 bits, pixel 1 starts at bit 2 and is shifted by 8 - 2 - 2 = 4, just below
                // pixel 0. A value must fit in bitCount bits, or it spills into its neighbour.
                row[static_cast<std::size_t>(bit / 8)] |= static_cast<char>(v << (8 - bitCount - bit % 8));
            } else {
                for (int i = 0; i < bitCount / 8; ++i)
                    row[static_cast<std::size_t>(x * bitCount / 8 + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
            }
        }
        out += row;
    }
    return out;
}

// Set in a chain: BmpDescription().width(3).bitCount(8)...
struct BmpDescription {
    // 12 writes the OS/2 core header
    std::uint32_t headerSize_ = 40;
    std::int32_t width_ = 0;
    // negative: top row stored first
    std::int32_t height_ = 0;
    std::uint16_t bitCount_ = 24;
    std::uint32_t compression_ = 0;
    // 0x00RRGGBB; 3 bytes an entry under the core header
    std::vector<std::uint32_t> palette_{};
    // Written as given, whatever the palette's real length, so the two can be made to disagree.
    std::uint32_t colorsUsed_ = 0;
    // red, green, blue (, alpha): after a 40-byte header, or in a later header's fields
    std::vector<std::uint32_t> masks_{};
    // as stored
    std::string pixels_{};
    // default: where the pixels follow
    std::optional<std::uint32_t> offset_{};

    BmpDescription& headerSize(std::uint32_t value) {
        headerSize_ = std::move(value);
        return *this;
    }
    BmpDescription& width(std::int32_t value) {
        width_ = std::move(value);
        return *this;
    }
    BmpDescription& height(std::int32_t value) {
        height_ = std::move(value);
        return *this;
    }
    BmpDescription& bitCount(std::uint16_t value) {
        bitCount_ = std::move(value);
        return *this;
    }
    BmpDescription& compression(std::uint32_t value) {
        compression_ = std::move(value);
        return *this;
    }
    BmpDescription& palette(std::vector<std::uint32_t> value) {
        palette_ = std::move(value);
        return *this;
    }
    BmpDescription& colorsUsed(std::uint32_t value) {
        colorsUsed_ = std::move(value);
        return *this;
    }
    BmpDescription& masks(std::vector<std::uint32_t> value) {
        masks_ = std::move(value);
        return *this;
    }
    BmpDescription& pixels(std::string value) {
        pixels_ = std::move(value);
        return *this;
    }
    BmpDescription& offset(std::optional<std::uint32_t> value) {
        offset_ = std::move(value);
        return *this;
    }
};

// Builds the info header, masks and palette first, because the 14-byte file header in front needs
// their total size for its offset and length fields.
inline std::string bmpFile(const BmpDescription& d) {
    std::string info;
    putLE(info, d.headerSize_, 4);
    if (d.headerSize_ == 12) {
        // Only the low 16 bits of each size fit in this header.
        putLE(info, static_cast<std::uint32_t>(d.width_), 2);
        putLE(info, static_cast<std::uint32_t>(d.height_), 2);
        putLE(info, 1, 2);
        putLE(info, d.bitCount_, 2);
    } else {
        putLE(info, static_cast<std::uint32_t>(d.width_), 4);
        // The cast keeps the two's complement bits, so a negative height reaches the file as a
        // negative 32-bit number.
        putLE(info, static_cast<std::uint32_t>(d.height_), 4);
        putLE(info, 1, 2);
        putLE(info, d.bitCount_, 2);
        putLE(info, d.compression_, 4);
        putLE(info, static_cast<std::uint32_t>(d.pixels_.size()), 4);
        putLE(info, 2835, 4);
        putLE(info, 2835, 4);
        putLE(info, d.colorsUsed_, 4);
        putLE(info, 0, 4);
        if (d.headerSize_ > 40) {
            // Writes as many mask fields as the header has room for: three for a size of 52
            // (offsets 40, 44 and 48), four from 56 up. Masks that were not given become zero.
            for (std::size_t i = 0; i < 4 && 40 + 4 * i < d.headerSize_; ++i)
                putLE(info, i < d.masks_.size() ? d.masks_[i] : 0, 4);
            // Fills the rest of a longer header with zeros, so that its real length matches the
            // size it states.
            info.resize(d.headerSize_, '\0');
        } else {
            for (const auto mask : d.masks_) putLE(info, mask, 4);
        }
    }
    for (const auto colour : d.palette_) putLE(info, colour, d.headerSize_ == 12 ? 3 : 4);
    // With a 40-byte header and two palette entries the pixels start at 14 + 40 + 8 = 62. Setting
    // offset_ changes only this field; the pixels still follow the palette.
    const std::uint32_t offset = d.offset_.value_or(static_cast<std::uint32_t>(14 + info.size()));
    std::string file = "BM";
    putLE(file, static_cast<std::uint32_t>(14 + info.size() + d.pixels_.size()), 4);
    putLE(file, 0, 4);
    putLE(file, offset, 4);
    return file + info + d.pixels_;
}

// Rows reach libpng unconverted, so each must hold the bytes that width, bit depth and colour type
// call for, and rows_ needs height_ entries, since libpng reads that many row pointers.
struct PngDescription {
    int width_ = 0;
    int height_ = 0;
    int colorType_ = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth_ = 8;
    // The rows stay whole either way; libpng picks out the pixels of each pass.
    bool interlaced_ = false;
    std::vector<png_color> palette_{};
    // tRNS of a palette picture
    std::vector<png_byte> paletteAlpha_{};
    // tRNS of a gray or RGB picture
    std::optional<png_color_16> transparent_{};
    // samples as stored, top row first
    std::vector<std::string> rows_{};

    PngDescription& width(int value) {
        width_ = std::move(value);
        return *this;
    }
    PngDescription& height(int value) {
        height_ = std::move(value);
        return *this;
    }
    PngDescription& colorType(int value) {
        colorType_ = std::move(value);
        return *this;
    }
    PngDescription& bitDepth(int value) {
        bitDepth_ = std::move(value);
        return *this;
    }
    PngDescription& interlaced(bool value) {
        interlaced_ = std::move(value);
        return *this;
    }
    PngDescription& palette(std::vector<png_color> value) {
        palette_ = std::move(value);
        return *this;
    }
    PngDescription& paletteAlpha(std::vector<png_byte> value) {
        paletteAlpha_ = std::move(value);
        return *this;
    }
    PngDescription& transparent(std::optional<png_color_16> value) {
        transparent_ = std::move(value);
        return *this;
    }
    PngDescription& rows(std::vector<std::string> value) {
        rows_ = std::move(value);
        return *this;
    }
};

namespace png_detail {
// Called by libpng for each piece of output; the io pointer is the string that write() registered.
inline void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// Nothing to do for a string, but it must be passed: libpng replaces a null flush function with
// its own, which expects a FILE.
inline void flush(png_structp) {}
// Returns false when libpng reports an error. The output string and the row pointers belong to the
// caller, so the jump out of libpng skips no destructor of theirs.
inline bool write(png_structp png, png_infop info, const PngDescription& d, std::string& out,
                  std::vector<png_bytep>& rows) {
    // libpng's errors jump back to this point, so it must be set before the calls below.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(d.width_), static_cast<png_uint_32>(d.height_), d.bitDepth_,
                 d.colorType_, d.interlaced_ ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!d.palette_.empty()) png_set_PLTE(png, info, d.palette_.data(), static_cast<int>(d.palette_.size()));
    if (!d.paletteAlpha_.empty())
        png_set_tRNS(png, info, d.paletteAlpha_.data(), static_cast<int>(d.paletteAlpha_.size()), nullptr);
    // The other form of tRNS: a single colour or gray level instead of a list of alphas by palette
    // index.
    if (d.transparent_) png_set_tRNS(png, info, nullptr, 0, &*d.transparent_);
    // These pointers borrow the description's strings, which must stay alive until the picture is
    // written.
    for (const auto& row : d.rows_) rows.push_back(reinterpret_cast<png_bytep>(const_cast<char*>(row.data())));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}
}  // namespace png_detail

inline std::string pngFile(const PngDescription& d) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string out;
    std::vector<png_bytep> rows;
    const bool ok = png_detail::write(png, info, d, out, rows);
    // Runs on success and failure alike, so the throw below leaks nothing.
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("could not write the PNG");
    return out;
}

}  // namespace zephyr::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/PngDecoder.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace zephyr::skin {
namespace {

struct Reader {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at = 0;
};

void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > r->size - r->at) png_error(png, "cut short");
    std::memcpy(out, r->bytes + r->at, length);
    r->at += length;
}

// A bad file is a missing picture, never a message on the terminal.
[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Owns libpng's state, so it goes whichever way decoding ends.
struct Session {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Session() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~Session() { png_destroy_read_struct(&png, &info, nullptr); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// Everything that outlives a longjmp lives in the caller's frame: this
// function holds no object with a destructor, and changes no local it reads
// after the jump.
bool read(Session& s, Reader& reader, Image& image, std::vector<png_bytep>& rows) {
    png_structp png = s.png;
    png_infop info = s.info;
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &reader, readBytes);
    png_set_user_limits(png, static_cast<png_uint_32>(kMaxImageSide), static_cast<png_uint_32>(kMaxImageSide));
    // Text, colour profiles and the like: a skin's overlay needs none that large.
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    // Only the chunks that make the picture are read at all; every other one
    // (text chunks included, whose length libpng would allocate up front) is
    // skipped without being kept.
    static constexpr png_byte kPictureChunks[] = {'P', 'L', 'T', 'E', '\0', 't', 'R', 'N', 'S', '\0'};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kPictureChunks, 2);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!imageSizeAllowed(width, height)) return false;

    // Everything to 8-bit BGRA (ARGB words in memory) with alpha from the
    // alpha channel or from tRNS.
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) return false;

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        // Every pass visits every row: the whole picture is needed at once.
        image.pixels.resize(std::size_t{width} * height);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + std::size_t{y} * width);
        png_read_image(png, rows.data());
    } else {
        // Memory grows with the rows the file really holds, so a small file
        // claiming a large picture costs little.
        for (png_uint_32 y = 0; y < height; ++y) {
            image.pixels.resize(std::size_t{y + 1} * width);
            png_read_row(png, reinterpret_cast<png_bytep>(image.pixels.data() + std::size_t{y} * width), nullptr);
        }
        image.pixels.shrink_to_fit();
    }
    png_read_end(png, nullptr);
    return true;
}

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

std::optional<ImageSize> pngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk, which must come first: length 13,
    // its type, width and height.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 24 || png_sig_cmp(p, 0, 8) != 0 || bigEndian(p + 8) != 13 ||
        std::memcmp(p + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = bigEndian(p + 16);
    const std::uint32_t height = bigEndian(p + 20);
    if (!imageSizeAllowed(width, height)) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    Reader reader{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    if (bytes.size() < 8 || png_sig_cmp(reader.bytes, 0, 8) != 0) return std::nullopt;
    Session session;
    if (!session.info) return std::nullopt;
    Image image;
    std::vector<png_bytep> rows;
    if (!read(session, reader, image, rows)) return std::nullopt;
    return image;
}

}  // namespace zephyr::skin

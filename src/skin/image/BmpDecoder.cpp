// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/BmpDecoder.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace zephyr::skin {
namespace {

// Turns the bytes of a bitmap file into an Image. fileHeader and readHeader check and normalise
// the header for both bmpSize and decodeBmp, so the two refuse the same headers. decodeBmp then
// finds the masks and the palette between header and pixel data, checks the data's length before
// it allocates, and hands over to decodeRle for compressed rows or decodeRows for the rest. The
// byte readers and decodeRows check no bounds themselves, so these checks must come first.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

// Little-endian reads; callers have checked the bytes are there.
std::uint32_t u16(const unsigned char* p) { return p[0] | (std::uint32_t{p[1]} << 8); }
// Each byte is widened to 32 unsigned bits before the shift; as a plain int, a top byte of 0x80 or
// more would be shifted into the sign bit.
std::uint32_t u32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
std::int32_t i32(const unsigned char* p) { return static_cast<std::int32_t>(u32(p)); }

// One colour mask: where its bits lie and how its values stretch to 0..255.
class Channel {
public:
    // False for a mask that is not one run of bits.
    bool set(std::uint32_t mask) {
        mask_ = mask;
        // An absent mask is accepted: with no bits, value() gives scale_[0], which is 0, for any
        // pixel.
        if (mask == 0) return true;
        shift_ = std::countr_zero(mask);
        bits_ = std::popcount(mask);
        // Zeros above, zeros below and set bits add up to 32 only when the set bits are adjacent.
        // 0x7C00 gives 17 + 10 + 5 = 32; 0x5000 has a gap and gives 17 + 12 + 2 = 31.
        if (std::countl_zero(mask) + shift_ + bits_ != 32) return false;
        if (bits_ <= 8) {
            const std::uint32_t max = (1u << bits_) - 1;
            // Rounded to nearest, so that the largest value reaches exactly 255: with 5 bits, 31
            // gives 255 and 16 gives (4080 + 15) / 31 = 132.
            for (std::uint32_t v = 0; v <= max; ++v) scale_[v] = static_cast<std::uint8_t>((v * 255 + max / 2) / max);
        }
        return true;
    }
    std::uint32_t mask() const { return mask_; }
    std::uint32_t value(std::uint32_t pixel) const {
        const std::uint32_t v = (pixel & mask_) >> shift_;
        // Wider channels have no table and keep their top eight bits: of 10 bits, 1023 >> 2 = 255.
        return bits_ <= 8 ? scale_[v] : v >> (bits_ - 8);
    }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
    std::array<std::uint8_t, 256> scale_{};
};

struct Masks {
    Channel red, green, blue, alpha;
    bool hasAlpha = false;
    std::uint32_t argb(std::uint32_t pixel) const {
        return (hasAlpha ? alpha.value(pixel) << 24 : kOpaqueBlack) | red.value(pixel) << 16 |
               green.value(pixel) << 8 | blue.value(pixel);
    }
};

// The header forms brought to one shape. After readHeader succeeds, height is positive and the row
// order is in topDown alone.
struct Header {
    std::uint32_t size = 0;
    long long width = 0;
    long long height = 0;
    bool topDown = false;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha, as the header holds them
};

// Decides which bit counts go with a compression. The 12-byte header has no compression field, so
// it stays at kRgb, and it is not allowed 16 or 32 bits.
bool bitCountFits(const Header& h) {
    const std::uint32_t b = h.bitCount;
    switch (h.compression) {
    case kRgb:
        if (h.size == 12) return b == 1 || b == 4 || b == 8 || b == 24;
        return b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32;
    // Compressed rows can only run bottom-up.
    case kRle8: return b == 8 && !h.topDown && h.size != 12;
    case kRle4: return b == 4 && !h.topDown && h.size != 12;
    case kBitfields:
    case kAlphaBitfields: return (b == 16 || b == 32) && h.size != 12;
    default: return false;
    }
}

std::optional<Header> readHeader(const unsigned char* p, std::size_t n) {
    Header h;
    // This reads bytes 14 to 17, which fileHeader has made sure of; the rest is checked once the
    // header's size is known.
    h.size = u32(p + 14);
    if (h.size == 12) {
        if (n < 14 + 12) return std::nullopt;
        h.width = u16(p + 18);
        h.height = u16(p + 20);
        h.bitCount = u16(p + 24);
    } else if (h.size == 40 || h.size == 52 || h.size == 56 || h.size == 108 || h.size == 124) {
        // Covers the reads below, the furthest being the alpha mask at bytes 66 to 69, the last of
        // a 56-byte header.
        if (n < 14 + h.size) return std::nullopt;
        h.width = i32(p + 18);
        h.height = i32(p + 22);
        h.bitCount = u16(p + 28);
        h.compression = u32(p + 30);
        h.colorsUsed = u32(p + 46);
        if (h.size >= 52)
            for (int i = 0; i < 3; ++i) h.masks[static_cast<std::size_t>(i)] = u32(p + 54 + 4 * i);
        if (h.size >= 56) h.masks[3] = u32(p + 66);
    } else {
        return std::nullopt;
    }
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;  // 64-bit: the most negative 32-bit height negates fine
    }
    // Past this point both sides are 1 to 16384 and the pixel count is bounded, which the later
    // casts to int and the size arithmetic rely on.
    if (!imageSizeAllowed(h.width, h.height) || !bitCountFits(h)) return std::nullopt;
    return h;
}

std::optional<Masks> masksFor(const Header& h, std::array<std::uint32_t, 4> given) {
    if (h.compression == kRgb) {
        // The colour masks of a plain file are fixed; a later header's alpha mask still counts.
        given[0] = h.bitCount == 16 ? 0x7C00 : 0xFF0000;
        given[1] = h.bitCount == 16 ? 0x03E0 : 0x00FF00;
        given[2] = h.bitCount == 16 ? 0x001F : 0x0000FF;
    }
    // A 16-bit pixel has no bits above 0xFFFF, so a mask reaching there is refused, the alpha mask
    // included. For 32 bits nothing is left to refuse.
    const std::uint32_t fits = h.bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    Masks m;
    for (const auto mask : given)
        if ((mask & ~fits) != 0) return std::nullopt;
    if (!m.red.set(given[0]) || !m.green.set(given[1]) || !m.blue.set(given[2])) return std::nullopt;
    // An alpha mask over colour bits is a writer's slip, not alpha.
    const std::uint32_t colours = given[0] | given[1] | given[2];
    if (given[3] != 0 && (given[3] & colours) == 0) {
        if (!m.alpha.set(given[3])) return std::nullopt;
        m.hasAlpha = true;
    }
    return m;
}

struct Source {
    const unsigned char* bytes;
    std::size_t size;
};

// Expects that the caller has checked the rows' bytes and sized out.pixels to width * height; it
// writes every one of those pixels.
void decodeRows(const Source& src, std::size_t offset, const Header& h, const std::array<std::uint32_t, 256>& palette,
                const Masks& masks, Image& out) {
    const auto width = static_cast<std::size_t>(h.width);
    const auto height = static_cast<std::size_t>(h.height);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes for 15 of data.
    const std::size_t stride = (width * h.bitCount + 31) / 32 * 4;
    // The common layout skips the per-channel tables. The result is the same, as an 8-bit channel
    // maps each value to itself.
    const bool plain32 = h.bitCount == 32 && !masks.hasAlpha && masks.red.mask() == 0xFF0000 &&
                         masks.green.mask() == 0xFF00 && masks.blue.mask() == 0xFF;
    for (std::size_t row = 0; row < height; ++row) {
        const unsigned char* in = src.bytes + offset + row * stride;
        // A bottom-up file stores the lowest row first: with 10 rows, file row 0 lands in image
        // row 9.
        std::uint32_t* dst = out.pixels.data() + (h.topDown ? row : height - 1 - row) * width;
        switch (h.bitCount) {
        case 8:
            for (std::size_t x = 0; x < width; ++x) dst[x] = palette[in[x]];
            break;
        case 1:
        case 4: {
            const unsigned bits = h.bitCount;
            const unsigned perByte = 8 / bits;
            const unsigned valueMask = (1u << bits) - 1;
            for (std::size_t x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits: at 4 bits x = 0 shifts by 4 and x =
                // 1 by 0; at 1 bit x = 0 shifts by 7.
                const unsigned shift = 8 - bits * (static_cast<unsigned>(x % perByte) + 1);
                dst[x] = palette[(in[x / perByte] >> shift) & valueMask];
            }
            break;
        }
        case 16:
            for (std::size_t x = 0; x < width; ++x) dst[x] = masks.argb(u16(in + 2 * x));
            break;
        case 24:
            for (std::size_t x = 0; x < width; ++x, in += 3)
                dst[x] = kOpaqueBlack | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
            break;
        case 32:
            if (plain32) {
                for (std::size_t x = 0; x < width; ++x) dst[x] = kOpaqueBlack | (u32(in + 4 * x) & 0xFFFFFF);
            } else {
                for (std::size_t x = 0; x < width; ++x) dst[x] = masks.argb(u32(in + 4 * x));
            }
            break;
        }
    }
}

// RLE8 and RLE4 from `offset` to the end of the file. False when the data
// runs out before the end mark and before the last row is done.
bool decodeRle(const Source& src, std::size_t at, const Header& h, const std::array<std::uint32_t, 256>& palette,
               Image& out) {
    const bool four = h.compression == kRle4;
    const long long width = h.width;
    const long long height = h.height;
    long long x = 0;
    long long row = 0;  // from the bottom
    const auto put = [&](unsigned index) {
        if (x < width) out.pixels[static_cast<std::size_t>((height - 1 - row) * width + x)] = palette[index];
        ++x;
    };
    const std::size_t n = src.size;
    const unsigned char* p = src.bytes;
    while (row < height) {
        // at never passes n, because it starts at a checked offset and advances only after a
        // length check; so the unsigned difference cannot wrap.
        if (n - at < 2) return false;
        const unsigned count = p[at];
        const unsigned value = p[at + 1];
        at += 2;
        if (count > 0) {
            // An RLE4 run alternates its two halves: count 5 with value 0x3A gives 3, 10, 3, 10,
            // 3. What exceeds the row is dropped and does not flow into the next one.
            for (unsigned i = 0; i < count && x < width; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
        } else if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of bitmap: before the last row, the rows after are missing
            return row == height - 1;
        } else if (value == 2) {  // move right and up
            if (n - at < 2) return false;
            // The skipped pixels keep the black the caller filled in. A move may pass the right
            // edge, where pixels are dropped until x is reset, or the top row, which ends the loop
            // as a finished picture.
            x += p[at];
            row += p[at + 1];
            at += 2;
        } else {  // `value` indices as they are, padded to an even byte count
            // Five RLE4 indices take 3 bytes and are padded to 4. The whole padded block is
            // stepped over even if the row's edge cut the copying short, or the next command would
            // be read from the middle of it.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = bytes + bytes % 2;
            if (n - at < padded) return false;
            for (unsigned i = 0; i < value && x < width; ++i)
                put(four ? (i % 2 == 0 ? p[at + i / 2] >> 4 : p[at + i / 2] & 0xF) : p[at + i]);
            at += padded;
        }
    }
    return true;
}

std::optional<Header> fileHeader(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // 14 bytes of file header and the 4 bytes of the info header's size field are the least that
    // can be read.
    if (n < 14 + 4 || p[0] != 'B' || p[1] != 'M') return std::nullopt;
    return readHeader(p, n);
}

}  // namespace

std::optional<ImageSize> bmpSize(std::string_view bytes) {
    const auto h = fileHeader(bytes);
    if (!h) return std::nullopt;
    return ImageSize{static_cast<int>(h->width), static_cast<int>(h->height)};
}

std::optional<Image> decodeBmp(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const auto header = fileHeader(bytes);
    if (!header) return std::nullopt;
    const Header& h = *header;

    // Masks of a 40-byte header sit between it and the palette.
    std::size_t tableStart = 14 + h.size;
    std::array<std::uint32_t, 4> maskValues = h.masks;
    if (h.size == 40 && (h.compression == kBitfields || h.compression == kAlphaBitfields)) {
        const std::size_t count = h.compression == kAlphaBitfields ? 4 : 3;
        if (n < tableStart + 4 * count) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) maskValues[i] = u32(p + tableStart + 4 * i);
        tableStart += 4 * count;
    }
    const std::size_t offset = u32(p + 10);
    // Both bounds matter later: offset - tableStart gives the palette's room and n - offset the
    // pixel bytes, and neither may wrap below zero.
    if (offset < tableStart || offset > n) return std::nullopt;

    std::array<std::uint32_t, 256> palette;
    // All 256 entries are set because the row decoders index without a check: an 8-bit pixel can
    // name entry 200 of a palette of 16.
    palette.fill(kOpaqueBlack);
    Masks masks;
    if (h.bitCount <= 8) {
        const std::uint32_t most = 1u << h.bitCount;
        if (h.colorsUsed > most) return std::nullopt;
        // Only the entries before the pixel data; the rest stay black.
        const std::size_t entrySize = h.size == 12 ? 3 : 4;
        const std::size_t declared = h.colorsUsed != 0 ? h.colorsUsed : most;
        // A 12-byte header ends at byte 26; with pixels at byte 74 there is room for (74 - 26) / 3
        // = 16 entries.
        const std::size_t room = (offset - tableStart) / entrySize;
        const std::size_t entries = declared < room ? declared : room;
        for (std::size_t i = 0; i < entries; ++i) {
            const unsigned char* e = p + tableStart + i * entrySize;
            palette[i] = kOpaqueBlack | std::uint32_t{e[2]} << 16 | std::uint32_t{e[1]} << 8 | e[0];
        }
    } else if (h.bitCount != 24) {
        auto m = masksFor(h, maskValues);
        if (!m) return std::nullopt;
        masks = *m;
    }

    const Source src{p, n};
    Image image;
    image.width = static_cast<int>(h.width);
    image.height = static_cast<int>(h.height);
    const auto pixelCount = static_cast<std::size_t>(h.width * h.height);
    if (h.compression == kRle8 || h.compression == kRle4) {
        // A run gives at most 255 pixels for its two bytes: a few bytes
        // claiming a huge picture get no memory.
        if (n - offset < 2 * ((pixelCount + 254) / 255)) return std::nullopt;
        // RLE data may leave pixels unwritten, so they start out opaque black.
        image.pixels.assign(pixelCount, kOpaqueBlack);
        if (!decodeRle(src, offset, h, palette, image)) return std::nullopt;
        return image;
    }

    // Every row must be there before anything is allocated; the last row's
    // padding may be missing. Sizes are bounded by the limits, so no overflow.
    const auto width = static_cast<std::size_t>(h.width);
    const std::size_t stride = (width * h.bitCount + 31) / 32 * 4;
    // The last row counts without its padding: two rows of 5 pixels at 24 bits need 16 + 15 = 31
    // bytes, not 32.
    const std::size_t needed = stride * static_cast<std::size_t>(h.height - 1) + (width * h.bitCount + 7) / 8;
    if (n - offset < needed) return std::nullopt;
    image.pixels.resize(pixelCount);
    decodeRows(src, offset, h, palette, masks, image);

    if (masks.hasAlpha) {
        bool anyAlpha = false;
        // A single pixel with alpha above zero keeps the file's alpha as it is; if all are zero,
        // the picture would be invisible, so it is made opaque.
        for (const auto pixel : image.pixels) anyAlpha = anyAlpha || (pixel >> 24) != 0;
        if (!anyAlpha)
            for (auto& pixel : image.pixels) pixel |= kOpaqueBlack;
    }
    return image;
}

}  // namespace zephyr::skin

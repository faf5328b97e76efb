// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/image/BmpReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace zephyr::skin {
namespace {

constexpr std::uint32_t kRle8 = 1, kRle4 = 2;
constexpr std::uint32_t kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;
constexpr QRgb kOpaqueBlack = 0xFF000000;

std::uint32_t u16(const unsigned char* p) { return p[0] | (std::uint32_t{p[1]} << 8); }
std::uint32_t u32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// What a header says of the data after it: only the fields that say how much
// data follows and how it is packed; Qt reads and checks the rest.
struct Layout {
    long long width = 0;
    long long height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::size_t offset = 0;
    bool runLength() const { return compression == kRle8 || compression == kRle4; }
    bool uncompressed() const {
        return compression == kRgb || compression == kBitfields || compression == kAlphaBitfields;
    }
};

// Bytes a row of uncompressed pixels takes, padding included.
std::size_t stride(const Layout& l) { return (static_cast<std::size_t>(l.width) * l.bitCount + 31) / 32 * 4; }

std::optional<Layout> layoutOf(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n < 14 + 4) return std::nullopt;
    const std::uint32_t headerSize = u32(p + 14);
    Layout l;
    l.offset = u32(p + 10);
    if (headerSize == 12 && n >= 14 + 12) {
        l.width = u16(p + 18);
        l.height = u16(p + 20);
        l.bitCount = u16(p + 24);
    } else if (headerSize >= 40 && n >= 14 + 40) {
        l.width = static_cast<std::int32_t>(u32(p + 18));
        l.height = std::llabs(static_cast<std::int32_t>(u32(p + 22)));
        l.bitCount = u16(p + 28);
        l.compression = u32(p + 30);
    } else {
        return std::nullopt;
    }
    // Within the side cap (already paid for), so nothing below overflows.
    if (l.width <= 0 || l.height <= 0 || l.width > kMaxSkinPictureSide || l.height > kMaxSkinPictureSide)
        return std::nullopt;
    return l;
}

// Whether the file holds as much data as its header promises. Qt allocates
// the whole picture first and then reads what is there, so a short file is
// refused here instead.
bool holdsItsData(const Layout& l, std::size_t fileSize) {
    if (l.offset > fileSize) return false;
    const std::size_t data = fileSize - l.offset;
    if (l.runLength()) {
        // A run gives at most 255 pixels for its two bytes.
        const auto pixels = static_cast<std::size_t>(l.width * l.height);
        return data >= 2 * ((pixels + 254) / 255);
    }
    if (l.uncompressed()) {
        // Every row; the last row's padding may be missing.
        const auto rowBits = static_cast<std::size_t>(l.width) * l.bitCount;
        return data >= stride(l) * static_cast<std::size_t>(l.height - 1) + (rowBits + 7) / 8;
    }
    return true;
}

// Indices past the palette's end read as opaque black.
QImage withFullPalette(QImage picture) {
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono ||
        picture.format() == QImage::Format_MonoLSB) {
        QList<QRgb> table = picture.colorTable();
        const qsizetype full = picture.format() == QImage::Format_Indexed8 ? 256 : 2;
        if (table.size() < full) {
            table.resize(full, kOpaqueBlack);
            picture.setColorTable(table);
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// Reads with Qt's BMP reader into `picture`: Qt keeps a picture of the right
// size and format it is given.
bool readInto(std::string_view bytes, int limitMiB, QImage& picture) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(limitMiB);
    return reader.read(&picture);
}

// Palette indices, filled with `fill` before the runs write theirs.
QImage readRunLength(std::string_view bytes, QSize size, int limitMiB, int fill) {
    QImage picture(size, QImage::Format_Indexed8);
    if (picture.isNull()) return {};
    picture.fill(static_cast<uint>(fill));
    if (!readInto(bytes, limitMiB, picture) || picture.format() != QImage::Format_Indexed8 || picture.size() != size)
        return {};
    return picture;
}

// RLE data may skip pixels (a delta, an early end of line or of the bitmap, or
// data that stops short); Qt leaves them as the memory was. Read twice over
// different fills, the pixels that differ are the skipped ones, and they read
// as opaque black.
QImage readRunLengthWithBlackGaps(std::string_view bytes, QSize size, int limitMiB) {
    const QImage low = readRunLength(bytes, size, limitMiB, 0);
    const QImage high = readRunLength(bytes, size, limitMiB, 255);
    if (low.isNull() || high.isNull()) return {};
    QImage argb = withFullPalette(low);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* a = low.constScanLine(y);
        const uchar* b = high.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (a[x] != b[x]) out[x] = kOpaqueBlack;
    }
    return argb;
}

}  // namespace

std::optional<Image> readBmp(std::string_view bytes, PictureBudget& budget) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    // Only the BMP reader: a file of another kind under a .bmp name is no bitmap.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    const int width = declared.width();
    // Negative for top-down rows; the most negative height is no picture.
    const int height = declared.height() == std::numeric_limits<int>::min() ? 0 : std::abs(declared.height());
    if (!budget.take(ImageSize{width, height})) return std::nullopt;
    const auto layout = layoutOf(bytes);
    if (!layout || layout->width != width || layout->height != height || !holdsItsData(*layout, bytes.size()))
        return std::nullopt;
    // No more than the declared picture at 4 bytes a pixel, in Qt's whole MiB.
    const std::size_t pictureBytes =
        std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int limitMiB = static_cast<int>((pictureBytes + (std::size_t{1} << 20) - 1) >> 20);
    QImage argb;
    if (layout->runLength()) {
        argb = readRunLengthWithBlackGaps(bytes, QSize(width, height), limitMiB);
    } else {
        // Qt leaves a row it cannot read whole as the memory was: a last row
        // without its padding gets it.
        std::string padded;
        std::string_view source = bytes;
        const std::size_t whole = layout->offset + stride(*layout) * static_cast<std::size_t>(height);
        if (layout->uncompressed() && bytes.size() < whole) {
            padded.assign(bytes);
            padded.resize(whole, '\0');
            source = padded;
        }
        QImage read;
        if (readInto(source, limitMiB, read) && read.size() == QSize(width, height))
            argb = withFullPalette(std::move(read));
    }
    if (argb.isNull() || argb.size() != QSize(width, height)) return std::nullopt;

    Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(row[x]);
            anyAlpha = anyAlpha || qAlpha(row[x]) != 0;
        }
    }
    if (!anyAlpha)
        for (auto& pixel : image.pixels) pixel |= kOpaqueBlack;
    return image;
}

}  // namespace zephyr::skin

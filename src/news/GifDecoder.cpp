// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zephyr::news {

namespace {

// ---- a walk over the file's blocks, before giflib allocates anything ----

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    // The bytes left are size minus pos_, and pos_ only moves forward after this check, so the
    // subtraction cannot wrap below zero. On failure nothing is consumed and `out` is left as it
    // was. Callers pass no `out` to skip bytes.
    bool take(std::size_t n, std::string_view* out = nullptr) {
        if (bytes_.size() - pos_ < n) return false;
        if (out) *out = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool byte(unsigned* out) {
        std::string_view b;
        // The casts through unsigned char here and in word() matter: where char is signed, a byte
        // such as 0xF0 would otherwise turn negative.
        if (!take(1, &b)) return false;
        *out = static_cast<unsigned char>(b[0]);
        return true;
    }
    bool word(unsigned* out) {
        std::string_view b;
        // GIF stores its numbers low byte first: the bytes 2C 01 give 0x2C + (0x01 << 8) = 300.
        if (!take(2, &b)) return false;
        *out = static_cast<unsigned char>(b[0]) | static_cast<unsigned>(static_cast<unsigned char>(b[1])) << 8;
        return true;
    }
    // Data sub-blocks up to and with the empty one that ends them.
    bool subBlocks() {
        // Each pass consumes at least its length byte, so the loop ends even on hostile lengths:
        // at the empty block, or with false when the bytes run out.
        for (unsigned size = 0;;) {
            if (!byte(&size)) return false;
            if (size == 0) return true;
            if (!take(size)) return false;
        }
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool sideAllowed(unsigned side) { return side >= 1 && side <= static_cast<unsigned>(kGifMaxSide); }

// True when the file is whole (up to its trailer) and every size in it is
// within the bounds; giflib then allocates no more than those allow.
bool withinBounds(std::string_view bytes) {
    ByteReader in(bytes);
    std::string_view signature;
    // The walk below reads the blocks in file order and returns false at the first thing it cannot
    // account for, so giflib is only opened on a file that passed to the end.
    if (!in.take(6, &signature) || (signature != "GIF87a" && signature != "GIF89a")) return false;
    unsigned width = 0, height = 0, flags = 0;
    if (!in.word(&width) || !in.word(&height) || !in.byte(&flags) || !in.take(2)) return false;
    if (!sideAllowed(width) || !sideAllowed(height)) return false;
    // The top flag bit says that a palette follows, and the low three bits give its size: 7 means
    // 3 << 8 = 768 bytes, which is 256 colours of three bytes.
    if ((flags & 0x80) && !in.take(3u << ((flags & 7) + 1))) return false;

    // Widened to 64 bits before multiplying. With sides of at most 4096 and at most 500 images,
    // the product below cannot overflow.
    const std::uint64_t screen = std::uint64_t{width} * height;
    std::uint64_t images = 0, rasters = 0;
    for (unsigned block = 0;;) {
        if (!in.byte(&block)) return false;
        // The trailer ends the walk, and bytes after it are not looked at.
        if (block == 0x3B) break;
        if (block == 0x21) {
            // An extension is one label byte and then its sub-blocks. The content is not judged
            // here.
            if (!in.take(1) || !in.subBlocks()) return false;
        } else if (block == 0x2C) {
            unsigned w = 0, h = 0, imageFlags = 0;
            // The four skipped bytes are the frame's left and top. Any position passes, since
            // clippedRect() later cuts the frame to the picture.
            if (!in.take(4) || !in.word(&w) || !in.word(&h) || !in.byte(&imageFlags)) return false;
            if (!sideAllowed(w) || !sideAllowed(h)) return false;
            if ((imageFlags & 0x80) && !in.take(3u << ((imageFlags & 7) + 1))) return false;
            // One byte for the starting code size, then the compressed pixels, which are stepped
            // over without being unpacked.
            if (!in.take(1) || !in.subBlocks()) return false;
            ++images;
            rasters += std::uint64_t{w} * h;
            // Two totals are held to the limit: the full canvases decodeGif() keeps for its
            // frames, and the frames' own rasters. At 4096 x 4096 a canvas is 2^24 pixels, so two
            // images just reach the limit of 2^25 and a third is refused. Checking inside the loop
            // stops at the first image too many.
            if (images > static_cast<std::uint64_t>(kGifMaxFrames) || screen * images > kGifMaxTotalPixels ||
                rasters > kGifMaxTotalPixels)
                return false;
        } else {
            return false;
        }
    }
    // A file that reaches its trailer without an image has nothing to show and is refused.
    return images > 0;
}

// ---- decoding ----

struct MemoryInput {
    std::string_view bytes;
    std::size_t pos = 0;
};

// giflib's read callback. It hands out what is left when fewer bytes remain than wanted, and the
// short count tells giflib that the input has ended. `pos` never passes the end, so the
// subtraction cannot wrap.
int readFromMemory(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(wanted, 0)), input->bytes.size() - input->pos);
    std::memcpy(buffer, input->bytes.data() + input->pos, n);
    input->pos += n;
    return static_cast<int>(n);
}

// Lets unique_ptr close the file on every return path. Closing also frees the saved images, so
// pointers into them must not outlive the handle.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::uint32_t argb(const GifColorType& c) {
    return 0xFF000000u | static_cast<std::uint32_t>(c.Red) << 16 | static_cast<std::uint32_t>(c.Green) << 8 | c.Blue;
}

struct Rect {
    int left, top, right, bottom;  // clipped to the picture, right and bottom exclusive
};

// Right and bottom are added up before clipping: in a picture 100 wide, a frame at left 90 with
// width 20 covers columns 90 to 99. A frame wholly outside gets equal edges, so the loops over it
// do nothing.
Rect clippedRect(const GifImageDesc& d, int width, int height) {
    const auto clip = [](long v, int limit) { return static_cast<int>(std::clamp<long>(v, 0, limit)); };
    return {clip(d.Left, width), clip(d.Top, height), clip(long{d.Left} + d.Width, width),
            clip(long{d.Top} + d.Height, height)};
}

}  // namespace

std::optional<GifAnimation> decodeGif(std::string_view bytes) {
    if (!withinBounds(bytes)) return std::nullopt;

    // Declared before the handle so that it outlives it: giflib keeps the pointer and reads
    // through it.
    MemoryInput input{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&input, readFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return std::nullopt;

    GifAnimation animation;
    animation.width = gif->SWidth;
    animation.height = gif->SHeight;
    const std::size_t area = static_cast<std::size_t>(animation.width) * static_cast<std::size_t>(animation.height);
    // One canvas is carried from frame to frame. It starts fully transparent, and each frame draws
    // over what the earlier ones left.
    std::vector<std::uint32_t> canvas(area, 0);
    animation.frames.reserve(static_cast<std::size_t>(gif->ImageCount));

    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        // A frame's own palette goes before the shared one. With neither, its indexes have no
        // colours and the whole file is refused.
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!colours || !image.RasterBits || desc.Width < 1 || desc.Height < 1) return std::nullopt;

        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        // This fails for a frame without a graphics control block, which then gets the plain
        // defaults: no disposal, no delay, no transparent index.
        if (DGifSavedExtensionToGCB(gif.get(), i, &control) != GIF_OK)
            control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

        // "Restore to previous" needs what lay under the frame before it drew.
        std::vector<std::uint32_t> before;
        // The copy must be made before drawing, and only this mode pays for it.
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas;

        const Rect r = clippedRect(desc, animation.width, animation.height);
        for (int y = r.top; y < r.bottom; ++y) {
            // Rows in the raster are as wide as the frame itself, not its clipped part, so the
            // step is desc.Width and the position is taken relative to the frame's corner.
            const GifByteType* row = image.RasterBits + static_cast<std::size_t>(y - desc.Top) * desc.Width;
            std::uint32_t* out = canvas.data() + static_cast<std::size_t>(y) * animation.width;
            for (int x = r.left; x < r.right; ++x) {
                const int index = row[x - desc.Left];
                // An index past the palette draws nothing, as the transparent one.
                if (index == control.TransparentColor || index >= colours->ColorCount) continue;
                out[x] = argb(colours->Colors[index]);
            }
        }

        // A delay of 0 or 1 becomes 100 / 10 = 10 hundredths, hence 100 ms below; a delay of 2
        // stays and gives 20 ms.
        const int hundredths = control.DelayTime <= 1 ? kGifShortDelayMs / 10 : control.DelayTime;
        // The canvas is copied before the disposal below, which changes only what the next frame
        // draws on. The other disposal modes leave the canvas as it is.
        animation.frames.push_back({canvas, hundredths * 10});

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // The background the frame goes back to is the page under the
            // picture, as browsers show it: transparent.
            for (int y = r.top; y < r.bottom; ++y)
                std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>(y) * animation.width + r.left,
                            r.right - r.left, 0u);
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return animation;
}

}  // namespace zephyr::news

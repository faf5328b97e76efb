// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/GifWriter.h"

#include <gif_lib.h>

#include <stdexcept>

namespace zephyr::news::testing {

namespace {

// giflib calls this for each piece it writes. UserData is the string given to EGifOpen(), and
// returning less than length would count as a failed write.
int writeToString(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

ColorMapObject* makeMap(const std::vector<Rgb>& colours) {
    if (colours.empty()) return nullptr;
    // giflib takes only tables whose size is a power of two, so three colours become four, the
    // last one black.
    int size = 2;
    while (size < static_cast<int>(colours.size())) size *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) table[i] = {colours[i].r, colours[i].g, colours[i].b};
    return GifMakeMapObject(size, table.data());
}

void check(int status, const char* what) {
    if (status != GIF_OK) throw std::runtime_error(std::string("giflib could not write ") + what);
}

}  // namespace

std::string writeGif(int width, int height, const std::vector<Rgb>& palette, const std::vector<TestFrame>& frames) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToString, &error);
    if (!gif) throw std::runtime_error("giflib could not start a file");
    // Control blocks belong to GIF89a, and the version has to be set before the screen descriptor,
    // which writes the header.
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = makeMap(palette);
    check(EGifPutScreenDesc(gif, width, height, 8, 0, global), "the screen");
    // giflib keeps a copy of its own, so this one is freed at once.
    GifFreeMapObject(global);
    for (const TestFrame& f : frames) {
        // A control block applies to the image that follows it, so it is written before the image
        // descriptor.
        if (f.controlBlock) {
            GraphicsControlBlock gcb{f.disposal, false, f.delayCs, f.transparent};
            GifByteType block[4];
            const auto length = EGifGCBToExtension(&gcb, block);
            check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block), "a control block");
        }
        ColorMapObject* local = makeMap(f.palette);
        check(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, local), "a frame");
        GifFreeMapObject(local);
        std::vector<int> rows;
        if (f.interlaced) {
            // The file holds the rows pass by pass.
            for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < f.height; y += step) rows.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y) rows.push_back(y);
        }
        for (const int y : rows) {
            // Needs f.indices to hold width x height entries, row after row. The row is a copy
            // because EGifPutLine() may change what it is given.
            std::vector<GifPixelType> row(f.indices.begin() + static_cast<std::ptrdiff_t>(y) * f.width,
                                          f.indices.begin() + static_cast<std::ptrdiff_t>(y + 1) * f.width);
            check(EGifPutLine(gif, row.data(), f.width), "a row");
        }
    }
    // Closing writes the trailer and frees gif, so out is whole only after this.
    check(EGifCloseFile(gif, &error), "the end");
    return out;
}

}  // namespace zephyr::news::testing

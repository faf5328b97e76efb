#include "skin/SkinPictures.h"

#include <cstring>

namespace zephyr::skin {

QImage toQImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    // 0xAARRGGBB words are exactly what Qt's ARGB32 holds per pixel.
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    return out;
}

}  // namespace zephyr::skin

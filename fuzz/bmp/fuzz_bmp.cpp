// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmaps as a skin's files are read: any bytes either read within the
// side cap and the budget or give no picture; a picture's memory grows with
// its file (a run of RLE data gives at most 255 pixels for two bytes); and the
// same bytes always give the same pixels (none comes from memory left as it was).
#include "FuzzCheck.h"
#include "skin/image/BmpReader.h"

#include <cstdint>
#include <string>

using namespace zephyr::skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    PictureBudget budget(kSkinBudgetBytes);
    const auto image = readBmp(file, budget);
    if (!image) return 0;
    FUZZ_CHECK(image->width > 0 && image->height > 0 && image->width <= kMaxSkinPictureSide &&
               image->height <= kMaxSkinPictureSide);
    FUZZ_CHECK(image->pixels.size() ==
               static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    FUZZ_CHECK(image->pixels.size() <= 128 * size);
    FUZZ_CHECK(budget.left() == kSkinBudgetBytes - 4 * image->pixels.size());
    PictureBudget again(kSkinBudgetBytes);
    const auto second = readBmp(file, again);
    FUZZ_CHECK(second && second->pixels == image->pixels);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/PictureBudget.h"

namespace zephyr::skin {

bool PictureBudget::take(ImageSize size) {
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxSkinPictureSide || size.height > kMaxSkinPictureSide)
        return false;
    const std::size_t bytes =
        std::size_t{4} * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    if (bytes > left_ || (within_ && !within_->take(size))) return false;
    left_ -= bytes;
    return true;
}

}  // namespace zephyr::skin

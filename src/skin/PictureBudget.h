// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a skin's pictures may cost. The size a file declares is checked here,
// before any decoder fills memory for it, so a few bytes claiming a huge
// picture never get it, whichever decoder reads them.
#include "skin/image/Image.h"

#include <cstddef>

namespace zephyr::skin {

// The skinned windows show 340 x 100 pixels and the chooser 441 x 272 (twice
// that with double-size pictures): a picture wider or taller than this is no
// skin's.
inline constexpr int kMaxSkinPictureSide = 4096;
// Decoded bytes one window's loading of a skin may take. The largest shipped
// skin needs about 0.3 MB, and at double size about 1.2 MB.
inline constexpr std::size_t kSkinBudgetBytes = std::size_t{16} << 20;
// The chooser decodes two tile pictures of every skin (60 x 77 shown): each
// skin's pair may take this much, and all tiles together the chooser's budget.
inline constexpr std::size_t kTileBudgetBytes = std::size_t{2} << 20;
inline constexpr std::size_t kChooserBudgetBytes = std::size_t{32} << 20;

class PictureBudget {
public:
    // `within`: a larger budget this one also draws on, which must outlive it.
    explicit PictureBudget(std::size_t bytes, PictureBudget* within = nullptr) : left_(bytes), within_(within) {}

    // Takes what a picture of that size decodes to (4 bytes a pixel). False,
    // taking nothing, when a side is over the cap or the bytes over what is left
    // here or in the budget it is within.
    bool take(ImageSize size);
    std::size_t left() const { return left_; }

private:
    std::size_t left_;
    PictureBudget* within_;
};

}  // namespace zephyr::skin

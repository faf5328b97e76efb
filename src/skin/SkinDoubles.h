// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Double-size pictures for screens scaled by two: a skin may hold "name@2x.bmp"
// beside "name.bmp" (and skin/other "name@2x.png" beside an overlay), drawn at
// twice the size. Each is optional: a window without one draws the plain
// picture scaled. Names match in any letter case, as the plain ones do.
#include "skin/ControlLayout.h"
#include "skin/SkinFiles.h"
#include "skin/image/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::skin {

struct SkinLook;

struct DoubleButton {
    std::optional<Image> normal;
    std::optional<Image> pressed;
    std::optional<Image> hover;
};

struct DoubleLook {
    // With the window's overlay blended in (from its own double only: a
    // background whose overlay has none stays plain, so the two never differ).
    std::optional<Image> background;
    DoubleButton mini;
    DoubleButton close;
    DoubleButton max;
    // Doubles present but unusable (they do not decode, or are not exactly
    // twice their plain picture's size): left out, for the window to log.
    std::vector<std::string> broken;
};

// "bkg.bmp" -> "bkg@2x.bmp"; a name without an extension gets "@2x" at its end.
std::string doubleName(std::string_view name);

// The double of the skin picture `name` reached as `plain`: none when there is
// no double; none, with its name added to `broken`, when it is unusable.
std::optional<Image> doublePicture(const SkinFiles& files, const std::optional<Image>& plain, std::string_view name,
                                   std::vector<std::string>& broken);

// The doubles of the plain pictures the look reached, each only where that
// picture was reached too.
DoubleLook loadDoubles(LayoutWindow window, const SkinLook& look, const SkinFiles& files);

}  // namespace zephyr::skin

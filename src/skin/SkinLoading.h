// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a skin into one of the three skinned windows. The steps run in a
// fixed order per window; the first picture that is missing or does not decode
// ends that window's loading, and what was loaded before it stays. The result
// says which parts were reached, and the window shows just those.
#include "skin/ControlLayout.h"
#include "skin/SkinDoubles.h"
#include "skin/SkinFiles.h"
#include "skin/image/Image.h"

#include <cstdint>
#include <optional>

namespace zephyr::skin {

struct ButtonLook {
    std::optional<Image> normal;
    std::optional<Image> pressed;
    std::optional<Image> hover;
};

struct SkinLook {
    LayoutKind layout = LayoutKind::Framed;
    // The background, with the window's overlay blended in when it has one.
    std::optional<Image> background;
    ButtonLook mini;
    ButtonLook close;
    ButtonLook max;
    // The layout's places were reached: labels and buttons move to them (and
    // the player's full-screen button shows only in the framed layout).
    bool placed = false;
    // Every step ran: the command box then stores the skin's name.
    bool complete = false;
    // The colour of the window's texts (0xRRGGBB). It goes with the background:
    // once the new one is in, the skin's "TextColor" (the program's white when
    // it gives none); none while the loading stopped before it, so the texts
    // keep the colour of the background still shown.
    std::optional<std::uint32_t> textColor;
    // Double-size pictures for scaled screens, where the skin has them.
    DoubleLook doubles;
};

inline constexpr std::uint32_t kPlainTextColor = 0xFFFFFF;

// Whether the double-size pictures are looked for (only a scaled screen draws them).
enum class Doubles { Skip, Load };

SkinLook loadSkin(LayoutWindow window, const SkinFiles& files, Doubles doubles = Doubles::Skip);

// "#RRGGBB" or "RRGGBB"; none for anything else.
std::optional<std::uint32_t> parseTextColor(std::string_view text);

}  // namespace zephyr::skin

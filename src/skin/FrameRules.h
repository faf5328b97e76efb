// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame operations every skinned window carries (place, stay on top,
// opacity), as rules over the settings file.
#include "settings/Options.h"

#include <optional>
#include <string>
#include <string_view>

namespace zephyr::skin {

// A window's frame remembers its place under the window's own settings.
using FrameRole = settings::WindowPlace;

// Stay-on-top: only the exact text "True" in the stay-on-top setting keeps windows on top.
bool topMostFromSetting(std::string_view value);

// What applyOpacity applies. Values the program stores lie above 20 and below 256
// (fractions as typed are rounded); anything else, empty included, means 180
// so a hand-edited file can never make the windows vanish.
inline constexpr int kDefaultOpacity = 180;
struct OpacityDecision {
    int alpha = kDefaultOpacity;
    // The command box's new opacity value, when it changes.
    std::optional<std::string> newOpacityValue;
    // What the command box stores as its opacity; never set for the other windows.
    std::optional<std::string> writeTM;
};
OpacityDecision decideOpacity(std::string_view opacityValue, FrameRole role);

// applyOpacity's rule with its settings write: updates the command box's opacity
// value, stores it for the command box, returns the alpha to apply.
int applyOpacity(std::string& opacityValue, FrameRole role, settings::Options& options);

}  // namespace zephyr::skin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/FrameRules.h"

#include "settings/Settings.h"
#include "settings/StoredNumbers.h"

#include <algorithm>
#include <cmath>

namespace zephyr::skin {

bool topMostFromSetting(std::string_view value) { return settings::isOn(value); }

OpacityDecision decideOpacity(std::string_view opacityValue, FrameRole role) {
    OpacityDecision decision;
    const bool box = role == FrameRole::CommandBox;
    const auto number = settings::parseDecimal(opacityValue);
    // The limits are tested before rounding: 20.4 passes and gives 20, while 255.7 rounds to 256
    // and is held at 255.
    if (number && *number > 20 && *number < 256) {
        // Round half to even, like the whole-number conversion the value was designed for.
        decision.alpha = std::min(255, static_cast<int>(std::nearbyint(*number)));
        // Stored as typed, so "200.5" stays in the settings while the alpha is 200.
        if (box) decision.writeTM = std::string(opacityValue);
        return decision;
    }
    decision.alpha = kDefaultOpacity;
    if (box) {
        decision.newOpacityValue = std::to_string(kDefaultOpacity);
        decision.writeTM = *decision.newOpacityValue;
    }
    return decision;
}

int applyOpacity(std::string& opacityValue, FrameRole role, settings::Options& options) {
    const auto decision = decideOpacity(opacityValue, role);
    if (decision.newOpacityValue) opacityValue = *decision.newOpacityValue;
    if (decision.writeTM) options.setOpacity(*decision.writeTM);
    return decision.alpha;
}

}  // namespace zephyr::skin

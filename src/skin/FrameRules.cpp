#include "skin/FrameRules.h"

#include "settings/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zephyr::skin {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number (sign, digits, fraction, exponent); no hex, no inf/nan.
std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!ok) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

PlaceKeys placeKeys(FrameRole role) {
    switch (role) {
    case FrameRole::CommandBox: return {"wl.top", "wl.left"};
    case FrameRole::Player: return {"player.top", "player.left"};
    case FrameRole::Lyrics: return {"LrcShow.top", "LrcShow.left"};
    }
    return {"wl.top", "wl.left"};
}

std::optional<long long> parseTwips(std::string_view text) {
    const auto value = parseNumber(text);
    // Far beyond any desktop; keeps the pixel arithmetic well inside int.
    constexpr double kLimit = 15.0 * 1'000'000;
    if (!value || std::fabs(*value) > kLimit) return std::nullopt;
    return std::llround(*value);
}

StoredPlace readPlace(FrameRole role) {
    const auto keys = placeKeys(role);
    return {parseTwips(settings::ReadIni(settings::kSection, keys.top)),
            parseTwips(settings::ReadIni(settings::kSection, keys.left))};
}

void SaveLR(FrameRole role, long long topTwips, long long leftTwips) {
    const auto keys = placeKeys(role);
    settings::WriteIni(settings::kSection, keys.top, std::to_string(topTwips));
    settings::WriteIni(settings::kSection, keys.left, std::to_string(leftTwips));
}

bool topMostFromSetting(std::string_view bTopMost) { return bTopMost == "True"; }

bool readTopMost() { return topMostFromSetting(settings::ReadIni(settings::kSection, "bTopMost")); }

OpacityDecision decideOpacity(std::string_view opacityValue, FrameRole role) {
    OpacityDecision decision;
    const bool box = role == FrameRole::CommandBox;
    const auto number = parseNumber(opacityValue);
    if (number && *number > 20 && *number < 256) {
        // Round half to even, like the whole-number conversion the value was designed for.
        decision.alpha = std::min(255, static_cast<int>(std::nearbyint(*number)));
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

int TMSetting(std::string& opacityValue, FrameRole role) {
    const auto decision = decideOpacity(opacityValue, role);
    if (decision.newOpacityValue) opacityValue = *decision.newOpacityValue;
    if (decision.writeTM) settings::WriteIni(settings::kSection, "TM", *decision.writeTM);
    return decision.alpha;
}

}  // namespace zephyr::skin

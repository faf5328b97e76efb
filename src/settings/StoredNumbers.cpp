// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredNumbers.h"

#include <algorithm>

#include <charconv>
#include <cmath>

namespace zephyr::settings {

// Turns stored text into numbers, with nullopt for text that is not one. parseDecimal takes the
// whole text or nothing; parseTwips then rejects values out of range, while storedVolume clamps
// them.
std::optional<double> parseDecimal(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Keeps out "inf" and "nan", which from_chars would otherwise accept.
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!ok) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check rejects text such as "1-2", which passes the character filter but stops
    // parsing after the 1.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> parseTwips(std::string_view text) {
    const auto value = parseDecimal(text);
    // Far beyond any desktop; keeps the pixel arithmetic well inside int.
    constexpr double kLimit = 15.0 * 1'000'000;
    if (!value || std::fabs(*value) > kLimit) return std::nullopt;
    return std::llround(*value);
}

std::optional<int> storedVolume(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value) return std::nullopt;
    // Clamping comes before the cast because a double such as 1e300 does not fit an int; here it
    // gives 100.
    return static_cast<int>(std::clamp(std::nearbyint(*value), 0.0, 100.0));
}

}  // namespace zephyr::settings

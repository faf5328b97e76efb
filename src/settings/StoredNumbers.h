// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers kept as text in the settings file, read as the program always has.
#include <optional>
#include <string_view>

namespace zephyr::settings {

// A plain decimal number, blanks around it allowed (sign, digits, fraction,
// exponent); no hex, no inf or nan, nothing trailing.
std::optional<double> parseDecimal(std::string_view text);

// A stored coordinate: decimal text of a number of twips. Anything that is not
// a number (or too large to be a place) gives nullopt and the window keeps its own.
std::optional<long long> parseTwips(std::string_view text);

// A stored volume: nullopt when empty or not a number (the player keeps its
// volume), else the nearest whole number within 0..100.
std::optional<int> storedVolume(std::string_view text);

}  // namespace zephyr::settings

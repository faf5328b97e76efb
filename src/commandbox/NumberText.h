// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a typed text reads as a number, and its value.
//
// A plain run of digits is a number (a QQ number is one). So are the other
// decimal forms this platform's C locale reads as one whole number: spaces
// around it, a leading sign, a fraction after ".", e.g. " 150", "+150",
// "150.5". Not counted: exponents, hexadecimal, "inf"/"nan" and thousands
// separators (the C locale has none): the library would read them, but nobody
// types them as a number, and a value stored from them could not be read back
// as the same number by the windows that use it.
#include <optional>
#include <string_view>

namespace zephyr::commandbox {

bool readsAsNumber(std::string_view text);

// The value of a text that reads as a number; nullopt otherwise. Very long
// digit runs give a very large (or infinite) value, never an error.
std::optional<double> numberValue(std::string_view text);

}  // namespace zephyr::commandbox

#pragma once
// Numbers kept as text in the settings file.
#include <optional>
#include <string_view>

namespace zephyr::skin {

// A plain decimal number, blanks around it allowed (sign, digits, fraction,
// exponent); no hex, no inf or nan, nothing trailing.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace zephyr::skin

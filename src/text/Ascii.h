// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ASCII-only letter case and trimming for keys, names and file endings.
// Header-only so that the engine module can use it without linking more.
#include <cstddef>
#include <string_view>

namespace zephyr::text {

// 'A'..'Z' to 'a'..'z'; every other byte, UTF-8 included, as it is.
constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal when the texts differ at most in the case of ASCII letters.
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// `s` without any of `chars` at its start and end.
constexpr std::string_view trimmed(std::string_view s, std::string_view chars) {
    const auto first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

}  // namespace zephyr::text

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for UTF-8 text held in std::string.
#include <cstddef>
#include <string>
#include <string_view>

namespace zephyr::text {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(std::string_view bytes);

// Length in bytes of the well-formed sequence starting at bytes[i], or 0.
std::size_t sequenceLength(std::string_view bytes, std::size_t i);

// At most maxBytes bytes, never cutting a character in two.
std::string cutToBytes(std::string_view utf8, std::size_t maxBytes);

// The first maxChars characters (code points).
std::string firstChars(std::string_view utf8, std::size_t maxChars);

// The last n characters (the whole text when shorter).
std::string lastChars(std::string_view utf8, std::size_t n);

// Number of characters (code points); stray bytes count one each.
std::size_t charCount(std::string_view utf8);

// The character at position index (0-based) as its own string, "" past the end.
std::string charAt(std::string_view utf8, std::size_t index);

// The text without its first n characters.
std::string dropChars(std::string_view utf8, std::size_t n);

}  // namespace zephyr::text

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

namespace zephyr::text {

// Reads the byte at i unchecked, so i must be below the size. The lead byte gives the length, and
// the continuation bytes must then confirm it.
std::size_t sequenceLength(std::string_view b, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    const std::size_t n = b.size();
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text
    // yields 0.
    auto cont = [&](std::size_t k) { return k < n && (at(k) & 0xC0) == 0x80; };
    // C0 and C1 are left out: they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        const unsigned char c1 = at(i + 1);
        if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
        if (c == 0xED && c1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        const unsigned char c1 = at(i + 1);
        // Below 90 the value would be under U+10000, which fits in three bytes.
        if (c == 0xF0 && c1 < 0x90) return 0;
        // Above 8F the value would pass U+10FFFF, the last code point.
        if (c == 0xF4 && c1 > 0x8F) return 0;
        return 4;
    }
    return 0;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = sequenceLength(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

namespace {
// Step over one character; a malformed byte counts as one character.
std::size_t step(std::string_view s, std::size_t i) {
    // Never 0, which keeps the loops below moving through malformed text.
    const std::size_t len = sequenceLength(s, i);
    return len == 0 ? 1 : len;
}
}  // namespace

// Stops before the character that would pass the limit: two three-byte characters cut to 4 bytes
// leave 3.
std::string cutToBytes(std::string_view utf8, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t next = i + step(utf8, i);
        if (next > maxBytes) break;
        i = next;
    }
    return std::string(utf8.substr(0, i));
}

std::string firstChars(std::string_view utf8, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < utf8.size() && count < maxChars; ++count) i += step(utf8, i);
    return std::string(utf8.substr(0, i));
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) i += step(utf8, i);
    return count;
}

std::string lastChars(std::string_view utf8, std::size_t n) {
    const std::size_t total = charCount(utf8);
    // The comparison also keeps total - n from wrapping. With 5 characters and n = 2, the first 3
    // are dropped.
    return total <= n ? std::string(utf8) : dropChars(utf8, total - n);
}

std::string dropChars(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < utf8.size() && count < n; ++count) i += step(utf8, i);
    return std::string(utf8.substr(i));
}

std::string charAt(std::string_view utf8, std::size_t index) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < utf8.size() && count < index; ++count) i += step(utf8, i);
    // Reached for an index past the end and for empty text.
    if (i >= utf8.size()) return {};
    return std::string(utf8.substr(i, step(utf8, i)));
}

}  // namespace zephyr::text

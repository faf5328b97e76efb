// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv/MpvCommandText.h"

namespace zephyr::player {

// Builds command text for mpv: mpvLoadCommands() passes each entry through mpvQuoted() and joins
// the commands, while the mode goes in unquoted and so must be a plain word.
std::string mpvQuoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string mpvLoadCommands(std::span<const std::string> entries, std::string_view mode) {
    std::string text;
    for (const std::string& entry : entries) {
        // Only between commands; no entries give an empty text.
        if (!text.empty()) text += ';';
        text += "no-osd raw loadfile ";
        text += mpvQuoted(entry);
        text += ' ';
        text += mode;
    }
    return text;
}

}  // namespace zephyr::player

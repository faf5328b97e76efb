// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/DesktopEntry.h"

#include <fstream>

namespace zephyr::process {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Calls f(line) for each line until it returns false.
template <typename F>
void forEachLine(std::string_view text, F f) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!f(trim(line))) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string groupValue(std::string_view text, std::string_view group, std::string_view key) {
    std::string value;
    bool inGroup = false;
    forEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        if (line.front() == '[') {
            if (inGroup) return false;  // the group is over
            inGroup = line.size() == group.size() + 2 && line.back() == ']' && line.substr(1, group.size()) == group;
            return true;
        }
        if (!inGroup) return true;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || trim(line.substr(0, eq)) != key) return true;
        value = std::string(trim(line.substr(eq + 1)));
        return false;
    });
    return value;
}

std::string desktopEntryValue(std::string_view text, std::string_view key) {
    return groupValue(text, "Desktop Entry", key);
}

bool isDesktopEntry(std::string_view text) {
    bool found = false;
    forEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        found = line == "[Desktop Entry]";
        return false;  // the first group decides
    });
    return found;
}

ShortcutText readShortcutFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "the shortcut cannot be read"};
    // One byte more than allowed tells a file of exactly the limit from a larger one.
    std::string bytes(maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return {std::nullopt, "the shortcut cannot be read"};
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > maxBytes) return {std::nullopt, "the shortcut is larger than " + std::to_string(maxBytes) + " bytes"};
    bytes.resize(got);
    return {std::move(bytes), {}};
}

}  // namespace zephyr::process

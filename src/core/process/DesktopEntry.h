// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a desktop entry (the Linux shortcut file) just far enough to open it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::process {

// The value of `key` in the first [group] of a desktop-entry style file (desktop
// entries, mimeapps.list), or "" when absent.
std::string groupValue(std::string_view text, std::string_view group, std::string_view key);

// The value of `key` in the [Desktop Entry] group, or "" when absent.
std::string desktopEntryValue(std::string_view text, std::string_view key);

// True when the text is a desktop entry (it has a [Desktop Entry] group).
bool isDesktopEntry(std::string_view text);

// The most a shortcut file may hold. Translations make desktop entries long,
// but never near this; anything larger is refused whole rather than read in
// part, as a cut entry would run a cut command.
inline constexpr std::size_t kMaxShortcutBytes = 1024 * 1024;

// A shortcut file read whole, or why it was not.
struct ShortcutText {
    std::optional<std::string> text;
    std::string refusal;  // "" when read
};
ShortcutText readShortcutFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxShortcutBytes);

}  // namespace zephyr::process

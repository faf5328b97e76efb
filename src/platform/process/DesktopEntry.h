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

// The first bytes of a file (a shortcut is small; a huge or unreadable one is
// cut off rather than read whole). nullopt when it cannot be opened.
std::optional<std::string> readShortcutFile(const std::filesystem::path& path);

}  // namespace zephyr::process

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting with the session: the XDG autostart entry that starts this copy of
// the program when the user logs in, and whether an entry found there is ours.
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyr::tray {

// $XDG_CONFIG_HOME/autostart/zephyr.desktop, or ~/.config/autostart/zephyr.desktop
// when XDG_CONFIG_HOME is unset or not an absolute path.
std::filesystem::path loginStartEntryPath(std::string_view configHome, std::string_view home);

// One word of an Exec= value that gives back `argument` exactly: always quoted,
// with the characters the quoting reserves escaped, then the escapes of every
// desktop-entry string, and "%" doubled so it starts no field code.
std::string quoteDesktopExecWord(std::string_view argument);

// The whole entry starting `executable` with no arguments.
std::string loginStartEntryText(std::string_view executable);

// Whether the entry's [Desktop Entry] group has an Exec= whose program is
// `executable`, and the entry is not switched off (Hidden=true or
// X-GNOME-Autostart-enabled=false).
bool entryStartsProgram(std::string_view entryText, std::string_view executable);

}  // namespace zephyr::tray

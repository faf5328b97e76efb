// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the command of the desktop's default web browser: the handler of
// x-scheme-handler/http in the mimeapps.list files, and the Exec= line of its
// desktop entry, with "%u"/"%U" turned into "%1" and other field codes dropped.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::browser {

struct XdgFolders {
    std::vector<std::filesystem::path> configDirs;  // $XDG_CONFIG_HOME first, then $XDG_CONFIG_DIRS
    std::vector<std::filesystem::path> dataDirs;    // $XDG_DATA_HOME first, then $XDG_DATA_DIRS
    std::vector<std::string> desktopNames;          // $XDG_CURRENT_DESKTOP, lower case
    static XdgFolders fromEnvironment();
};

// The desktop entry file name (e.g. "firefox.desktop") that opens http links, or "".
std::string defaultBrowserEntry(const XdgFolders& folders);

// The Exec= value of a desktop entry's [Desktop Entry] group, or "".
std::string execLineOf(std::string_view desktopFileText);

// Exec= field codes turned into the "%1" placeholder form.
std::string execToBrowserCommand(std::string_view exec);

// All of the above; "" when nothing is found.
std::string registeredBrowserCommand(const XdgFolders& folders);
std::string registeredBrowserCommand();

}  // namespace zephyr::browser

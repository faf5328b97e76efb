// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text rules of the player's open and save commands, free of any window.
#include "core/PlayState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::player::commands {

// The web-address test: the first two characters are "ht", "Ht" or "HT"
// (any other mixture, such as "hT", is not an address).
bool isWebAddress(std::string_view address);

// The file-name part of a path or address: the text after its last "/".
std::string fileNamePart(std::string_view path);

// A folder and a name joined by one "/", none added when the folder already ends with it.
std::string joinFolder(std::string_view folder, std::string_view name);

// The local file an address stands for: a path as it is ("~/" meaning home),
// a "file://" address decoded; nullopt for other addresses and for text no
// file can be named by (empty, or holding a NUL).
std::optional<std::filesystem::path> localFileOf(std::string_view address);

// The file name a saved playing list gets: the typed name followed by the last
// four characters of the list's address, kept in their letter case.
std::string savedListFileName(std::string_view name, std::string_view listUrl);

// The message shown after the playing list was saved under `name`.
std::string savedListMessage(std::string_view name);

}  // namespace zephyr::player::commands

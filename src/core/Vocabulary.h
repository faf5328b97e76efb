// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words and folder names the command box and the player both speak. Every list
// holds exactly the spellings that count; any other mixture of letter case does
// not.
#include "core/ProgramTitle.h"

#include "core/UserText.h"

#include <array>
#include <string_view>

namespace zephyr {

// The first two characters of a web address.
inline constexpr std::array<std::string_view, 3> kWebPrefixes = {"HT", "Ht", "ht"};

// Below the data folder: named playlists, and the one the player works on.
inline constexpr std::string_view kPlaylistFolder = "playlist";
inline constexpr std::string_view kWorkingPlaylist = "playlist.m3u";

// Around the name of a playlist just saved under a name.
inline constexpr std::string_view kAddSucceededBefore =
    ZEPHYR_TEXT("Zephyr", "嘻嘻..播放列表添加成功！以后只需在输入框中输入 ");
inline constexpr std::string_view kAddSucceededAfter = ZEPHYR_TEXT("Zephyr", " 就可以播放该列表了！");

template <std::size_t N>
constexpr bool isOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
    for (const auto item : list)
        if (text == item) return true;
    return false;
}

// A path on this machine: it begins with "/" or "~/" (the home folder).
inline bool isLocalPath(std::string_view text) { return text.substr(0, 1) == "/" || text.substr(0, 2) == "~/"; }

}  // namespace zephyr

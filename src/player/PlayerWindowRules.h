// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player window's rules over the control's state and the settings file,
// free of any window.
#include "core/PlayState.h"

#include <optional>
#include <string>
#include <string_view>

namespace zephyr::player {

// What the 500 ms tick writes: the time line ("" when nothing is open, else
// position "/" length) and, when something is open, the title line with its
// tooltip ("Author - title", or the title alone).
struct TickLines {
    std::string timeLine;
    std::optional<std::string> titleLine;
    bool operator==(const TickLines&) const = default;
};
TickLines tickLines(std::string_view position, std::string_view duration, std::string_view author,
                    std::string_view title);

// The title line when the engine went back to rest without opening the address
// it was last given (a missing file, a dead stream): that address's name, as an
// item that opened without tags would show it, so the line tells what the
// player was asked for. nullopt while something is open or was played since,
// and for an address that names nothing.
std::optional<std::string> unopenedTitleLine(PlayState playState, std::string_view openSource,
                                             std::string_view addressSet);

// The full-screen button acts only while an item plays or is paused.
bool fullScreenAllowed(PlayState playState);

// The playlist-address test: the address's last four characters are one of
// the listed spellings of ".m3u", ".asx" and ".wpl".
bool isPlaylistAddress(std::string_view url);

}  // namespace zephyr::player

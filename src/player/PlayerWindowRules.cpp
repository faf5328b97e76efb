// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerWindowRules.h"

#include "player/MediaAddress.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zephyr::player {

TickLines tickLines(std::string_view position, std::string_view duration, std::string_view author,
                    std::string_view title) {
    TickLines lines;
    // Nothing open: the time line empties and the title line keeps what it shows.
    if (position.empty()) return lines;
    lines.timeLine = std::string(position) + "/" + std::string(duration);
    lines.titleLine = author.empty() ? std::string(title) : std::string(author) + " - " + std::string(title);
    return lines;
}

std::optional<std::string> unopenedTitleLine(PlayState playState, std::string_view openSource,
                                             std::string_view addressSet) {
    // Ready with no item: the engine has nothing open and played nothing since
    // the address was set (a stop or an ended list leaves it Stopped).
    if (playState != PlayState::Ready || !openSource.empty()) return std::nullopt;
    std::string name = itemName(addressSet);
    if (name.empty()) return std::nullopt;
    return name;
}

bool fullScreenAllowed(PlayState playState) {
    return playState == PlayState::Playing || playState == PlayState::Paused;
}

bool isPlaylistAddress(std::string_view url) {
    static constexpr std::array<std::string_view, 9> kEndings{".m3u", ".M3u", ".M3U", ".asx", ".Asx",
                                                              ".ASX", ".wpl", ".Wpl", ".WPL"};
    if (url.size() < 4) return false;
    const auto tail = url.substr(url.size() - 4);
    return std::find(kEndings.begin(), kEndings.end(), tail) != kEndings.end();
}

}  // namespace zephyr::player

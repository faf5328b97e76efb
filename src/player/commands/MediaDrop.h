// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drop of files or a folder on the player does. Only the first item
// decides: a folder plays its listed media as the working playlist, one other
// item plays as it is, several play as the working playlist in drop order.
#include <optional>
#include <string>
#include <vector>

namespace zephyr::player::commands {

struct MediaDropPlan {
    // Rewrite the working playlist with these entries (an empty list empties it).
    std::optional<std::vector<std::string>> workingList;
    // Then set the control's URL to the working playlist.
    bool playWorkingList = false;
    // Set the control's URL to this one item.
    std::optional<std::string> playItem;

    bool operator==(const MediaDropPlan&) const = default;
};

// Reads the file system: whether the first item is a folder, and its listing.
// A folder that cannot be read, or a drop without items, plans nothing.
MediaDropPlan planMediaDrop(const std::vector<std::string>& paths);

}  // namespace zephyr::player::commands

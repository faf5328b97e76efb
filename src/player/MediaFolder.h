// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder listing behind a dropped folder: which files of one folder the
// player takes as media.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zephyr::player {

// Names of the plain files directly in `folder` (no subfolders, no hidden files)
// ending in one of kFolderMediaExtensions (any letter case), sorted by
// name ignoring case. nullopt when the path is not a folder or the folder cannot
// be read; callers that must tell the two apart test std::filesystem::is_directory first.
std::optional<std::vector<std::string>> listMediaFolder(const std::filesystem::path& folder);

// Whether one file name ends in one of kFolderMediaExtensions, in any letter case.
bool matchesMediaFolderPattern(std::string_view fileName);

}  // namespace zephyr::player

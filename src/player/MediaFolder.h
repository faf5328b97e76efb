#pragma once
// The folder listing behind a dropped folder: which files of one folder the
// player takes as media.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zephyr::player {

// The pattern the listing shows, extensions compared ignoring case.
inline constexpr const char* kMediaFolderPattern = "*.wma;*.mp3;*.wav;*.mid;*.ape;*.flac";

// Names of the plain files directly in `folder` (no subfolders, no hidden files)
// that match kMediaFolderPattern, sorted by name ignoring case. nullopt when the
// path is not a folder or the folder cannot be read; callers that must tell the
// two apart test std::filesystem::is_directory first.
std::optional<std::vector<std::string>> listMediaFolder(const std::filesystem::path& folder);

// Whether one file name matches kMediaFolderPattern.
bool matchesMediaFolderPattern(std::string_view fileName);

}  // namespace zephyr::player

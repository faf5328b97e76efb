// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/FileStamp.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::settings {

// The whole file, or nullopt when it does not exist, cannot be read, or holds
// more than maxBytes. `stamp` (when given) gets the stamp of the file read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = static_cast<std::size_t>(-1),
                                         FileStamp* stamp = nullptr);

// Replaces the file in one step: the bytes go to a temporary file in the same
// folder, which is flushed and then renamed over the target, so a crash or a full
// disk leaves either the old file or the new one, never half of one.
// A symbolic link is kept: the write lands in the file at the end of its chain
// (created when missing, provided its folder exists). A file we may not write
// (no write bit for its owner when we are the owner or root) is left alone.
// On failure, `problem` (when given) says why.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* problem = nullptr);

// Removes temporary files that writes killed half-way left beside `path` (or
// beside the file its link leads to): regular files of ours named like the
// file plus "." and six letters or digits, last changed over a minute ago and
// not locked by a write in progress. Returns how many went.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& path);

}  // namespace zephyr::settings

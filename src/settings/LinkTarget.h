// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a write to a path lands when the path is a symbolic link.
#include <filesystem>
#include <optional>

namespace zephyr::settings {

// The path at the end of `path`'s chain of symbolic links (`path` itself when it
// is not a link); the last one may not exist. nullopt when the chain loops or
// cannot be read.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path);

}  // namespace zephyr::settings

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files named in any letter case, as the file system the skins and lyric
// files were first written for matched them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace zephyr {

// The entry of `folder` named `name` in any letter case that `accept` takes
// (every entry when it is empty): the exact name first, otherwise the first
// match in name order. None when nothing matches.
std::optional<std::filesystem::path> findIgnoringCase(
    const std::filesystem::path& folder, std::string_view name,
    const std::function<bool(const std::filesystem::path&)>& accept = {});

}  // namespace zephyr

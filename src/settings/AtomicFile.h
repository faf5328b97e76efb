#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephyr::settings {

// The whole file, or nullopt when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file in one step: the bytes go to a temporary file in the same
// folder, which is flushed and then renamed over the target, so a crash or a full
// disk leaves either the old file or the new one, never half of one.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zephyr::settings

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an open dialog starts. Left to itself the dialog would start in the
// process's working folder, which for a program started from the desktop's
// menu is a folder the user never chose.
#include <filesystem>
#include <optional>

namespace zephyr::platform {

// What an open dialog is for; each kind remembers its own folder.
enum class OpenKind { AnyFile, Media };

// The folder where the last dialog of this kind was left, while it is still a
// folder; otherwise the user's music folder for media (when it is there); the
// home folder otherwise.
std::filesystem::path startFolder(OpenKind kind, const std::optional<std::filesystem::path>& lastLeft,
                                  const std::filesystem::path& musicFolder, const std::filesystem::path& home);

}  // namespace zephyr::platform

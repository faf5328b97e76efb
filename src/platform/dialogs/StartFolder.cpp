// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/StartFolder.h"

namespace zephyr::platform {

namespace {
// Picks the first candidate that is a folder now, trying the last one left, then the music folder
// for media; home is the final fallback and is returned unchecked.
bool isFolder(const std::filesystem::path& p) {
    std::error_code ec;
    // With an error_code the test gives false instead of throwing, so a vanished or unreachable
    // folder just moves the choice on.
    return !p.empty() && std::filesystem::is_directory(p, ec);
}
}  // namespace

std::filesystem::path startFolder(OpenKind kind, const std::optional<std::filesystem::path>& lastLeft,
                                  const std::filesystem::path& musicFolder, const std::filesystem::path& home) {
    if (lastLeft && isFolder(*lastLeft)) return *lastLeft;
    if (kind == OpenKind::Media && isFolder(musicFolder)) return musicFolder;
    return home;
}

}  // namespace zephyr::platform

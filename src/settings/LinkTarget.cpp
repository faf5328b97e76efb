// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LinkTarget.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace zephyr::settings {

std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    // As many hops as the kernel follows before it calls a chain a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), buffer, sizeof buffer);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof buffer) return std::nullopt;
        const std::filesystem::path next(std::string(buffer, static_cast<std::size_t>(n)));
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace zephyr::settings

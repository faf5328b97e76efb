// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home folder in a typed path.
#include <string>
#include <string_view>

namespace zephyr::text {

// "~" and "~/..." with `home` put in for the "~"; anything else ("~user/x",
// "/a/~/b") unchanged.
inline std::string expandHome(std::string_view path, std::string_view home) {
    if (path == "~") return std::string(home);
    if (path.starts_with("~/")) return std::string(home) + std::string(path.substr(1));
    return std::string(path);
}

}  // namespace zephyr::text

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name and version as its messages, balloons and tray tip show it.
#include <string_view>

namespace zephyr {

inline constexpr std::string_view kProgramTitle = "Zephyr V5.0";

}  // namespace zephyr

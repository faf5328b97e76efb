// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace zephyr::player {

// "mm:ss" for a time in seconds (minutes keep counting past 59).
std::string formatMinutesSeconds(double seconds);

}  // namespace zephyr::player

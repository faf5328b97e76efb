// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File dialog filters are written "description| pattern;pattern|description| pattern"
// (pairs separated by "|"); Qt wants "description (pattern pattern);;...".
#include <string>
#include <string_view>

namespace zephyr::platform {

std::string toQtFilter(std::string_view pairs);

}  // namespace zephyr::platform

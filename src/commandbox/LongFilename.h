// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored spelling of a path given in another letter case.
#include "commandbox/FileSystem.h"

#include <string>
#include <string_view>

namespace zephyr::commandbox {

// Each component of an absolute path ("/..." or "~/...") looked up as a
// directory entry: the exact name when there is one, otherwise the single entry
// whose name matches ignoring (ASCII) letter case. "" when a component is
// missing or more than one entry matches, and for any other form of path.
std::string longFileName(std::string_view path, const FileSystem& files, std::string_view home);

}  // namespace zephyr::commandbox

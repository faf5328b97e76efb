// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Problems of the box's rules the user is not told about (a lyric file that
// cannot be read, a folder that cannot be made) go where the program points
// them: its log. Plain C++, so the rules need no logging library; with nothing
// installed they are dropped.
#include <string_view>

namespace zephyr::commandbox {

using BoxProblemLog = void (*)(std::string_view message);

// Installs `log` (nullptr drops messages) and returns the one it replaces.
BoxProblemLog setBoxProblemLog(BoxProblemLog log);

void reportBoxProblem(std::string_view message);

}  // namespace zephyr::commandbox

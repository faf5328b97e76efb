// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings problems the user is not told about (a refused write, leftovers
// cleared away) go where the program points them: its log. Plain C++, so the
// settings code needs no logging library; with nothing installed they are dropped.
#include <string_view>

namespace zephyr::settings {

enum class ProblemLevel { Info, Warning };
using ProblemLog = void (*)(ProblemLevel level, std::string_view message);

// Installs `log` (nullptr drops messages) and returns the one it replaces.
ProblemLog setProblemLog(ProblemLog log);

void reportProblem(ProblemLevel level, std::string_view message);

}  // namespace zephyr::settings

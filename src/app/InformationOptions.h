// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --help and --version: answered on standard output before anything else runs,
// so they never start the program or reach a running copy.
#include <optional>

namespace zephyr::app {

// The exit status when the command line is exactly one of "--help", "-h",
// "--version" or "-V" (its text printed); nullopt for every other command line,
// which the program takes as its one path or address, as always.
std::optional<int> answerInformationOption(int argc, const char* const* argv);

}  // namespace zephyr::app

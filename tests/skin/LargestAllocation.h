// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest single operator-new or malloc request since the last reset, for checking
// that a decoder refuses a file's claimed size before allocating it.
#include <cstddef>

namespace zephyr::test {
void resetLargestAllocation();
std::size_t largestAllocation();
}  // namespace zephyr::test

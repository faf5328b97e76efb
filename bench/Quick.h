// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick run (bench/run.sh --quick, ZEPHYR_BENCH_QUICK=1) that CI makes:
// every benchmark still goes through all its steps to its end, with a few
// rounds only, so that one that can no longer run is seen; its figures are not
// worth comparing.
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zephyr::bench {

inline bool quickRun() {
    const char* quick = std::getenv("ZEPHYR_BENCH_QUICK");
    return quick && *quick && std::string_view(quick) != "0";
}

// `full` rounds, or at most `quick` in a quick run.
inline int rounds(int full, int quick = 3) { return quickRun() ? std::min(full, quick) : full; }

}  // namespace zephyr::bench

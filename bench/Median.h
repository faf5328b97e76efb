// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The middle value of a series of measurements (the upper one of the two
// middle values for an even count); -1 for an empty series, which the
// benchmarks print as a failed measurement.
#include <algorithm>
#include <vector>

namespace zephyr::bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace zephyr::bench

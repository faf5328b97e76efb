// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settings writer of the durability test stores in each round: one of
// twelve keys, with a value whose length changes so that a cut file shows.
#include <string>

namespace zephyr::test {

inline constexpr long kWriterKeys = 12;

inline std::string roundKey(long round) { return "Key" + std::to_string(round % kWriterKeys); }

inline std::string roundValue(long round) {
    return std::to_string(round) + std::string(static_cast<std::size_t>(round * 37 % 100), 'v');
}

}  // namespace zephyr::test

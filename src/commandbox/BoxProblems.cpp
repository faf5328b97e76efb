// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/BoxProblems.h"

#include <atomic>

namespace zephyr::commandbox {

namespace {
// Keeps one process-wide log function; reportBoxProblem loads it once, so its null check and call
// see the same pointer.
std::atomic<BoxProblemLog> installed{nullptr};
}

BoxProblemLog setBoxProblemLog(BoxProblemLog log) { return installed.exchange(log); }

void reportBoxProblem(std::string_view message) {
    if (const BoxProblemLog log = installed.load()) log(message);
}

}  // namespace zephyr::commandbox

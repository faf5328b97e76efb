// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProblemLog.h"

#include <atomic>

namespace zephyr::settings {

namespace {
// Keeps one process-wide log function in an atomic; reportProblem loads it once, so a concurrent
// setProblemLog(nullptr) cannot clear the pointer between test and call.
std::atomic<ProblemLog> installed{nullptr};
}

ProblemLog setProblemLog(ProblemLog log) { return installed.exchange(log); }

void reportProblem(ProblemLevel level, std::string_view message) {
    if (const ProblemLog log = installed.load()) log(level, message);
}

}  // namespace zephyr::settings

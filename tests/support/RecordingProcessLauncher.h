// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A process launcher that starts nothing and remembers what it was asked to run.
#include "platform/process/ProcessLauncher.h"

#include <vector>

namespace zephyr::test {

class RecordingProcessLauncher final : public platform::ProcessLauncher {
public:
    bool run(const LaunchEffect& effect) override {
        runs.push_back(effect);
        return true;
    }
    std::vector<LaunchEffect> runs;
};

}  // namespace zephyr::test

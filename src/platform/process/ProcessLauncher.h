// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the processes the program's rules ask for.
#include "core/Effects.h"

namespace zephyr::platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the launch without waiting for it; false when nothing was
    // started. Callers ignore failures: nothing is ever reported to the user.
    virtual bool run(const LaunchEffect& effect) = 0;
};

// The desktop's own: finds the argument vector (process/LaunchArgv.h) and
// starts the program detached, with no shell in between. The window style has no
// portable meaning for a started program on this desktop and is not passed on.
// A launch that starts nothing is logged under "zephyr.process". Installed
// applications are not started here (see apps/DesktopLauncher.h).
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool run(const LaunchEffect& effect) override;
};

}  // namespace zephyr::platform

#pragma once
// Starting the processes the program's rules ask for.
#include "core/Effects.h"

namespace zephyr::platform {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the command line without waiting for it; false when nothing was
    // started. Callers ignore failures: nothing is ever reported to the user.
    virtual bool run(const RunEffect& effect) = 0;
};

// The desktop's own: translates the command line (process/CommandLine.h) and
// starts the program detached, with no shell in between. The window style has no
// portable meaning for a started program on this desktop and is not passed on.
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool run(const RunEffect& effect) override;
};

}  // namespace zephyr::platform

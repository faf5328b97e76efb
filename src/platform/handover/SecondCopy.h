// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a starting copy does about a copy that may already run: hand its execute
// strings over, or become the running copy itself, or give up with a reason.
// It becomes the running copy only when nothing listens at the socket and it
// holds the instance lock; every wait on the way is bounded.
#include "platform/handover/HandoverClient.h"
#include "platform/handover/HandoverServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zephyr::platform {

struct Bounds {
    int connectMs = kConnectTimeoutMs;
    int lockMs = kLockTimeoutMs;
    int ackMs = kAckTimeoutMs;
};

struct StartDecision {
    enum class Kind { First, HandedOver, Failed };
    Kind kind = Kind::Failed;
    std::string problem;                   // Failed: one line for the user
    std::unique_ptr<InstanceGuard> guard;  // First: held until the server listens
};

StartDecision handOverOrLead(const std::filesystem::path& socketPath, const std::vector<std::string>& executeStrings,
                             const Bounds& bounds = {});

}  // namespace zephyr::platform

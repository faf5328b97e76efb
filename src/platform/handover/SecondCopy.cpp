// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/SecondCopy.h"

#include "platform/handover/HandoverWire.h"

namespace zephyr::platform {

namespace {
StartDecision failed(std::string problem) { return {StartDecision::Kind::Failed, std::move(problem), nullptr}; }

std::string seconds(int ms) { return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s"; }
}  // namespace

StartDecision handOverOrLead(const std::filesystem::path& socketPath, const std::vector<std::string>& executeStrings,
                             const Bounds& bounds) {
    HandoverClient client;
    // Most starts find a running copy at once and need no lock.
    auto reached = client.reach(socketPath, bounds.connectMs);
    if (reached == HandoverClient::Reach::NoRunningCopy) {
        auto guard = std::make_unique<InstanceGuard>(socketPath, bounds.lockMs);
        // A copy that held the lock may have started listening meanwhile.
        reached = client.reach(socketPath, bounds.connectMs);
        if (reached == HandoverClient::Reach::NoRunningCopy) {
            if (!guard->timedOut()) return {StartDecision::Kind::First, {}, std::move(guard)};
            return failed("another copy is starting and did not answer within " + seconds(bounds.lockMs));
        }
    }
    if (reached == HandoverClient::Reach::NoAnswer)
        return failed("the running copy did not take the connection within " + seconds(bounds.connectMs));
    // The running copy drops a longer one unread; refusing it here, before the
    // first string goes, leaves the running copy as it was.
    for (const auto& s : executeStrings)
        if (s.size() > kMaxFrame)
            return failed("the command line is too long to hand over (" + std::to_string(s.size()) +
                          " bytes; at most " + std::to_string(kMaxFrame) + "); nothing was sent");
    for (const auto& s : executeStrings)
        if (!client.execute(s, bounds.ackMs))
            return failed("the running copy did not confirm the hand-over within " + seconds(bounds.ackMs) +
                          "; it may act on it later or not at all");
    return {StartDecision::Kind::HandedOver, {}, nullptr};
}

}  // namespace zephyr::platform

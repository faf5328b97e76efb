// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second copy's side of the hand-over. Plain POSIX, so a second copy can do
// its job and leave without ever starting the GUI. Every wait has a bound: a
// running copy that is busy or stopped must not hold a second copy up.
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyr::platform {

inline constexpr int kConnectTimeoutMs = 2000;  // a running copy's queue of connections is full
inline constexpr int kAckTimeoutMs = 5000;      // the link time-out of each execute string

class HandoverClient {
public:
    enum class Reach {
        Connected,
        NoRunningCopy,  // nothing listens at the path (none, or a dead copy's socket)
        NoAnswer,       // something listens but did not take the connection in time
    };
    // Connects to a running copy at path, waiting timeoutMs at most.
    Reach reach(const std::filesystem::path& path, int timeoutMs = kConnectTimeoutMs);
    // Connects to a running copy at path; false when none answers or the peer is
    // not this user.
    bool connect(const std::filesystem::path& path) { return reach(path) == Reach::Connected; }
    // Sends one execute string and waits for its acknowledgement (timeoutMs at
    // most for both).
    bool execute(std::string_view text, int timeoutMs = kAckTimeoutMs);
    ~HandoverClient();

private:
    void disconnect();
    int fd_ = -1;
};

}  // namespace zephyr::platform

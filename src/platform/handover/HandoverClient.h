#pragma once
// The second copy's side of the hand-over. Plain POSIX, so a second copy can do
// its job and leave without ever starting the GUI.
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyr::handover {

class HandoverClient {
public:
    // Connects to a running copy at path; false when none answers or the peer is
    // not this user.
    bool connect(const std::filesystem::path& path);
    // Sends one execute string and waits for its acknowledgement (timeoutMs at most).
    bool execute(std::string_view text, int timeoutMs = 5000);
    ~HandoverClient();

private:
    int fd_ = -1;
};

}  // namespace zephyr::handover

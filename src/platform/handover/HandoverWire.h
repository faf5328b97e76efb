// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-over channel between two copies of the program: a local socket that
// only the same user can reach. Each execute string travels as a frame (4-byte
// big-endian length, then the UTF-8 bytes) and is answered by one acknowledgement
// byte once the running copy has accepted it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/un.h>
#include <vector>

namespace zephyr::platform {

inline constexpr char kAck = 0x06;
inline constexpr std::uint32_t kMaxFrame = 1u << 20;  // a command line is never near this

std::string encodeFrame(std::string_view payload);

// Pulls complete frames off the front of a receive buffer.
class FrameReader {
public:
    void append(std::string_view bytes) { buffer_ += bytes; }
    // The next whole frame, or nullopt while incomplete. Sets broken() on a frame
    // longer than kMaxFrame or one holding a NUL byte; the connection should then
    // be dropped without an acknowledgement.
    std::optional<std::string> next();
    bool broken() const { return broken_; }

private:
    std::string buffer_;
    bool broken_ = false;
};

// Where the running copy listens: $XDG_RUNTIME_DIR when it is a private folder of
// this user and short enough for a socket address, otherwise the first of
// zephyr-UID, zephyr-UID-1, ... in the temporary folder (then in /tmp) that is a
// private folder of this user, made when missing. Every copy finds the same one.
// nullopt when none can be had.
std::optional<std::filesystem::path> socketPath();
// The same choice among given places: the runtime folder (none when unset) and
// the temporary folders, in order.
std::optional<std::filesystem::path> socketPathAmong(const std::optional<std::filesystem::path>& runtimeDir,
                                                     const std::vector<std::filesystem::path>& temporaryFolders);
// One line for the user when socketPath() has none to give.
std::string noSocketPathProblem();

// The socket address of `path`; nullopt when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path);

// True when the peer of a connected local socket runs as this user.
bool peerIsSameUser(int socketFd);

}  // namespace zephyr::platform

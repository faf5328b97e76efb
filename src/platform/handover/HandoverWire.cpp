// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/HandoverWire.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zephyr::platform {

namespace {
constexpr const char* kSocketName = "Zephyr.FormDDE";
constexpr int kFallbackNames = 16;

// A folder that exists, is a real folder (not a link), belongs to us and is
// closed to everyone else.
bool isPrivateFolder(const std::filesystem::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}
}  // namespace

std::string encodeFrame(std::string_view payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out.reserve(4 + payload.size());
    out += static_cast<char>((n >> 24) & 0xFF);
    out += static_cast<char>((n >> 16) & 0xFF);
    out += static_cast<char>((n >> 8) & 0xFF);
    out += static_cast<char>(n & 0xFF);
    out += payload;
    return out;
}

std::optional<std::string> FrameReader::next() {
    if (broken_ || buffer_.size() < 4) return std::nullopt;
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer_[i])); };
    const std::uint32_t n = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
    if (n > kMaxFrame) {
        broken_ = true;
        return std::nullopt;
    }
    if (buffer_.size() < 4 + n) return std::nullopt;
    std::string payload = buffer_.substr(4, n);
    buffer_.erase(0, 4 + n);
    // No command line holds a NUL byte, and one would cut the text short
    // further on: such a frame comes from no copy of this program.
    if (payload.find('\0') != std::string::npos) {
        broken_ = true;
        return std::nullopt;
    }
    return payload;
}

std::optional<std::filesystem::path> socketPath() {
    std::optional<std::filesystem::path> runtimeDir;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) runtimeDir = runtime;
    std::vector<std::filesystem::path> bases{std::filesystem::temp_directory_path()};
    if (bases.front() != "/tmp") bases.emplace_back("/tmp");  // when TMPDIR is too deep for a socket
    return socketPathAmong(runtimeDir, bases);
}

std::optional<std::filesystem::path> socketPathAmong(const std::optional<std::filesystem::path>& runtimeDir,
                                                     const std::vector<std::filesystem::path>& bases) {
    if (runtimeDir) {
        const auto path = *runtimeDir / kSocketName;
        if (isPrivateFolder(*runtimeDir) && socketAddress(path)) return path;
    }
    // Every copy walks the same names in the same order and stops at the first
    // private folder of ours, so all of them meet in one place. A name someone
    // else took (or left open) only costs that name. A folder that already holds
    // a socket wins over an earlier one, which may have come free since the
    // running copy chose.
    const std::string name = "zephyr-" + std::to_string(::getuid());
    std::vector<std::filesystem::path> candidates;
    for (const auto& base : bases) {
        for (int i = 0; i < kFallbackNames; ++i) {
            const auto path = base / (i == 0 ? name : name + "-" + std::to_string(i)) / kSocketName;
            if (!socketAddress(path)) break;
            candidates.push_back(path);
        }
    }
    for (const auto& path : candidates) {
        struct stat st {};
        if (isPrivateFolder(path.parent_path()) && ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return path;
    }
    for (const auto& path : candidates) {
        ::mkdir(path.parent_path().c_str(), 0700);
        if (isPrivateFolder(path.parent_path())) return path;
    }
    return std::nullopt;
}

std::string noSocketPathProblem() {
    const std::string name = "zephyr-" + std::to_string(::getuid());
    return "no private folder for the single-instance socket: XDG_RUNTIME_DIR is unset, not a private folder of this "
           "user or too deep for a socket, and " +
           name + ", " + name + "-1 ... " + name + "-" + std::to_string(kFallbackNames - 1) +
           " in the temporary folder and in /tmp are all taken by others or open to them. Not starting, "
           "so that two copies never run side by side; remove or fix those folders";
}

bool peerIsSameUser(int socketFd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string p = path.string();
    if (p.size() >= sizeof addr.sun_path) return std::nullopt;
    std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
    return addr;
}

}  // namespace zephyr::platform

#include "platform/handover/HandoverWire.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zephyr::handover {

namespace {
constexpr const char* kSocketName = "Zephyr.FormDDE";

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
    return payload;
}

std::optional<std::filesystem::path> socketPath() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        if (isPrivateFolder(runtime)) return std::filesystem::path(runtime) / kSocketName;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("zephyr-" + std::to_string(::getuid()));
    ::mkdir(dir.c_str(), 0700);
    if (!isPrivateFolder(dir)) return std::nullopt;
    return dir / kSocketName;
}

bool peerIsSameUser(int socketFd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path) {
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    const std::string p = path.string();
    if (p.size() >= sizeof addr.sun_path) return std::nullopt;
    std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
    return addr;
}

}  // namespace zephyr::handover

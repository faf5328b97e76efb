#include "platform/handover/HandoverClient.h"

#include "platform/handover/HandoverWire.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zephyr::handover {

bool HandoverClient::connect(const std::filesystem::path& path) {
    auto addr = socketAddress(path);
    if (!addr) return false;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&*addr), sizeof *addr) != 0 || !peerIsSameUser(fd_)) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool HandoverClient::execute(std::string_view text, int timeoutMs) {
    if (fd_ < 0) return false;
    const std::string frame = encodeFrame(text);
    std::size_t sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    pollfd pfd {fd_, POLLIN, 0};
    int r;
    do r = ::poll(&pfd, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    if (r <= 0) return false;
    char ack = 0;
    return ::recv(fd_, &ack, 1, 0) == 1 && ack == kAck;
}

HandoverClient::~HandoverClient() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace zephyr::handover

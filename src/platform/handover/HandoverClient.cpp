// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/HandoverClient.h"

#include "platform/handover/HandoverWire.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace zephyr::platform {

namespace {
using Clock = std::chrono::steady_clock;

// Stops at 0, because a negative time-out would make poll wait without end.
int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on fd until the deadline; false on time-out or error.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    pollfd pfd{fd, events, 0};
    for (;;) {
        const int r = ::poll(&pfd, 1, msLeft(deadline));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}
}  // namespace

HandoverClient::Reach HandoverClient::reach(const std::filesystem::path& path, int timeoutMs) {
    disconnect();
    auto addr = socketAddress(path);
    if (!addr) return Reach::NoRunningCopy;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return Reach::NoAnswer;
    // A local connect waits while the listener's queue is full; this bounds it.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int r;
    do r = ::connect(fd_, reinterpret_cast<sockaddr*>(&*addr), sizeof *addr);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int error = errno;
        disconnect();
        return error == ECONNREFUSED || error == ENOENT ? Reach::NoRunningCopy : Reach::NoAnswer;
    }
    if (!peerIsSameUser(fd_)) {
        disconnect();
        return Reach::NoAnswer;
    }
    return Reach::Connected;
}

bool HandoverClient::execute(std::string_view text, int timeoutMs) {
    if (fd_ < 0) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string frame = encodeFrame(text);
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // MSG_DONTWAIT leaves the waiting to waitFor and its deadline; MSG_NOSIGNAL turns a closed
        // peer into an error instead of a SIGPIPE that would end the process. A call may take just
        // part of the frame, so `sent` marks where the next one resumes.
        const ssize_t n = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd_, POLLOUT, deadline)) return false;
            continue;
        }
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    // The server acknowledges after its handler returns, so this wait includes the handling and
    // gets only the time that sending left over.
    if (!waitFor(fd_, POLLIN, deadline)) return false;
    char ack = 0;
    // A peer that closed gives 0 and an error gives -1, so both count as not acknowledged, like a
    // wrong byte.
    return ::recv(fd_, &ack, 1, MSG_DONTWAIT) == 1 && ack == kAck;
}

void HandoverClient::disconnect() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

HandoverClient::~HandoverClient() { disconnect(); }

}  // namespace zephyr::platform

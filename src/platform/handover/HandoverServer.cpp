// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/HandoverServer.h"

#include "platform/handover/HandoverLog.h"
#include "platform/handover/HandoverWire.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zephyr::platform {

struct HandoverServer::Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> idle;
    FrameReader reader;
    ~Connection() {
        notifier.reset();
        idle.reset();
        if (fd >= 0) ::close(fd);
    }
};

HandoverServer::HandoverServer(ExecuteHandler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
    acceptPause_.setSingleShot(true);
    acceptPause_.setInterval(kAcceptPauseMs);
    connect(&acceptPause_, &QTimer::timeout, this, &HandoverServer::updateListening);
}

HandoverServer::~HandoverServer() { close(); }

bool HandoverServer::listen(const std::filesystem::path& path) {
    close();
    auto addr = socketAddress(path);
    if (!addr) return false;
    const std::string p = path.string();

    // Whatever a copy that died left at the path (its socket) goes first.
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(p.c_str());

    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) return false;
    // A long queue: many copies started at once wait there instead of in connect.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&*addr), sizeof *addr) != 0 || ::chmod(p.c_str(), 0600) != 0 ||
        ::listen(listenFd_, SOMAXCONN) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    path_ = path;
    listenNotifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listenNotifier_, &QSocketNotifier::activated, this, &HandoverServer::acceptConnections);
    return true;
}

void HandoverServer::close() {
    connections_.clear();
    acceptPause_.stop();
    delete listenNotifier_;
    listenNotifier_ = nullptr;
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(path_.c_str());
    }
}

void HandoverServer::updateListening() {
    if (listenNotifier_) listenNotifier_->setEnabled(!acceptPause_.isActive() && connections_.size() < kMaxConnections);
}

void HandoverServer::acceptConnections() {
    while (connections_.size() < kMaxConnections) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            // Out of descriptors or memory: the connection stays queued and the
            // socket stays readable, so wait a moment instead of spinning on it.
            if (!acceptFailing_)
                qCWarning(lcHandover) << "cannot take a hand-over connection:" << std::strerror(errno) << "- retrying";
            acceptFailing_ = true;
            acceptPause_.start();
            break;
        }
        acceptFailing_ = false;
        if (!peerIsSameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        Connection* raw = connection.get();
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(raw->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { readFrom(raw); });
        // A connection that never completes a frame would hold its descriptor for good.
        connection->idle = std::make_unique<QTimer>();
        connection->idle->setSingleShot(true);
        connect(raw->idle.get(), &QTimer::timeout, this, [this, raw] { drop(raw); });
        connection->idle->start(kIdleLimitMs);
        connections_.push_back(std::move(connection));
    }
    updateListening();
}

void HandoverServer::readFrom(Connection* connection) {
    char buffer[4096];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            closed = true;  // the other copy is done; what it sent before still counts
            break;
        }
        connection->reader.append(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    while (auto text = connection->reader.next()) {
        connection->idle->start(kIdleLimitMs);
        handler_(*text);
        ::send(connection->fd, &kAck, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    if (connection->reader.broken()) qCInfo(lcHandover) << "dropped a hand-over connection that sent a malformed frame";
    if (closed || connection->reader.broken()) drop(connection);
}

void HandoverServer::drop(Connection* connection) {
    auto it =
        std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) { return c.get() == connection; });
    if (it == connections_.end()) return;
    // The notifier or timer that called us is still on the stack: let them go after this call.
    Connection& c = **it;
    c.notifier->setEnabled(false);
    c.notifier.release()->deleteLater();
    c.idle->stop();
    c.idle.release()->deleteLater();
    connections_.erase(it);
    updateListening();
}

InstanceGuard::InstanceGuard(const std::filesystem::path& socketPath, int timeoutMs) {
    const std::string lockPath = socketPath.string() + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Without a lock file the start goes on unguarded rather than never.
        qCWarning(lcHandover) << "cannot open the instance lock:" << std::strerror(errno);
        return;
    }
    // flock has no time-out of its own: try, and try again in small steps.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFd_ = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            timedOut_ = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
}

InstanceGuard::~InstanceGuard() { release(); }

void InstanceGuard::release() {
    if (lockFd_ < 0) return;
    ::flock(lockFd_, LOCK_UN);
    ::close(lockFd_);
    lockFd_ = -1;
}

}  // namespace zephyr::platform

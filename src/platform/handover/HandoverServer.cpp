#include "platform/handover/HandoverServer.h"

#include "platform/handover/HandoverWire.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zephyr::handover {

struct HandoverServer::Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    FrameReader reader;
    ~Connection() {
        notifier.reset();
        if (fd >= 0) ::close(fd);
    }
};

HandoverServer::HandoverServer(ExecuteHandler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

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
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&*addr), sizeof *addr) != 0 || ::chmod(p.c_str(), 0600) != 0 ||
        ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    path_ = path;
    auto* notifier = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &HandoverServer::acceptConnections);
    listenNotifier_ = notifier;
    return true;
}

void HandoverServer::close() {
    connections_.clear();
    delete listenNotifier_;
    listenNotifier_ = nullptr;
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(path_.c_str());
    }
}

void HandoverServer::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        if (!peerIsSameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Connection* raw = connection.get();
        connect(raw->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { readFrom(raw); });
        connections_.push_back(std::move(connection));
    }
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
        handler_(*text);
        ::send(connection->fd, &kAck, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    if (closed || connection->reader.broken()) drop(connection);
}

void HandoverServer::drop(Connection* connection) {
    auto it = std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) { return c.get() == connection; });
    if (it == connections_.end()) return;
    // The notifier that called us is still on the stack: let it go after this call.
    it->get()->notifier->setEnabled(false);
    it->get()->notifier.release()->deleteLater();
    connections_.erase(it);
}

InstanceGuard::InstanceGuard(const std::filesystem::path& socketPath) {
    const std::string lockPath = socketPath.string() + ".lock";
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX);
}

InstanceGuard::~InstanceGuard() { release(); }

void InstanceGuard::release() {
    if (lockFd_ < 0) return;
    ::flock(lockFd_, LOCK_UN);
    ::close(lockFd_);
    lockFd_ = -1;
}

}  // namespace zephyr::handover

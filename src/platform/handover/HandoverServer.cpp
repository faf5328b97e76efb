#include "platform/handover/HandoverServer.h"

#include "platform/handover/HandoverClient.h"
#include "platform/handover/HandoverWire.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace zephyr::handover {

HandoverServer::HandoverServer(ExecuteHandler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandoverServer::acceptConnections);
}

HandoverServer::~HandoverServer() { close(); }

bool HandoverServer::listen(const std::filesystem::path& path) {
    path_ = path;
    const QString name = QString::fromStdString(path.string());
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void HandoverServer::close() {
    if (server_->isListening()) server_->close();
}

void HandoverServer::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsSameUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto reader = std::make_shared<FrameReader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->append(socket->readAll().toStdString());
            while (auto text = reader->next()) {
                handler_(*text);
                socket->write(&kAck, 1);
            }
            if (reader->broken()) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

InstanceGuard::InstanceGuard(const std::filesystem::path& socketPath) : socketPath_(socketPath) {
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

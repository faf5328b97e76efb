#pragma once
// The running copy's side of the hand-over: answers execute strings from second
// copies of the same user.
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zephyr::handover {

class HandoverServer : public QObject {
    Q_OBJECT
public:
    using ExecuteHandler = std::function<void(const std::string&)>;
    explicit HandoverServer(ExecuteHandler handler, QObject* parent = nullptr);
    ~HandoverServer() override;

    // Starts listening at path, replacing a stale socket left by a copy that died.
    bool listen(const std::filesystem::path& path);
    void close();

private:
    struct Connection;
    void acceptConnections();
    void readFrom(Connection* connection);
    void drop(Connection* connection);

    ExecuteHandler handler_;
    int listenFd_ = -1;
    QObject* listenNotifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::filesystem::path path_;
};

// Decides whether this process is the first copy. Holding a lock next to the
// socket while it tries to connect and, failing that, listens, keeps two copies
// started at the same moment from both becoming the first.
class InstanceGuard {
public:
    explicit InstanceGuard(const std::filesystem::path& socketPath);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;
    // Lets go of the lock (after the server listens).
    void release();

private:
    int lockFd_ = -1;
};

}  // namespace zephyr::handover

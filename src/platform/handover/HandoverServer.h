// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running copy's side of the hand-over: answers execute strings from second
// copies of the same user.
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace zephyr::platform {

inline constexpr std::size_t kMaxConnections = 32;  // more wait in the listen queue
inline constexpr int kIdleLimitMs = 3000;           // a connection with no whole frame for this long is closed
inline constexpr int kAcceptPauseMs = 200;          // after accept fails for want of descriptors or memory
inline constexpr int kLockTimeoutMs = 10000;        // a copy that is starting holds the instance lock this long at most

class HandoverServer : public QObject {
    Q_OBJECT
public:
    using ExecuteHandler = std::function<void(const std::string&)>;
    explicit HandoverServer(ExecuteHandler handler, QObject* parent = nullptr);
    ~HandoverServer() override;

    // Starts listening at path, replacing a stale socket left by a copy that died.
    bool listen(const std::filesystem::path& path);
    void close();
    // Connections from second copies open right now.
    std::size_t openConnections() const { return connections_.size(); }

private:
    struct Connection;
    void acceptConnections();
    void readFrom(Connection* connection);
    void drop(Connection* connection);
    // Listens for new connections unless paused or at the cap.
    void updateListening();

    ExecuteHandler handler_;
    int listenFd_ = -1;
    QSocketNotifier* listenNotifier_ = nullptr;
    QTimer acceptPause_;
    bool acceptFailing_ = false;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::filesystem::path path_;
};

// Decides whether this process is the first copy. Holding a lock next to the
// socket while it tries to connect and, failing that, listens, keeps two copies
// started at the same moment from both becoming the first. Waits timeoutMs at
// most for a copy that holds it.
class InstanceGuard {
public:
    explicit InstanceGuard(const std::filesystem::path& socketPath, int timeoutMs = kLockTimeoutMs);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;
    // True when another copy held the lock for the whole time-out.
    bool timedOut() const { return timedOut_; }
    // Lets go of the lock (after the server listens).
    void release();

private:
    int lockFd_ = -1;
    bool timedOut_ = false;
};

}  // namespace zephyr::platform

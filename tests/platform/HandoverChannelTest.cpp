#include "platform/handover/HandoverClient.h"
#include "platform/handover/HandoverServer.h"
#include "platform/handover/HandoverWire.h"

#include "support/ScratchDir.h"

#include <QTest>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <cstring>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephyr::handover;
using zephyr::test::ScopedEnv;
using zephyr::test::ScratchDir;

TEST(HandoverWire, FramesSurviveAnySplitOfTheStream) {
    const std::vector<std::string> texts = {"Count", "CommandLine=/music/a b.mp3", "", std::string(70000, 'x'),
                                            "CommandLine=\xE9\x9F\xB3\xE4\xB9\x90.flac"};
    std::string stream;
    for (const auto& t : texts) stream += encodeFrame(t);
    for (std::size_t chunk : {1u, 3u, 7u, 4096u}) {
        FrameReader reader;
        std::vector<std::string> got;
        for (std::size_t i = 0; i < stream.size(); i += chunk) {
            reader.append(std::string_view(stream).substr(i, chunk));
            while (auto f = reader.next()) got.push_back(*f);
        }
        EXPECT_EQ(got, texts) << "chunk " << chunk;
    }
}

TEST(HandoverWire, AnOversizedFrameBreaksTheConnection) {
    FrameReader reader;
    reader.append(std::string("\x7F\xFF\xFF\xFF", 4));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(HandoverWire, SocketLivesInAPrivateRuntimeFolder) {
    ScratchDir dir;
    const ScopedEnv tmp("TMPDIR", dir.path().string());  // where the private fallback goes
    const auto open = dir / "open";
    std::filesystem::create_directories(open);
    chmod(open.c_str(), 0755);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", open.string());
    // A folder others can enter is not trusted: fall back to a private one of ours.
    const auto fallback = socketPath();
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback->parent_path(), open);
    struct stat st {};
    ASSERT_EQ(stat(fallback->parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);

    chmod(open.c_str(), 0700);
    EXPECT_EQ(socketPath(), open / "Zephyr.FormDDE");
}

namespace {
// Sends every string in order over one connection; false if any is not acknowledged.
bool sendAll(const std::filesystem::path& path, const std::vector<std::string>& strings) {
    HandoverClient client;
    if (!client.connect(path)) return false;
    for (const auto& s : strings)
        if (!client.execute(s)) return false;
    return true;
}

// Whether the instance lock beside `path` can be taken right now.
bool lockIsFree(const std::filesystem::path& path) {
    const std::string lockPath = path.string() + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const int error = errno;
    ::close(fd);
    EXPECT_TRUE(free || error == EWOULDBLOCK) << std::strerror(error);
    return free;
}

// Runs the client side on another thread while this one serves the event loop.
template <typename F>
auto onClientThread(F f) {
    auto future = std::async(std::launch::async, f);
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
    return future.get();
}
}  // namespace

TEST(HandoverChannel, ExecuteStringsArriveInOrderAndAreAcknowledged) {
    ScratchDir dir;
    const auto path = dir / "Zephyr.FormDDE";
    std::vector<std::string> received;
    HandoverServer server([&](const std::string& s) { received.push_back(s); });
    ASSERT_TRUE(server.listen(path));

    const bool ok = onClientThread([&] {
        return sendAll(path, {"Count", "CommandLine=\"/tmp/a b.mp3\""});
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, (std::vector<std::string>{"Count", "CommandLine=\"/tmp/a b.mp3\""}));
}

TEST(HandoverChannel, NoRunningCopyMeansNoConnection) {
    ScratchDir dir;
    HandoverClient client;
    EXPECT_FALSE(client.connect(dir / "Zephyr.FormDDE"));
    EXPECT_FALSE(client.execute("Count"));
}

TEST(HandoverChannel, AStaleSocketFromADeadCopyIsReplaced) {
    ScratchDir dir;
    const auto path = dir / "Zephyr.FormDDE";
    {
        HandoverServer dead([](const std::string&) {});
        ASSERT_TRUE(dead.listen(path));
    }
    dir.write("Zephyr.FormDDE", "");  // a left-over file where the socket was
    std::vector<std::string> received;
    HandoverServer server([&](const std::string& s) { received.push_back(s); });
    ASSERT_TRUE(server.listen(path));
    EXPECT_TRUE(onClientThread([&] { return sendAll(path, {"Count"}); }));
    EXPECT_EQ(received.size(), 1u);
}

TEST(HandoverChannel, WhatASenderWroteBeforeClosingStillArrives) {
    ScratchDir dir;
    const auto path = dir / "Zephyr.FormDDE";
    std::vector<std::string> received;
    HandoverServer server([&](const std::string& s) { received.push_back(s); });
    ASSERT_TRUE(server.listen(path));
    const auto addr = socketAddress(path);
    ASSERT_TRUE(addr);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
    const std::string frames = encodeFrame("Count") + encodeFrame("CommandLine=/m/a.mp3");
    ASSERT_EQ(::send(fd, frames.data(), frames.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frames.size()));
    ::close(fd);  // without waiting for the acknowledgements
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received, (std::vector<std::string>{"Count", "CommandLine=/m/a.mp3"}));
}

TEST(HandoverChannel, TheInstanceLockMakesASecondStarterWait) {
    ScratchDir dir;
    const auto path = dir / "Zephyr.FormDDE";
    InstanceGuard first(path);
    EXPECT_FALSE(lockIsFree(path)) << "the first starter holds the lock";
    std::atomic<bool> secondHasLock{false};
    auto second = std::async(std::launch::async, [&] {
        InstanceGuard g(path);
        secondHasLock = true;
    });
    EXPECT_FALSE(lockIsFree(path));
    EXPECT_FALSE(secondHasLock.load());
    first.release();
    second.get();
    EXPECT_TRUE(secondHasLock.load());
}

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(HandoverChannel, AnotherUsersConnectionIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ScratchDir dir;
    chmod(dir.path().c_str(), 0755);
    const auto path = dir / "Zephyr.FormDDE";
    std::vector<std::string> received;
    HandoverServer server([&](const std::string& s) { received.push_back(s); });
    ASSERT_TRUE(server.listen(path));
    chmod(path.c_str(), 0777);  // let the socket file itself be reached, so only the peer check stands

    const std::string frame = encodeFrame("CommandLine=/tmp/evil");
    const pid_t child = fork();
    if (child == 0) {
        // Only plain system calls here: this is a fork of a threaded process.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) _exit(4);
        if (send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) < 0) _exit(5);
        char ack = 0;
        _exit(recv(fd, &ack, 1, 0) == 1 ? 1 : 0);  // 0: no acknowledgement came
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) QTest::qWait(5);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    QTest::qWait(50);
    EXPECT_TRUE(received.empty());
}

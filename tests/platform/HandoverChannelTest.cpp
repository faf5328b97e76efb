// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/HandoverClient.h"
#include "platform/handover/HandoverServer.h"
#include "platform/handover/HandoverWire.h"
#include "platform/handover/SecondCopy.h"

#include "support/ScratchDir.h"

#include <QAbstractEventDispatcher>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zephyr::platform;
using zephyr::test::ScopedEnv;
using zephyr::test::ScratchDir;

// Exercises the handover of command-line strings from a newly started copy to the running one over
// a Unix socket: framing, the choice of socket folder, the server's treatment of connections, and
// the decision to lead or hand over. The server works from the test thread's Qt event loop, so
// blocking client calls go to another thread while this one keeps the loop turning. A lock file
// beside the socket decides between copies that start together. Where a test needs a peer that
// misbehaves or stalls, it uses raw sockets instead of HandoverClient. Folder tests point TMPDIR
// and XDG_RUNTIME_DIR into a scratch folder before asking for the socket path.
TEST(HandoverWire, FramesSurviveAnySplitOfTheStream) {
    // The empty text must come back as a frame of its own, not be taken for "no frame yet". The
    // 70000-byte one is longer than the largest chunk, 4096, so it takes many appends.
    const std::vector<std::string> texts = {"Count", "CommandLine=/music/a b.mp3", "", std::string(70000, 'x'),
                                            "CommandLine=\xE9\x9F\xB3\xE4\xB9\x90.flac"};
    std::string stream;
    for (const auto& t : texts) stream += encodeFrame(t);
    for (std::size_t chunk : {1u, 3u, 7u, 4096u}) {
        FrameReader reader;
        std::vector<std::string> got;
        for (std::size_t i = 0; i < stream.size(); i += chunk) {
            // One piece can complete several frames: with chunk 4096 the first three texts arrive
            // together with the start of the long one. Hence the inner loop drains the reader
            // before the next append.
            reader.append(std::string_view(stream).substr(i, chunk));
            while (auto f = reader.next()) got.push_back(*f);
        }
        EXPECT_EQ(got, texts) << "chunk " << chunk;
    }
}

TEST(HandoverWire, AnOversizedFrameBreaksTheConnection) {
    FrameReader reader;
    // No payload follows these four bytes, so the reader has to refuse on the announced length
    // alone instead of waiting for the rest.
    reader.append(std::string("\x7F\xFF\xFF\xFF", 4));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

TEST(HandoverWire, SocketLivesInAPrivateRuntimeFolder) {
    ScratchDir dir;
    const ScopedEnv tmp("TMPDIR", dir.path().string());  // where the private fallback goes
    const auto open = dir / "open";
    std::filesystem::create_directories(open);
    // The mode is set explicitly because the one create_directories gives depends on the umask.
    chmod(open.c_str(), 0755);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", open.string());
    // A folder others can enter is not trusted: fall back to a private one of ours.
    const auto fallback = socketPath();
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback->parent_path(), open);
    struct stat st {};
    // This must stop the test on failure: st starts zeroed, and a zero mode would pass the check
    // below.
    ASSERT_EQ(stat(fallback->parent_path().c_str(), &st), 0);
    // 077 covers the permission bits of group and others: 0700 & 077 is 0, while 0755 & 077 is
    // 055.
    EXPECT_EQ(st.st_mode & 077, 0u);

    chmod(open.c_str(), 0700);
    // The environment is unchanged since the first call, so socketPath has to look at the folder's
    // present mode each time instead of keeping an earlier answer.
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
    // There is no O_CREAT here: probing must not create the lock file, and while the file does not
    // exist nobody can hold its lock.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true;
    // flock locks belong to the open file description, so this fresh open conflicts even with a
    // lock held by the same process. If the lock is gained, closing the descriptor gives it up
    // again.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Saved now because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    EXPECT_TRUE(free || error == EWOULDBLOCK) << std::strerror(error);
    return free;
}

// Runs the client side on another thread while this one serves the event loop.
template <typename F>
auto onClientThread(F f) {
    // The async policy is essential. A deferred task would never report ready, and the loop below
    // would not end.
    auto future = std::async(std::launch::async, f);
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
    return future.get();
}
}  // namespace

// A running copy's server at a scratch socket, recording every text it acts on.
class HandoverChannel : public ::testing::Test {
protected:
    // Declaration order matters: path is built from dir, and destruction runs backwards, so the
    // server goes before the vector it writes to and before the folder its socket is in.
    ScratchDir dir;
    const std::filesystem::path path = dir / "Zephyr.FormDDE";
    std::vector<std::string> received;
    // The callback appends without a lock because it runs on the test thread, from the event loop.
    HandoverServer server{[this](const std::string& s) { received.push_back(s); }};
};

TEST_F(HandoverChannel, ExecuteStringsArriveInOrderAndAreAcknowledged) {
    ASSERT_TRUE(server.listen(path));

    const bool ok = onClientThread([&] { return sendAll(path, {"Count", "CommandLine=\"/tmp/a b.mp3\""}); });
    EXPECT_TRUE(ok);
    // There is no further wait here, so the strings must be recorded by the time the client has
    // its acknowledgements.
    EXPECT_EQ(received, (std::vector<std::string>{"Count", "CommandLine=\"/tmp/a b.mp3\""}));
}

TEST_F(HandoverChannel, NoRunningCopyMeansNoConnection) {
    HandoverClient client;
    EXPECT_FALSE(client.connect(path));
    // A client whose connect failed must answer false instead of using a socket it does not have.
    EXPECT_FALSE(client.execute("Count"));
}

TEST_F(HandoverChannel, AStaleSocketFromADeadCopyIsReplaced) {
    {
        // This server listens at the same path and is gone at the end of the block, before the
        // live one starts.
        HandoverServer dead([](const std::string&) {});
        ASSERT_TRUE(dead.listen(path));
    }
    // bind fails with EADDRINUSE on any existing name, even a plain file, so listen has to clear
    // the path first.
    dir.write("Zephyr.FormDDE", "");  // a left-over file where the socket was
    ASSERT_TRUE(server.listen(path));
    EXPECT_TRUE(onClientThread([&] { return sendAll(path, {"Count"}); }));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(HandoverChannel, WhatASenderWroteBeforeClosingStillArrives) {
    ASSERT_TRUE(server.listen(path));
    const auto addr = socketAddress(path);
    ASSERT_TRUE(addr);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The kernel completes a Unix connect as soon as it is queued at the listening socket. This
    // thread can therefore connect and send before its own event loop has accepted anything.
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
    const std::string frames = encodeFrame("Count") + encodeFrame("CommandLine=/m/a.mp3");
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would end the test program.
    ASSERT_EQ(::send(fd, frames.data(), frames.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frames.size()));
    ::close(fd);  // without waiting for the acknowledgements
    // The server finds two frames followed by end of stream, and nobody left to read its
    // acknowledgements. It must still act on both frames.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received, (std::vector<std::string>{"Count", "CommandLine=/m/a.mp3"}));
}

TEST_F(HandoverChannel, TheInstanceLockMakesASecondStarterWait) {
    InstanceGuard first(path);
    EXPECT_FALSE(lockIsFree(path)) << "the first starter holds the lock";
    // Atomic because the second thread writes it while this one reads it.
    std::atomic<bool> secondHasLock{false};
    auto second = std::async(std::launch::async, [&] {
        InstanceGuard g(path);
        secondHasLock = true;
    });
    EXPECT_FALSE(lockIsFree(path));
    EXPECT_FALSE(secondHasLock.load());
    // The release has to come before second.get(): the other thread is blocked in the
    // InstanceGuard constructor until the lock is free, so the reverse order would hang.
    first.release();
    second.get();
    EXPECT_TRUE(secondHasLock.load());
}

TEST_F(HandoverChannel, AnotherUsersConnectionIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // The other user must be able to pass through the scratch folder to reach the socket.
    chmod(dir.path().c_str(), 0755);
    ASSERT_TRUE(server.listen(path));
    chmod(path.c_str(), 0777);  // let the socket file itself be reached, so only the peer check stands

    // Built before the fork, because allocating memory in the child of a threaded process can
    // deadlock.
    const std::string frame = encodeFrame("CommandLine=/tmp/evil");
    const pid_t child = fork();
    // The group is dropped first, since after setuid the process may no longer change it. Exit
    // codes tell the parent what happened: 0 refused, 1 acknowledged, 3 identity not changed, 4
    // not connected, 5 an unexpected send error.
    if (child == 0) {
        // Only plain system calls here: this is a fork of a threaded process.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) _exit(4);
        // The server may close the connection before the frame goes out: that is a refusal too.
        if (send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) < 0)
            _exit(errno == EPIPE || errno == ECONNRESET ? 0 : 5);
        char ack = 0;
        _exit(recv(fd, &ack, 1, 0) == 1 ? 1 : 0);  // 0: no acknowledgement came
    }
    // Polling with WNOHANG keeps the event loop running. A blocking waitpid would hang, as the
    // child waits in recv for this thread's server to answer or close.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) QTest::qWait(5);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Gives the server time to handle anything still queued, so that an empty list means refusal
    // and not merely delay.
    QTest::qWait(50);
    EXPECT_TRUE(received.empty());
}

namespace {
// A private folder of `length` characters (at least) below `parent`.
std::filesystem::path folderOfLength(const std::filesystem::path& parent, std::size_t length) {
    // The extra 1 is the path separator. For a parent of 20 characters and length 100, used is 21,
    // the name gets 79 letters, and 20 + 1 + 79 = 100. A parent that is already too long gets a
    // one-letter name, so the result can exceed length.
    const std::size_t used = parent.string().size() + 1;
    auto dir = parent / std::string(length > used ? length - used : 1, 'r');
    std::filesystem::create_directories(dir);
    // Private on purpose: the length is then the only ground for passing the folder over.
    chmod(dir.c_str(), 0700);
    return dir;
}

// Where the socket goes is a private folder of ours whose address fits.
void expectUsable(const std::filesystem::path& socket) {
    EXPECT_TRUE(socketAddress(socket)) << socket;
    struct stat st {};
    // lstat does not follow links, so a symbolic link in the folder's place fails the directory
    // check below. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(lstat(socket.parent_path().c_str(), &st), 0) << socket;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
}
}  // namespace

TEST(HandoverWire, ARuntimeFolderTooLongForASocketFallsBackToTheTemporaryFolder) {
    ScratchDir dir;
    const ScopedEnv tmp("TMPDIR", dir.path().string());
    // Linux has room for 107 characters plus the terminator in a socket address. 100 characters, a
    // slash and the 14 of "Zephyr.FormDDE" make 115, so this folder cannot be used.
    const auto runtime = folderOfLength(dir.path(), 100);
    // Fails when the scratch folder's own path is too long to build exactly 100 characters.
    ASSERT_EQ(runtime.string().size(), 100u);
    const ScopedEnv env("XDG_RUNTIME_DIR", runtime.string());
    const auto path = socketPath();
    ASSERT_TRUE(path);
    expectUsable(*path);
    EXPECT_EQ(socketPath(), path) << "every copy finds the same place";
}

TEST(HandoverWire, AFallbackFolderSomeoneElseCanReachIsPassedOver) {
    struct Case {
        const char* what;
        uid_t owner;  // of the first fallback candidate
        mode_t mode;
    };
    // Owner and mode are wrong separately and then together. The first row shows that mode 0700 is
    // not enough when the folder belongs to someone else.
    const Case cases[] = {
        {"another user's folder", 65534, 0700},
        {"our folder, open to others", getuid(), 0755},
        {"another user's open folder", 65534, 0777},
    };
    for (const Case& c : cases) {
        if (c.owner != getuid() && geteuid() != 0) continue;  // needs root to give a folder away
        ScratchDir dir;
        const ScopedEnv tmp("TMPDIR", dir.path().string());
        // With no runtime folder set, the fallback names are the only candidates.
        const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
        // The first fallback name, zephyr-<uid>; it is occupied before socketPath is asked.
        const auto squatted = dir / ("zephyr-" + std::to_string(getuid()));
        std::filesystem::create_directories(squatted);
        ASSERT_EQ(chown(squatted.c_str(), c.owner, c.owner), 0) << c.what;
        ASSERT_EQ(chmod(squatted.c_str(), c.mode), 0) << c.what;

        const auto path = socketPath();
        ASSERT_TRUE(path) << c.what;
        EXPECT_NE(path->parent_path(), squatted) << c.what;
        expectUsable(*path);
        EXPECT_EQ(socketPath(), path) << c.what << ": every copy finds the same place";
    }
}

TEST_F(HandoverChannel, AnExecuteStringWithANulByteIsRefused) {
    ASSERT_TRUE(server.listen(path));
    // The length is given because construction from a plain literal would stop at the NUL: 12 for
    // "CommandLine=", 10 for the path, 1 for the NUL and 11 for the rest make 34.
    const std::string withNul("CommandLine=/tmp/a.mp3\0/etc/passwd", 34);
    EXPECT_FALSE(onClientThread([&] { return sendAll(path, {"Count", withNul}); })) << "no acknowledgement";
    // "Count" went ahead on the same connection and stays recorded. Only the string with the NUL
    // is dropped, not shortened to the part before it.
    EXPECT_EQ(received, std::vector<std::string>{"Count"});
}

TEST_F(HandoverChannel, AConnectionThatSendsNoWholeFrameIsClosed) {
    ASSERT_TRUE(server.listen(path));
    const auto addr = socketAddress(path);
    // One peer stays silent; the other sends six bytes, which is less than the length field and
    // five letters of a "Count" frame. Neither ever completes a frame, so the server has to close
    // on its own.
    for (const std::string& sent : {std::string(), encodeFrame("Count").substr(0, 6)}) {
        // Non-blocking, because the recv below runs on the thread that also serves the server; a
        // blocking call would stop the loop that has to close the connection.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
        if (!sent.empty()) {
            ASSERT_EQ(::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL), ssize_t(sent.size()));
        }
        // recv returns 0 only once the peer has closed and nothing is left to read. While the
        // connection is open and idle it returns -1, and the wait goes on.
        const auto closedByServer = [fd] {
            char c;
            return ::recv(fd, &c, 1, 0) == 0;
        };
        EXPECT_TRUE(QTest::qWaitFor(closedByServer, 10000)) << "sent " << sent.size() << " bytes";
        ::close(fd);
    }
}

namespace {
// Counts the socket notifications the event loop delivers.
class SocketActivity : public QObject {
public:
    // A filter on the application object sees events for the objects of its thread before they are
    // delivered, so the server's notifier is counted without access to it.
    SocketActivity() { qApp->installEventFilter(this); }
    ~SocketActivity() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::SockAct) ++count;
        // False lets the event travel on: counting must not keep the server from being notified.
        return false;
    }
};

// Uses up every free file descriptor below a lowered limit, and gives them back.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit low = saved_;
        // New descriptors take the lowest free number, so a limit just above the highest one in
        // use leaves few to fill. If the highest is 20, the limit is 36 and the last usable number
        // is 35.
        low.rlim_cur = static_cast<rlim_t>(highestOpen() + 16);
        setrlimit(RLIMIT_NOFILE, &low);
        // Ends when open fails for lack of a free number, which also fills gaps among the lower
        // ones.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held_.push_back(fd);
    }
    ~NoFreeDescriptors() {
        // The destructor undoes both steps: the held descriptors are closed and the saved limit is
        // put back for later tests.
        for (int fd : held_) ::close(fd);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    static int highestOpen() {
        int highest = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(e.path().filename().string()));
        return highest;
    }
    rlimit saved_{};
    std::vector<int> held_;
};
}  // namespace

TEST_F(HandoverChannel, WithNoFileDescriptorLeftTheServerWaitsInsteadOfSpinning) {
    ASSERT_TRUE(server.listen(path));
    const auto addr = socketAddress(path);
    // Created before the block, since no socket can be opened while the descriptors are used up.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    {
        NoFreeDescriptors full;
        // Connecting needs no new descriptor on this side, and the kernel queues the connection.
        // Accepting it does need one, so the server is left with a readable listening socket it
        // cannot serve.
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
        const std::string frame = encodeFrame("Count");
        ASSERT_EQ(::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL), ssize_t(frame.size()));
        SocketActivity activity;
        QTest::qWait(300);
        // A listening socket with a waiting connection stays readable, so a server that simply
        // retried on each notification would be woken continuously during the 300 ms.
        EXPECT_LT(activity.count, 50) << "the listening socket kept waking the loop";
    }
    // Nothing new arrives after the descriptors are freed, so the server must take up accepting
    // again by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 5000)) << "the waiting copy was served later";
    ::close(fd);
}

TEST_F(HandoverChannel, OpenConnectionsAreCappedAndTheRestWaitTheirTurn) {
    ASSERT_TRUE(server.listen(path));
    const auto addr = socketAddress(path);
    std::vector<int> idle;
    for (std::size_t i = 0; i < kMaxConnections + 5; ++i) {
        idle.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        // The event loop does not run during these connects, so nothing is accepted yet. A
        // non-blocking Unix connect fails when the queue is full, so the listen queue has to hold
        // all kMaxConnections + 5.
        ASSERT_EQ(::connect(idle.back(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == kMaxConnections; }, 2000));
    // Reaching the cap is not enough. The further 100 ms would let a server without a firm limit
    // accept the five left over.
    QTest::qWait(100);
    EXPECT_EQ(server.openConnections(), kMaxConnections);
    // Closing the idle sockets frees places; the new client is served only if the server notices
    // this and resumes accepting.
    for (int fd : idle) ::close(fd);
    EXPECT_TRUE(onClientThread([&] { return sendAll(path, {"Count"}); }));
    EXPECT_EQ(received, std::vector<std::string>{"Count"});
}

namespace {
// Listens at `path` and never takes a connection, as a stopped running copy does.
class StoppedCopy {
public:
    // queue is the backlog given to listen. Linux still admits one waiting connection with a
    // backlog of 0, which is why a single filler makes it full.
    StoppedCopy(const std::filesystem::path& path, int queue) {
        const auto addr = socketAddress(path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
        EXPECT_EQ(::listen(fd_, queue), 0);
    }
    ~StoppedCopy() { stop(); }
    // May be called repeatedly: fd_ becomes -1, so the destructor does not close the descriptor a
    // second time.
    void stop() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Fills the one place in a stopped copy's queue of length 0.
int fillQueue(const std::filesystem::path& path) {
    const auto addr = socketAddress(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr), 0);
    return fd;
}
}  // namespace

TEST(SecondCopy, ItLeadsOnlyWhenNothingListensAndTheLockIsItsOwn) {
    enum class Other { None, Running, Stopped, StoppedAndFull, Starting, NoLockFile };
    using Kind = StartDecision::Kind;
    struct Case {
        const char* what;
        Other other;
        Kind expected;
    };
    // A copy that accepts connections without answering, or holds the lock without listening,
    // leads to Failed: starting anyway could leave two copies running. When nothing listens and
    // the lock cannot be created at all, the copy still leads.
    const Case cases[] = {
        {"no other copy", Other::None, Kind::First},
        {"a running copy", Other::Running, Kind::HandedOver},
        {"a stopped copy", Other::Stopped, Kind::Failed},
        {"a stopped copy with a full queue", Other::StoppedAndFull, Kind::Failed},
        {"a copy still starting, holding the lock", Other::Starting, Kind::Failed},
        {"no other copy and no lock to be had", Other::NoLockFile, Kind::First},
    };
    // Small bounds let the failing cases finish well within the loop's limit below.
    const Bounds bounds{300, 300, 300};
    for (const Case& c : cases) {
        ScratchDir dir;
        const auto path = dir / "Zephyr.FormDDE";
        std::vector<std::string> received;
        HandoverServer running([&](const std::string& s) { received.push_back(s); });
        std::optional<StoppedCopy> stopped;
        std::optional<InstanceGuard> starting;
        int filler = -1;
        if (c.other == Other::Running) {
            ASSERT_TRUE(running.listen(path));
        }
        if (c.other == Other::Stopped || c.other == Other::StoppedAndFull) stopped.emplace(path, 0);
        if (c.other == Other::StoppedAndFull) filler = fillQueue(path);
        if (c.other == Other::Starting) starting.emplace(path);
        // A folder under the lock's name cannot be opened for writing, so no lock can be had.
        if (c.other == Other::NoLockFile) std::filesystem::create_directories(path.string() + ".lock");

        // Runs on another thread because in the Running case the answers have to come from this
        // thread's event loop.
        auto decision = std::async(std::launch::async, [&] {
            return handOverOrLead(path, {"Count", "CommandLine=x"}, bounds);
        });
        bool ended = false;
        // At most 2000 turns of 10 ms, so about 20 seconds.
        for (int i = 0; i < 2000 && !ended; ++i) {
            QTest::qWait(10);
            ended = decision.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
        }
        // Let a start that hangs go, so the failure shows instead of a stuck test.
        stopped.reset();
        if (starting) starting->release();
        EXPECT_TRUE(ended) << c.what << ": the start did not end";
        // get blocks until the start ends, so the stopped copy and the starting lock are let go
        // first.
        const StartDecision d = decision.get();
        EXPECT_EQ(d.kind, c.expected) << c.what << ": " << d.problem;
        EXPECT_EQ(d.problem.empty(), c.expected != Kind::Failed) << c.what;
        EXPECT_EQ(d.guard != nullptr, c.expected == Kind::First) << c.what;
        // Without a lock file there is a guard object but no lock to probe, so that case is left
        // out.
        if (d.guard && c.other != Other::NoLockFile) {
            EXPECT_FALSE(lockIsFree(path)) << c.what << ": the new running copy holds the lock until it listens";
        }
        if (c.other == Other::Running) {
            EXPECT_EQ(received, (std::vector<std::string>{"Count", "CommandLine=x"}));
        }
        if (filler >= 0) ::close(filler);
    }
}

TEST(HandoverWire, AFallbackNameThatCameFreeDoesNotSplitCopiesFromTheRunningOne) {
    // The running copy chose the second name while the first was taken; the
    // first has come free since. Later copies must still find the running one.
    ScratchDir dir;
    const ScopedEnv tmp("TMPDIR", dir.path().string());
    const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    const auto name = "zephyr-" + std::to_string(getuid());
    // Both folders are private and ours, so order alone would pick the first name. Only the
    // listening server speaks for the second.
    for (const auto& folder : {dir / name, dir / (name + "-1")}) {
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), 0700);
    }
    const auto running = dir / (name + "-1") / "Zephyr.FormDDE";
    HandoverServer server([](const std::string&) {});
    ASSERT_TRUE(server.listen(running));
    EXPECT_EQ(socketPath(), running);
}

// Someone who can make folders in the temporary folders took every fallback
// name: there is nowhere to meet, so there is no place to give (the program
// then refuses to start rather than run beside another copy).
TEST(HandoverWire, NoPlaceWhenEveryFallbackFolderIsTaken) {
    // Only root can give folders away. Otherwise all 32 are ours and open to everyone, which rules
    // them out just as well.
    const bool root = geteuid() == 0;
    ScratchDir dir;
    const auto closedRuntime = dir / "runtime";
    std::filesystem::create_directories(closedRuntime);
    chmod(closedRuntime.c_str(), 0755);
    // Scratch folders stand where the temporary folders would, so the test does not touch the real
    // ones.
    const std::vector<std::filesystem::path> bases{dir / "tmp", dir / "slash-tmp"};
    const std::string name = "zephyr-" + std::to_string(getuid());
    std::vector<std::filesystem::path> squatted;
    for (const auto& base : bases)
        for (int i = 0; i < 16; ++i) squatted.push_back(base / (i == 0 ? name : name + "-" + std::to_string(i)));
    for (std::size_t i = 0; i < squatted.size(); ++i) {
        std::filesystem::create_directories(squatted[i]);
        // Alternately another user's private folder and one open to everyone.
        if (root && i % 2 == 0) {
            ASSERT_EQ(chown(squatted[i].c_str(), 65534, 65534), 0);
        }
        chmod(squatted[i].c_str(), i % 2 == 0 && root ? 0700 : 0777);
    }
    EXPECT_EQ(socketPathAmong(closedRuntime, bases), std::nullopt);
    EXPECT_EQ(socketPathAmong(std::nullopt, bases), std::nullopt);
    // The message has to contain the folder name, so the user can tell which folders are in the
    // way.
    EXPECT_NE(noSocketPathProblem().find(name), std::string::npos) << noSocketPathProblem();

    // One name that comes free is enough.
    std::filesystem::remove(squatted.back());
    EXPECT_EQ(socketPathAmong(std::nullopt, bases), squatted.back() / "Zephyr.FormDDE");
}

// The running copy drops a frame over the limit without a word: the second
// copy says so itself and sends nothing, not even "Count" (which would bring
// up the already-running balloon). Up to the limit it goes through.
TEST(SecondCopy, ACommandLineTooLongToHandOverIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        std::size_t bytes;  // of the whole execute string
        StartDecision::Kind expected;
    };
    const Case cases[] = {
        {"at the limit", kMaxFrame, StartDecision::Kind::HandedOver},
        {"one byte over", kMaxFrame + 1, StartDecision::Kind::Failed},
        {"far over", 8 * kMaxFrame, StartDecision::Kind::Failed},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const auto path = dir / "Zephyr.FormDDE";
        std::vector<std::string> received;
        HandoverServer running([&](const std::string& s) { received.push_back(s); });
        ASSERT_TRUE(running.listen(path));
        // "CommandLine=" has 12 characters, so the whole string is exactly c.bytes long.
        const std::string line = "CommandLine=" + std::string(c.bytes - 12, 'x');
        const StartDecision d = onClientThread([&] { return handOverOrLead(path, {"Count", line}); });
        EXPECT_EQ(d.kind, c.expected) << c.what << ": " << d.problem;
        if (c.expected == StartDecision::Kind::Failed) {
            EXPECT_NE(d.problem.find("too long"), std::string::npos) << c.what << ": " << d.problem;
            EXPECT_TRUE(received.empty()) << c.what;
        } else {
            // The string at the limit must arrive complete, not just be acknowledged.
            EXPECT_EQ(received, (std::vector<std::string>{"Count", line})) << c.what;
        }
    }
}

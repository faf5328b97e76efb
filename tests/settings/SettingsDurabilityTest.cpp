// SPDX-License-Identifier: GPL-3.0-or-later
// A write killed at any moment leaves the settings file as it was before the
// write or as the write made it: never empty, cut, or short of a key.
#include "WriterRounds.h"
#include "settings/ProfileDocument.h"
#include "settings/Settings.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace zephyr;
using zephyr::test::ScopedWindir;

namespace {

using Clock = std::chrono::steady_clock;

struct WriterRun {
    std::vector<long> finished;  // the rounds the writer reported
    bool killed = false;         // ended by our SIGKILL, not on its own
};

// Starts the writer at `firstRound`; once it has reported a finished round, lets
// it go on for `afterFirst`, kills it, and collects what it reported.
WriterRun runWriter(long firstRound, Clock::duration afterFirst) {
    WriterRun run;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string first = std::to_string(firstRound);
    char* argv[] = {const_cast<char*>(ZEPHYR_SETTINGS_WRITER), const_cast<char*>(first.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZEPHYR_SETTINGS_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string reported;
    char buffer[4096];
    const auto readSome = [&] {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0) reported.append(buffer, static_cast<std::size_t>(n));
        return n > 0;
    };
    if (spawned == 0) {
        while (reported.find('\n') == std::string::npos && readSome()) {
        }
        std::this_thread::sleep_for(afterFirst);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    while (readSome()) {
    }
    ::close(out[0]);
    std::istringstream lines(reported);
    for (long round; lines >> round;) run.finished.push_back(round);
    return run;
}

std::string applied(std::string_view file, long fromRound, long toRound) {
    auto doc = settings::ProfileDocument::parse(std::string(file));
    for (long r = fromRound; r < toRound; ++r) doc.set(settings::kSection, test::roundKey(r), test::roundValue(r));
    return doc.serialize();
}

}  // namespace

TEST(SettingsFile, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    ScopedWindir windir;
    // Every key there from the start, beside a line of the user's own in another encoding.
    std::string file = "; \xD7\xA2\xCA\xCD\r\n[Option]\r\n";
    for (long k = 0; k < test::kWriterKeys; ++k) file += test::roundKey(k) + "=start\r\n";
    windir.dir().write("Zephyr.dat", file);

    // How long one write takes here (a flush to disk, mostly), so that the kills
    // spread over whole writes on a fast disk and a slow one alike.
    const auto calibrationStart = Clock::now();
    const WriterRun calibration = runWriter(0, std::chrono::milliseconds(100));
    ASSERT_TRUE(calibration.killed);
    ASSERT_GE(calibration.finished.size(), 1u);
    const auto perWrite = (Clock::now() - calibrationStart) / static_cast<int>(calibration.finished.size());
    file = windir.dir().read("Zephyr.dat");

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> lifetime(
        0, std::chrono::duration_cast<std::chrono::microseconds>(perWrite).count());

    long next = calibration.finished.back() + 2;
    int landedUnreported = 0;  // kills that came after a write landed but before it was reported
    for (int kill = 0; kill < 200; ++kill) {
        const WriterRun run = runWriter(next, std::chrono::microseconds(lifetime(random)));
        ASSERT_TRUE(run.killed) << "kill " << kill << ": the writer ended on its own";
        ASSERT_FALSE(run.finished.empty()) << "kill " << kill;
        for (std::size_t i = 0; i < run.finished.size(); ++i) ASSERT_EQ(run.finished[i], next + static_cast<long>(i));
        const long done = next + static_cast<long>(run.finished.size());

        // The round under way when the kill came may or may not have landed.
        const std::string before = applied(file, next, done);
        const std::string after = applied(before, done, done + 1);
        const std::string now = windir.dir().read("Zephyr.dat");
        ASSERT_TRUE(now == before || now == after) << "kill " << kill << " after round " << done - 1 << " left:\n"
                                                   << now;
        if (now == after) ++landedUnreported;
        file = now;
        next = done + 1;
    }
    // Each temporary file left behind is a kill that came in the middle of a write.
    const auto names = windir.dir().names();
    const auto cutShort =
        std::count_if(names.begin(), names.end(), [](const std::string& n) { return n != "Zephyr.dat"; });
    EXPECT_GT(cutShort, 0) << "no kill reached a write under way";
    RecordProperty("killsMidWrite", static_cast<int>(cutShort));
    RecordProperty("killsAfterLandedWrite", landedUnreported);
    RecordProperty("microsecondsPerWrite",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(perWrite).count()));
}

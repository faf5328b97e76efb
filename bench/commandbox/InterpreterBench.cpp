// SPDX-License-Identifier: GPL-3.0-or-later
// The command interpreter: 10,000 typed lines dispatched (time per line), and a
// confirmed run-mode line carried all the way to a started process, against
// starting the same program directly (median ratio).
#include "commandbox/CommandInterpreter.h"
#include "commandbox/Vocabulary.h"
#include "platform/process/ProcessLauncher.h"
#include "Median.h"
#include "Quick.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zephyr;
using namespace zephyr::commandbox;

// A program folder with a few named playlists and shortcuts, so lookups find
// something now and then, as they do on a real machine.
const std::string& programFolder() {
    // Built once, on the first call; both benchmarks then get the same folder.
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "zephyr-bench-box.XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
        // writable string.
        const fs::path dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "lnk");
        fs::create_directories(dir / "playlist");
        for (const char* name : {"playlist.m3u", "party.m3u", "morning.wpl"})
            std::ofstream(dir / "playlist" / name) << "/m/a.mp3\r\n";
        for (const char* name : {"mail.lnk", "editor.desktop", "terminal.lnk"})
            std::ofstream(dir / "lnk" / name) << "x";
        return dir.string();
    }();
    return folder;
}

// Cycles through the 20 kinds by index, so each comes up 500 times in the 10,000 lines.
std::vector<std::string> typedLines() {
    const std::vector<std::string> kinds = {
        "/home/user/Music/a song.mp3",
        "http://radio.example/live.wma",
        "radio.example/live.asx",
        "/opt/x.ocx",
        "/home/user/Documents",
        "12345678",
        "1234",
        "notepad",
        "party",
        "morning",
        "mail",
        "editor",
        "www.example.com/page",
        "TM150",
        "TM20",
        "中文搜索词",
        "12345678901",
        "mms://media.example/live",
        "something typed with spaces",
        "lnk",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 10000; ++i) lines.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    return lines;
}

void BM_Dispatch10000Lines(benchmark::State& state) {
    RealFileSystem files;
    CommandInterpreter interpreter(files, programFolder(), "/home/user");
    const auto lines = typedLines();
    BoxState box;
    for (auto _ : state) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Every fourth line comes in a mode, as the mode keys are used.
            if (i % 4 == 0) box.modeCaption = std::string(i % 8 == 0 ? kMusicModeCaption : kBaiduModeCaption);
            box.setLine(lines[i]);
            benchmark::DoNotOptimize(interpreter.confirm(box));
        }
    }
    // The rate is lines per second over all iterations; inverting it gives seconds per line. A
    // pass of 20 ms is 500,000 lines a second, shown as 2 us.
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(lines.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Dispatch10000Lines)->Unit(benchmark::kMillisecond);

using zephyr::bench::median;

void BM_ConfirmToProcessVsDirectStart(benchmark::State& state) {
    RealFileSystem files;
    CommandInterpreter interpreter(files, programFolder(), "/home/user");
    platform::DetachedProcessLauncher launcher;
    const QString program = QStandardPaths::findExecutable("true");
    // Checked before the loop, as without the program there is no direct start to compare with.
    if (program.isEmpty()) {
        state.SkipWithError("no 'true' program on PATH");
        return;
    }
    std::vector<double> throughBox, direct;
    using Clock = std::chrono::steady_clock;
    // Building the box state and confirming the line are part of the timed work; effects of other
    // kinds are passed over.
    const auto startThroughBox = [&] {
        BoxState box;
        box.modeCaption = std::string(kRunModeCaption);
        box.setLine("true --from-the-box");
        for (const auto& effect : interpreter.confirm(box))
            if (const auto* run = std::get_if<RunCommandLineEffect>(&effect))
                benchmark::DoNotOptimize(launcher.run(*run));
    };
    // The path was looked up beforehand, so this side does not pay for findExecutable.
    // startDetached does not wait for the program to end.
    const auto startDirectly = [&] { benchmark::DoNotOptimize(QProcess::startDetached(program, {"--from-the-box"})); };
    const auto timed = [](const auto& start) {
        const auto t0 = Clock::now();
        start();
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    };
    bool boxFirst = true;
    for (auto _ : state) {
        // Alternate which goes first, so neither always pays for the other.
        if (boxFirst) {
            throughBox.push_back(timed(startThroughBox));
            direct.push_back(timed(startDirectly));
        } else {
            direct.push_back(timed(startDirectly));
            throughBox.push_back(timed(startThroughBox));
        }
        boxFirst = !boxFirst;
    }
    // Each iteration adds one sample to both series, so with 300 rounds the median is element 150
    // of the sorted times.
    const double box = median(throughBox), plain = median(direct);
    state.counters["box_median_us"] = box;
    state.counters["direct_median_us"] = plain;
    // 1.0 would mean the box adds nothing; 600 us against 500 us gives 1.2.
    state.counters["ratio"] = box / plain;
}
// The library's own time per iteration covers both starts together, so the comparison is read from
// the counters.
BENCHMARK(BM_ConfirmToProcessVsDirectStart)->Iterations(zephyr::bench::rounds(300, 10))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

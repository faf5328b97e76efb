// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, memory and hand-over of Zephyr, each against a reference measured in
// the same run. Needs an X display (bench/run.sh starts a private Xvfb).
//
//  start-up:  spawn -> first window of the process mapped, Zephyr vs a bare Qt window,
//             the same window with the box's controls, and `rofi -show run` when installed
//  memory:    resident set of the idle box vs the idle bare window
//  hand-over: a second copy started with a path while the box is hidden -> the
//             running copy shows the box again (its action on the text)
#include "MapWait.h"
#include "Median.h"
#include "Quick.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using zephyr::bench::Clock;
using zephyr::bench::spawn;
using zephyr::bench::stop;
using zephyr::bench::waitForMap;

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

using zephyr::bench::median;

struct Run {
    double startSeconds;
    long rssKb;
};

Run startAndMeasure(Display* d, const std::vector<std::string>& command, bool keepRunning, pid_t* pidOut = nullptr) {
    XSync(d, True);
    const auto start = Clock::now();
    const pid_t pid = spawn(command);
    const double t = waitForMap(d, pid, start);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // let it settle before reading memory
    const long rss = residentKb(pid);
    if (keepRunning && pidOut) *pidOut = pid;
    else stop(pid);
    return {t, rss};
}
}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display: run bench/run.sh\n");
        return 1;
    }
    XSetErrorHandler(zephyr::bench::ignoreXErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    const int rounds = zephyr::bench::rounds(10);
    std::vector<double> zephyrStart, bareStart, controlsStart, rofiStart, zephyrRss, bareRss, controlsRss, rofiRss;
    const std::vector<std::string> zephyr{ZEPHYR_EXE}, bare{BARE_EXE}, controls{BARE_EXE, "--controls"},
        rofi{"rofi", "-show", "run"};
    const bool haveRofi = std::system("command -v rofi >/dev/null 2>&1") == 0;
    startAndMeasure(d, zephyr, false);  // warm-up: first start writes the settings file
    startAndMeasure(d, bare, false);
    startAndMeasure(d, controls, false);
    if (haveRofi) startAndMeasure(d, rofi, false);
    for (int i = 0; i < rounds; ++i) {
        const Run z = startAndMeasure(d, zephyr, false);
        const Run b = startAndMeasure(d, bare, false);
        const Run c = startAndMeasure(d, controls, false);
        zephyrStart.push_back(z.startSeconds * 1000);
        bareStart.push_back(b.startSeconds * 1000);
        controlsStart.push_back(c.startSeconds * 1000);
        zephyrRss.push_back(z.rssKb / 1024.0);
        bareRss.push_back(b.rssKb / 1024.0);
        controlsRss.push_back(c.rssKb / 1024.0);
        if (haveRofi) {
            const Run r = startAndMeasure(d, rofi, false);
            rofiStart.push_back(r.startSeconds * 1000);
            rofiRss.push_back(r.rssKb / 1024.0);
        }
    }
    const double zs = median(zephyrStart), bs = median(bareStart), cs = median(controlsStart);
    const double zm = median(zephyrRss), bm = median(bareRss), cm = median(controlsRss);
    std::printf(
        "start-up to window shown (median of %d): Zephyr %.1f ms, bare Qt window %.1f ms, ratio %.2f (target <= 1.20)\n",
        rounds, zs, bs, zs / bs);
    std::printf("   the same window with the box's controls: %.1f ms, Zephyr's ratio to it %.2f (target <= 1.10)\n", cs,
                zs / cs);
    if (haveRofi)
        std::printf("   rofi -show run: %.1f ms, Zephyr's ratio to it %.2f (target <= 0.80)\n", median(rofiStart),
                    zs / median(rofiStart));
    else std::printf("   rofi -show run: not installed, skipped (apt-get install rofi)\n");
    std::printf(
        "resident memory when idle (median):      Zephyr %.1f MiB, bare Qt window %.1f MiB, ratio %.2f (target <= 1.30)\n",
        zm, bm, zm / bm);
    std::printf("   the same window with the box's controls: %.1f MiB, Zephyr's ratio to it %.2f (target <= 1.05)\n",
                cm, zm / cm);
    if (haveRofi)
        std::printf("   rofi -show run: %.1f MiB, Zephyr's ratio to it %.2f\n", median(rofiRss), zm / median(rofiRss));

    // Hand-over: hide the box with its close button, then start a second copy
    // with a path; the running copy puts the path in the line and shows the box.
    pid_t running = -1;
    startAndMeasure(d, zephyr, true, &running);
    std::vector<double> handover;
    const std::string text = (std::filesystem::temp_directory_path() / "notes for zephyr.txt").string();
    const int handovers = zephyr::bench::rounds(15);
    for (int i = 0; i < handovers; ++i) {
        // The box sits at its designed place unless moved (17, 344); its close button
        // is 310..334 x 8..28 inside it.
        const pid_t click = spawn({"xdotool", "mousemove", "339", "362", "click", "1"});
        int status;
        waitpid(click, &status, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        XSync(d, True);
        const auto start = Clock::now();
        const pid_t second = spawn({ZEPHYR_EXE, text});
        const double t = waitForMap(d, running, start, 3);
        waitpid(second, &status, 0);
        if (t >= 0) handover.push_back(t * 1000);
    }
    stop(running);
    if (handover.empty()) std::printf("hand-over to action: not measured (the box did not hide and show again)\n");
    else
        std::printf(
            "hand-over to action (median of %zu): %.1f ms (target < 60 ms; includes the 20 ms hand-over timer)\n",
            handover.size(), median(handover));
    XCloseDisplay(d);
    return 0;
}

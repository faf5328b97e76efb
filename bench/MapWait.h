// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a program and waiting for its first window to be mapped, shared by
// the start-up benchmarks. The caller selects SubstructureNotifyMask on the
// root window before starting anything.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace zephyr::bench {

using Clock = std::chrono::steady_clock;

inline pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

inline void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
}

// A window that goes while we look at it is no reason to end the benchmark.
inline int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

inline long windowPid(Display* d, Window w) {
    static Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        data && n == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// Waits for a window of `pid` at least 100 pixels wide to be mapped; seconds, or -1.
inline double waitForMap(Display* d, long pid, Clock::time_point start, double timeoutSeconds = 10) {
    while (std::chrono::duration<double>(Clock::now() - start).count() < timeoutSeconds) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != MapNotify) continue;
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, e.xmap.window, &a) || a.width < 100) continue;
            if (windowPid(d, e.xmap.window) == pid) return std::chrono::duration<double>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
}

}  // namespace zephyr::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against the size of the settings file: spawn -> the box mapped, with
// a settings file of 10, 1,000 and 10,000 lines, each against the 10-line file
// measured in the same run. Needs an X display (bench/run.sh starts a private
// Xvfb) and a scratch "windir" (bench/run.sh sets one). An argument names
// another build of the program to measure instead, such as an older one.
#include "MapWait.h"
#include "Median.h"
#include "Quick.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace zephyr::bench;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t lineCount(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += c == '\n';
    return n;
}

std::string program = ZEPHYR_EXE;

// Processor time the process has had so far, in milliseconds: on a busy
// machine it varies far less than the time on the clock.
double processorMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = -1e6;
    in >> nanoseconds;
    return nanoseconds / 1e6;
}

struct Start {
    double ms;           // spawn -> box mapped
    double processorMs;  // of the process when the box was mapped
};

Start startOnce(Display* d, const fs::path& windir) {
    setenv("windir", windir.c_str(), 1);
    XSync(d, True);
    const auto start = Clock::now();
    const pid_t pid = spawn({program});
    const double t = waitForMap(d, pid, start);
    const double processor = processorMs(pid);
    stop(pid);
    return {t * 1000, processor};
}

// The file a start leaves, grown to `lines` lines by a section of recent
// entries placed before [Option], so every lookup has to get past them.
void makeSettingsFile(Display* d, const fs::path& windir, std::size_t lines) {
    fs::create_directories(windir);
    startOnce(d, windir);  // writes the keys a start stores
    const std::string own = readFile(windir / "Zephyr.dat");
    std::ostringstream out;
    const std::size_t ownLines = lineCount(own);
    if (lines > ownLines + 1) {
        out << "[Recent]\r\n";
        for (std::size_t i = 0; i + ownLines + 1 < lines; ++i)
            out << "Entry" << i << "=/home/user/Music/album " << i / 12 << "/track " << i << ".mp3\r\n";
    }
    out << own;
    std::ofstream(windir / "Zephyr.dat", std::ios::binary | std::ios::trunc) << out.str();
    startOnce(d, windir);  // a start with this file, so later starts change nothing
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) program = argv[1];
    Display* d = XOpenDisplay(nullptr);
    const char* scratch = std::getenv("windir");
    if (!d || !scratch) {
        std::fprintf(stderr, "needs an X display and windir: run bench/run.sh\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    const std::size_t sizes[] = {10, 1000, 10000};
    std::vector<fs::path> folders;
    for (const std::size_t lines : sizes) {
        folders.push_back(fs::path(scratch) / ("lines" + std::to_string(lines)));
        makeSettingsFile(d, folders.back(), lines);
    }
    const int rounds = zephyr::bench::rounds(21);
    std::vector<std::vector<double>> times(std::size(sizes)), processor(std::size(sizes));
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            const Start s = startOnce(d, folders[i]);
            times[i].push_back(s.ms);
            processor[i].push_back(s.processorMs);
        }
    setenv("windir", scratch, 1);

    const double reference = median(times[0]), processorReference = median(processor[0]);
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        std::printf(
            "start-up to box shown, settings file of %5zu lines (median of %d): %.1f ms, ratio to 10 lines %.3f%s;"
            " processor time %.1f ms, ratio %.3f\n",
            lineCount(readFile(folders[i] / "Zephyr.dat")), rounds, median(times[i]), median(times[i]) / reference,
            i == 0 ? "" : " (target <= 1.05)", median(processor[i]), median(processor[i]) / processorReference);
    XCloseDisplay(d);
    return 0;
}

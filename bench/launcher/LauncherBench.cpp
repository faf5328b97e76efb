// SPDX-License-Identifier: GPL-3.0-or-later
// The box's list of applications: reading 2,000 generated desktop entries
// through GIO (target under 40 ms) against reading the same files' bytes
// alone; the memory the read entries and their rows hold (target under 5 MB);
// and a keystroke to the list redrawn with 2,000 applications and 1,000
// earlier lines (target a median under 3 ms) against redrawing the same list
// with rows already ranked. Medians; the two of each pair take turns going first.
#include "commandbox/InputHistory.h"
#include "commandbox/LauncherRanking.h"
#include "commandbox/LauncherRows.h"
#include "commandbox/ui/LauncherList.h"
#include "platform/apps/DesktopApplications.h"
#include "platform/apps/PinyinSpeller.h"
#include "Median.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace zephyr;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Names as a real menu has them: words, a tenth of them Chinese.
const char* const kWords[] = {"Text", "Editor",   "Image", "Viewer",   "Music", "Player",  "Office", "Writer",
                              "Mail", "Terminal", "Files", "Calendar", "Chat",  "Browser", "Notes",  "Maps"};
const char* const kChinese[] = {"微信", "网易云音乐", "百度网盘", "腾讯会议", "钉钉", "有道词典", "金山文档", "迅雷"};

// Writes the entries into folder/applications; returns that folder.
fs::path writeEntries(const fs::path& folder, int count) {
    const fs::path apps = folder / "applications";
    fs::create_directories(apps);
    for (int i = 0; i < count; ++i) {
        std::ofstream f(apps / ("app" + std::to_string(i) + ".desktop"));
        const std::string name =
            i % 10 == 0 ? std::string(kChinese[(i / 10) % 8]) + std::to_string(i)
                        : std::string(kWords[i % 16]) + " " + kWords[(i / 16) % 16] + " " + std::to_string(i);
        f << "[Desktop Entry]\nType=Application\nName=" << name << "\nName[de]=" << name << " (de)\nName[fr]=" << name
          << " (fr)\nGenericName=" << kWords[(i + 3) % 16] << " " << kWords[(i + 7) % 16]
          << "\nComment=Does what its name says\nKeywords=" << kWords[(i + 5) % 16] << ";" << kWords[(i + 9) % 16]
          << ";\nIcon=app" << i << "\nExec=true %U\nTerminal=false\nCategories=Utility;\n";
    }
    return apps;
}

std::size_t bytesInUse() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv) {
    // The X server bench/run.sh starts, else no screen at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const fs::path scratch = fs::temp_directory_path() / ("zephyr-bench-launcher-" + std::to_string(::getpid()));
    const fs::path apps = writeEntries(scratch, 2000);
    const std::vector<fs::path> folders{apps};

    // A first reading pays for ICU's rules once, as the program's first reading does.
    const auto coldStart = Clock::now();
    platform::PinyinSpeller pinyin;
    const auto first = platform::readApplications(folders, pinyin);
    const double cold = msSince(coldStart);

    std::vector<double> reading, bytesAlone;
    for (int round = 0; round < 15; ++round) {
        const auto readAll = [&] {
            const auto start = Clock::now();
            const auto read = platform::readApplications(folders, pinyin);
            reading.push_back(msSince(start));
            if (read.size() != first.size()) std::abort();
        };
        const auto bytesOnly = [&] {
            const auto start = Clock::now();
            std::size_t total = 0;
            for (const auto& file : fs::directory_iterator(apps)) {
                std::ifstream in(file.path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                total += bytes.size();
            }
            bytesAlone.push_back(msSince(start));
            if (total == 0) std::abort();
        };
        if (round % 2) {
            readAll();
            bytesOnly();
        } else {
            bytesOnly();
            readAll();
        }
    }
    const double readMs = bench::median(reading), bytesMs = bench::median(bytesAlone);
    std::printf(
        "index of %zu entries: %.1f ms (target < 40 ms; first reading with ICU's rules loaded: %.1f ms), "
        "reading their bytes alone %.1f ms, ratio %.1f\n",
        first.size(), readMs, cold, bytesMs, readMs / bytesMs);

    // Memory: the entries and the rows made from them with 1,000 earlier lines.
    std::vector<commandbox::HistoryEntry> history;
    for (int i = 0; i < 1000; ++i)
        history.push_back({i % 3 ? commandbox::HistoryKind::Line : commandbox::HistoryKind::Baidu,
                           "example" + std::to_string(i) + ".org/page/" + std::to_string(i * 7), 1'800'000'000 + i, 1});
    const std::size_t before = bytesInUse();
    auto entries =
        std::make_unique<std::vector<platform::ApplicationEntry>>(platform::readApplications(folders, pinyin));
    const std::size_t afterEntries = bytesInUse();
    auto rows = std::make_unique<std::vector<commandbox::LauncherRow>>(
        commandbox::boxRows(*entries, scratch / "no-data-folder", history));
    const std::size_t afterRows = bytesInUse();
    std::printf(
        "memory: entries %.2f MB, their rows with 1,000 earlier lines %.2f MB, together %.2f MB "
        "(target < 5 MB)\n",
        (afterEntries - before) / 1e6, (afterRows - afterEntries) / 1e6, (afterRows - before) / 1e6);

    // A keystroke: rank every row for the line so far and redraw the list.
    QWidget box;
    box.setFixedSize(340, 100);
    box.show();
    commandbox::LauncherList list;
    commandbox::RowUses uses;
    for (const auto& e : history) uses[commandbox::useKey(e.kind, e.text)] = {e.lastUsed, e.count};
    const std::vector<std::string> lines = {"t", "te", "tex", "text", "m", "mu", "mus", "e", "ed", "w", "wx", "weixin"};
    const auto ranked = commandbox::rankRows("e", *rows, uses, 1'800'100'000);
    std::vector<double> keystroke, redrawOnly;
    for (int round = 0; round < 200; ++round) {
        const std::string& line = lines[std::size_t(round) % lines.size()];
        const auto typed = [&] {
            const auto start = Clock::now();
            const auto shown = commandbox::rankRows(line, *rows, uses, 1'800'100'000);
            list.showRows(shown, box);
            // Drawn whole into a picture: a repaint of a window the screen has
            // not shown yet would draw nothing.
            if (list.grab().isNull()) std::abort();
            keystroke.push_back(msSince(start));
        };
        const auto redraw = [&] {
            const auto start = Clock::now();
            list.showRows(ranked, box);
            if (list.grab().isNull()) std::abort();
            redrawOnly.push_back(msSince(start));
        };
        if (round % 2) {
            typed();
            redraw();
        } else {
            redraw();
            typed();
        }
    }
    const double keyMs = bench::median(keystroke), redrawMs = bench::median(redrawOnly);
    std::printf(
        "keystroke to the list redrawn, %zu rows: %.3f ms median (target < 3 ms), redrawing ranked rows "
        "alone %.3f ms, ratio %.2f\n",
        rows->size(), keyMs, redrawMs, keyMs / redrawMs);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Skin loading: decoding a skin's files alone, each window's loading, the
// chooser's switch of all three windows in the running program object, and
// what skins of tiny files claiming huge pictures cost.
#include "app/ZephyrApp.h"
#include "settings/AtomicFile.h"
#include "skin/SkinCatalog.h"
#include "skin/SkinLoading.h"
#include "skin/image/BmpReader.h"
#include "skin/image/PngDecoder.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMediaPlayer.h"
#include "support/RecordingProcessLauncher.h"
#include "support/RecordingTray.h"
#include "support/ScriptedDesktopInput.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

using namespace zephyr;

namespace {

const std::filesystem::path kProgram = ZEPHYR_PROGRAM_DIR;
const char* const kSkins[] = {"00", "01", "02", "03"};

// The files the three windows read from one skin, and the two overlays.
void decodeAlone(benchmark::State& state) {
    const std::string skin = kSkins[state.range(0)];
    const auto folder = kProgram / "skin" / skin;
    std::vector<std::string> bitmaps, overlays;
    for (const char* name : {"bkg.bmp", "Zephyr.bmp", "_.bmp", "_down.bmp", "_move.bmp", "x.bmp", "xdown.bmp",
                             "xmove.bmp", "=.bmp", "=down.bmp", "=move.bmp"})
        if (auto bytes = settings::readWholeFile(folder / name)) bitmaps.push_back(*bytes);
    for (const char* name : {"title.png", "LrcShow.png"})
        if (auto bytes = settings::readWholeFile(kProgram / "skin" / "other" / name)) overlays.push_back(*bytes);
    for (auto _ : state) {
        // Each window reads the background and the button pictures again.
        for (int window = 0; window < 3; ++window)
            for (const auto& b : bitmaps) {
                skin::PictureBudget budget(skin::kSkinBudgetBytes);
                benchmark::DoNotOptimize(skin::readBmp(b, budget));
            }
        for (const auto& o : overlays) benchmark::DoNotOptimize(skin::decodePng(o));
    }
    state.SetLabel(skin);
}
BENCHMARK(decodeAlone)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void loadSkin(benchmark::State& state) {
    const auto window = static_cast<skin::LayoutWindow>(state.range(0));
    const std::string skin = kSkins[state.range(1)];
    for (auto _ : state) benchmark::DoNotOptimize(skin::loadSkin(window, skin::FolderSkinFiles(kProgram, skin)));
    const char* names[] = {"box", "player", "lyrics"};
    state.SetLabel(std::string(names[state.range(0)]) + " " + skin);
}
BENCHMARK(loadSkin)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

// The chooser's switch: the current skin into the box, the player window and
// the lyrics window (all three made), alternating between two skins.
void switchAllThree(benchmark::State& state) {
    QTemporaryDir settingsFolder;
    qputenv("windir", settingsFolder.path().toLocal8Bit());
    app::ZephyrApp zephyr(
        ProgramFolders::portable(kProgram),
        {std::make_unique<test::RecordingMediaPlayer>(), std::make_unique<test::RecordingTray>(),
         std::make_unique<test::RecordingProcessLauncher>(), std::make_unique<test::RecordingDialogs>(),
         std::make_unique<test::ScriptedDesktopInput>(), std::make_unique<test::CountingMemoryTrim>()});
    zephyr.applySkin("00");
    int i = 0;
    for (auto _ : state) {
        zephyr.applySkin(kSkins[(++i) % 4]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(switchAllThree)->Unit(benchmark::kMillisecond);

// A resident figure of /proc/self/status ("VmRSS:", "VmHWM:"), in kB.
long residentKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    return 0;
}

// A 60-byte RLE8 bitmap that claims 8192 x 8192 and ends its data at once.
std::string hollowBitmap() {
    std::string b = "BM";
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&](std::uint32_t v) {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
    };
    u32(60);
    u32(0);
    u32(58);
    u32(40);
    u32(8192);
    u32(8192);
    u16(1);
    u16(8);
    u32(1);
    u32(2);
    u32(2835);
    u32(2835);
    u32(1);
    u32(0);
    u32(0x336699);
    return b + std::string("\0\1", 2);
}

// Six user skins whose twelve pictures are such bitmaps: loading one into the
// three windows (0), or listing all six for the chooser (1). The counter is
// the resident peak above the resident size before the first iteration.
void hostileSkins(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path program = dir.path().toStdString();
    for (const char* name : {"h0", "h1", "h2", "h3", "h4", "h5"}) {
        const auto folder = program / "skin" / name;
        std::filesystem::create_directories(folder);
        for (const char* file : {"bkg.bmp", "_.bmp", "_down.bmp", "_move.bmp", "x.bmp", "xdown.bmp", "xmove.bmp",
                                 "=.bmp", "=down.bmp", "=move.bmp", "Nor.bmp", "Move.bmp"})
            std::ofstream(folder / file, std::ios::binary) << hollowBitmap();
        std::ofstream(folder / "skin.ini") << "[Option]\r\nAppTitle=" << name << "\r\nAppExe=" << name << "\r\n";
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = residentKb("VmRSS:");
    for (auto _ : state) {
        if (state.range(0) == 1) {
            benchmark::DoNotOptimize(skin::listSkins(program));
        } else {
            for (auto window : {skin::LayoutWindow::CommandBox, skin::LayoutWindow::Player, skin::LayoutWindow::Lyrics})
                benchmark::DoNotOptimize(skin::loadSkin(window, skin::FolderSkinFiles(program, "h0")));
        }
    }
    state.counters["peak_MB"] = static_cast<double>(residentKb("VmHWM:") - before) / 1024.0;
    state.SetLabel(state.range(0) == 1 ? "six skins listed" : "one skin, three windows");
}
BENCHMARK(hostileSkins)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

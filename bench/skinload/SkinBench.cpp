// Skin loading: decoding a skin's files alone, each window's loading, and the
// chooser's switch of all three windows in the running program object.
#include "app/ZephyrApp.h"
#include "settings/AtomicFile.h"
#include "skin/SkinLoading.h"
#include "skin/image/BmpDecoder.h"
#include "skin/image/PngDecoder.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMediaPlayer.h"
#include "support/RecordingProcessLauncher.h"
#include "support/RecordingTray.h"
#include "support/ScriptedDesktopInput.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
            for (const auto& b : bitmaps) benchmark::DoNotOptimize(skin::decodeBmp(b));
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
    app::ZephyrApp zephyr(ProgramFolders::portable(kProgram), {std::make_unique<test::RecordingMediaPlayer>(),
                                     std::make_unique<test::RecordingTray>(),
                                     std::make_unique<test::RecordingProcessLauncher>(),
                                     std::make_unique<test::RecordingDialogs>(),
                                     std::make_unique<test::ScriptedDesktopInput>(),
                                     std::make_unique<test::CountingMemoryTrim>()});
    zephyr.applySkin("00");
    int i = 0;
    for (auto _ : state) {
        zephyr.applySkin(kSkins[(++i) % 4]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(switchAllThree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

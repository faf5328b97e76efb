// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a long list: reading it (parsePlaylist), and the engine's setUrl call,
// which must hand the entries over without holding up the interface. Counters
// give the process's resident memory once the engine has taken the list in;
// the peak is the whole process's, so run one engine case per process:
//   bench_player_lists --benchmark_filter='EngineSetUrlList/100000/0/'
// QT_LOGGING_RULES=zephyr.player.debug=true also prints how long the engine took
// to receive every entry. EngineTakesWholeList gives that time as seen from
// outside, against the time to read the same list in the same run.
//
// Lists longer than kMaxListEntries are cut, so the 1,000,000-entry runs should
// cost about what the 100,000-entry ones do.
#include "player/MediaPlayer.h"
#include "player/MediaPlayerModule.h"
#include "player/PlaylistFile.h"
#include "Quick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace zephyr::player;

namespace {

std::filesystem::path scratch() {
    static std::filesystem::path dir;
    if (dir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zephyr-bench-lists.XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    return dir;
}

// One second of silence, 8 kHz mono 16 bit, written by hand.
std::filesystem::path silentWav() {
    const auto file = scratch() / "silence.wav";
    if (std::filesystem::exists(file)) return file;
    const std::uint32_t rate = 8000, dataBytes = rate * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
    return file;
}

// A list of `n` full paths, one a line, as the working playlist is written.
std::string listText(std::size_t n, const std::string& entry) {
    std::string text;
    text.reserve(n * (entry.size() + 2));
    for (std::size_t i = 0; i < n; ++i) text += entry + "\r\n";
    return text;
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ParseM3u(benchmark::State& state) {
    const std::string text =
        listText(static_cast<std::size_t>(state.range(0)), "/home/user/Music/Artist/Album/01 Song.mp3");
    for (auto _ : state) benchmark::DoNotOptimize(parsePlaylist(text, PlaylistKind::M3u, "/home/user"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseM3u)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Every line in the local encoding: each is decoded on its own.
void BM_ParseM3uGb18030Lines(benchmark::State& state) {
    const std::string text =
        listText(static_cast<std::size_t>(state.range(0)), "/home/user/Music/\xB8\xE8\xC7\xFA/01 \xB8\xE8.mp3");
    for (auto _ : state) benchmark::DoNotOptimize(parsePlaylist(text, PlaylistKind::M3u, "/home/user"));
}
BENCHMARK(BM_ParseM3uGb18030Lines)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The setUrl call alone; between runs the engine is given time to take the list in.
// Second argument 0: full paths, as in the working playlist; 1: the two-byte
// line "a" (a copy of the same silence beside the list): a list of n entries in 2n bytes.
void BM_EngineSetUrlList(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool shortNames = state.range(1) != 0;
    const auto list = scratch() / ("list" + std::to_string(n) + (shortNames ? "a" : "") + ".m3u");
    std::string text;
    if (shortNames) {
        std::filesystem::copy_file(silentWav(), scratch() / "a", std::filesystem::copy_options::skip_existing);
        for (std::size_t i = 0; i < n; ++i) text += "a\n";
    } else {
        text = listText(n, silentWav().string());
    }
    std::ofstream(list, std::ios::binary) << text;
    auto player = loadMediaPlayerModule(QString::fromUtf8(ZEPHYR_MPV_MODULE));
    if (!player) {
        state.SkipWithError("engine module did not load");
        return;
    }
    player->setMuted(true);
    for (auto _ : state) {
        player->setUrl(list.string());
        state.PauseTiming();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < (zephyr::bench::quickRun() ? 1000 : 8000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_EngineSetUrlList)
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}})
    ->Iterations(zephyr::bench::rounds(3, 1))
    ->Unit(benchmark::kMillisecond);

// From setUrl until the whole list is in the engine. With shuffle on, the list
// starts only once all of it is in and mixed, so the first sound marks the end.
// The reference is reading the same list (file and parse), timed in the same
// run; ratio is the one over the other.
void BM_EngineTakesWholeList(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto list = scratch() / ("whole" + std::to_string(n) + ".m3u");
    std::ofstream(list, std::ios::binary) << listText(n, silentWav().string());
    auto player = loadMediaPlayerModule(QString::fromUtf8(ZEPHYR_MPV_MODULE));
    if (!player) {
        state.SkipWithError("engine module did not load");
        return;
    }
    player->setMuted(true);
    player->setMode(PlayMode::Shuffle, true);
    double loadMs = 0, parseMs = 0;
    for (auto _ : state) {
        QElapsedTimer parse;
        parse.start();
        const auto entries = readPlaylistFile(list.string());
        parseMs += static_cast<double>(parse.nsecsElapsed()) / 1e6;
        if (!entries || entries->size() != n) {
            state.SkipWithError("the list did not read back");
            return;
        }

        QElapsedTimer load;
        load.start();
        player->setUrl(list.string());
        while (player->playState() != PlayState::Playing && load.elapsed() < 120'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = static_cast<double>(load.nsecsElapsed()) / 1e6;
        if (player->playState() != PlayState::Playing) {
            state.SkipWithError("the list never started");
            return;
        }
        loadMs += ms;
        state.SetIterationTime(ms / 1000.0);
        player->stop();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parseMs / runs;
    state.counters["ratio"] = loadMs / parseMs;
}
BENCHMARK(BM_EngineTakesWholeList)
    ->Arg(100'000)
    ->Iterations(zephyr::bench::rounds(3, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch());
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// ReadIni on a settings file of 2,000 lines: the key near the end (worst case)
// and near the start, against reading the file's bytes alone.
#include "settings/AtomicFile.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
// Returns the folder, not the file. The first call writes the file and later ones return early, so
// all three benchmarks read the same bytes.
std::filesystem::path makeSettingsFile() {
    static std::filesystem::path dir;
    if (!dir.empty()) return dir;
    std::string pattern = (std::filesystem::temp_directory_path() / "zephyr-bench.XXXXXX").string();
    dir = mkdtemp(pattern.data());
    // ReadIni is given no path; this variable leads it to the folder, so it must be set before the
    // first ReadIni call.
    setenv("windir", dir.c_str(), 1);
    std::ofstream out(dir / "Zephyr.dat", std::ios::binary);
    out << "[Other]\r\n";
    for (int i = 0; i < 1000; ++i) out << "Key" << i << "=value number " << i << "\r\n";
    out << "[Option]\r\nTM=180\r\n";
    for (int i = 0; i < 996; ++i) out << "Extra" << i << "=" << i << "\r\n";
    out << "MusicPath=/home/user/Music/last song\r\n";
    return dir;
}

void BM_ReadIniLastKey(benchmark::State& state) {
    makeSettingsFile();
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::ReadIni("Option", "MusicPath"));
}
BENCHMARK(BM_ReadIniLastKey);

void BM_ReadIniFirstKeyOfSection(benchmark::State& state) {
    makeSettingsFile();
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::ReadIni("Option", "TM"));
}
BENCHMARK(BM_ReadIniFirstKeyOfSection);

// The baseline: what ReadIni takes beyond this is the cost of finding the key, not of reading the
// file.
void BM_ReadFileBytesOnly(benchmark::State& state) {
    const auto file = makeSettingsFile() / "Zephyr.dat";
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::readWholeFile(file));
}
BENCHMARK(BM_ReadFileBytesOnly);
}  // namespace

BENCHMARK_MAIN();

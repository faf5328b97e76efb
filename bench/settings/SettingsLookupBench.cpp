// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a setting up in a settings file of 2,000 lines: the key near the end
// (worst case) and near the start, against reading the file's bytes alone.
// The file is parsed at the first lookup and again only when it changes, so
// the last two measure what a lookup costs the first time (one parse) and what
// scanning the whole file at every lookup would cost.
#include "settings/AtomicFile.h"
#include "settings/ProfileDocument.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
using zephyr::settings::ProfileDocument;

std::filesystem::path makeSettingsFile() {
    static std::filesystem::path dir;
    if (!dir.empty()) return dir;
    std::string pattern = (std::filesystem::temp_directory_path() / "zephyr-bench.XXXXXX").string();
    dir = mkdtemp(pattern.data());
    setenv("windir", dir.c_str(), 1);
    std::ofstream out(dir / "Zephyr.dat", std::ios::binary);
    out << "[Other]\r\n";
    for (int i = 0; i < 1000; ++i) out << "Key" << i << "=value number " << i << "\r\n";
    out << "[Option]\r\nTM=180\r\n";
    for (int i = 0; i < 996; ++i) out << "Extra" << i << "=" << i << "\r\n";
    out << "MusicPath=/home/user/Music/last song\r\n";
    return dir;
}

std::string fileBytes() { return *zephyr::settings::readWholeFile(makeSettingsFile() / "Zephyr.dat"); }

void BM_ReadSettingLastKey(benchmark::State& state) {
    makeSettingsFile();
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::readSetting("Option", "MusicPath"));
}
BENCHMARK(BM_ReadSettingLastKey);

void BM_ReadSettingFirstKeyOfSection(benchmark::State& state) {
    makeSettingsFile();
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::readSetting("Option", "TM"));
}
BENCHMARK(BM_ReadSettingFirstKeyOfSection);

void BM_ReadFileBytesOnly(benchmark::State& state) {
    const auto file = makeSettingsFile() / "Zephyr.dat";
    for (auto _ : state) benchmark::DoNotOptimize(zephyr::settings::readWholeFile(file));
}
BENCHMARK(BM_ReadFileBytesOnly);

void BM_ParseOnceAfterAChange(benchmark::State& state) {
    const std::string bytes = fileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileDocument::parse(bytes).value("Option", "MusicPath"));
}
BENCHMARK(BM_ParseOnceAfterAChange);

void BM_ScanTheBytesForTheLastKey(benchmark::State& state) {
    const std::string bytes = fileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileDocument::lookup(bytes, "Option", "MusicPath"));
}
BENCHMARK(BM_ScanTheBytesForTheLastKey);
}  // namespace

BENCHMARK_MAIN();

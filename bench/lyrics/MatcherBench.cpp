// SPDX-License-Identifier: GPL-3.0-or-later
// The lyric matcher runs five times a second over the whole list: one tick over
// a 5,000-line file, at a second no line holds (the whole list is walked) and
// at the first line's second (found last on a walk from the end), against
// formatting the position text once per tick.
#include "lyrics/LyricFile.h"
#include "lyrics/LyricMatcher.h"
#include "player/FormatTime.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace zephyr;

// A long lyric file as real ones look: a tag, sometimes two, then the words.
const lyrics::LyricSheet& fiveThousandLines() {
    static const lyrics::LyricSheet lines = [] {
        std::string file = "[ti:长歌]\r\n[ar:歌手]\r\n[offset:0]\r\n";
        for (int i = 3; i < 5000; ++i) {
            char tag[32];
            const int second = i % 3000;  // never 99:xx
            std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", second / 60, second % 60, i % 100);
            file += tag;
            if (i % 7 == 0) file += tag;
            file += "这一行歌词写着 some words of the song\r\n";
        }
        return lyrics::LyricSheet(lyrics::lyricLinesFromBytes(file));
    }();
    return lines;
}

void tick(benchmark::State& state, const char* position) {
    const auto& lines = fiveThousandLines();
    for (auto _ : state) benchmark::DoNotOptimize(lines.match(position));
    state.counters["lines"] = static_cast<double>(lines.lines().size());
}

void BM_TickNoLineMatches(benchmark::State& state) { tick(state, "99:59"); }
void BM_TickFirstLineMatches(benchmark::State& state) { tick(state, "00:03"); }

void BM_FormatPositionOnce(benchmark::State& state) {
    double seconds = 83.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player::formatMinutesSeconds(seconds));
        seconds += 0.2;
    }
}

}  // namespace

BENCHMARK(BM_TickNoLineMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickFirstLineMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatPositionOnce)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();

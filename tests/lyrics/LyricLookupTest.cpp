// Finding the lyric file beside a song, against real files in a scratch folder.
#include "lyrics/LyricLookup.h"
#include "player/FormatTime.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace zephyr;
using namespace zephyr::lyrics;

namespace {

// The machine's files, with every question counted.
class CountingProbe final : public LyricFileProbe {
public:
    bool isOrdinaryFile(const std::string& path) const override {
        asked.push_back(path);
        return real.isOrdinaryFile(path);
    }
    mutable std::vector<std::string> asked;
    RealLyricFileProbe real;
};

}  // namespace

TEST(LyricLookup, FindsTheFileBesideTheSong) {
    test::ScratchDir dir;
    const std::string d = dir.path().string();
    dir.write("Hell.lrc", "x");
    dir.write("song.lrc", "x");
    dir.write(".hidden.lrc", "x");
    dir.write("folder.lrc/inside", "x");
    dir.write("歌.lrc", "x");
    dir.write("home/Music/tune.lrc", "x");
    const std::string home = d + "/home";

    const struct {
        const char* name;
        std::string source;
        LyricLookup expected;
        std::size_t fileTests;
    } cases[] = {
        {"second name: one character less", d + "/Hello.mp3", {LookupOutcome::Load, d + "/Hell", d + "/Hell.lrc"}, 2},
        {"first name", d + "/song.mp3", {LookupOutcome::Load, d + "/song", d + "/song.lrc"}, 1},
        {"five-character extension", d + "/song.flac", {LookupOutcome::Load, d + "/song", d + "/song.lrc"}, 2},
        {"characters, not bytes", d + "/歌.mp3", {LookupOutcome::Load, d + "/歌", d + "/歌.lrc"}, 1},
        {"hidden lyric file", d + "/.hidden.mp3", {LookupOutcome::NoLyrics, {}, {}}, 0},
        {"folder named like one", d + "/folder.mp3", {LookupOutcome::NoLyrics, {}, {}}, 2},
        {"no lyric file", d + "/other.mp3", {LookupOutcome::NoLyrics, {}, {}}, 2},
        {"home folder", "~/Music/tune.mp3", {LookupOutcome::Load, "~/Music/tune", home + "/Music/tune.lrc"}, 1},
        {"too short to lose an extension", "/abc", {LookupOutcome::NoLyrics, {}, {}}, 0},
        {"a NUL names no file", d + std::string("/song\0.mp3", 10), {LookupOutcome::NoLyrics, {}, {}}, 0},
        {"web address", "http://radio.example/song.mp3", {LookupOutcome::NotLocal, {}, {}}, 0},
        {"drive letter", "C:\\Music\\song.mp3", {LookupOutcome::NotLocal, {}, {}}, 0},
        {"relative path", "song.mp3", {LookupOutcome::NotLocal, {}, {}}, 0},
        {"empty", "", {LookupOutcome::NotLocal, {}, {}}, 0},
    };
    for (const auto& c : cases) {
        CountingProbe files;
        EXPECT_EQ(lookUpLyrics(c.source, "", home, files), c.expected) << c.name;
        EXPECT_EQ(files.asked.size(), c.fileTests) << c.name;
    }
}

TEST(LyricLookup, ALoadedSongIsNotReadAgain) {
    test::ScratchDir dir;
    const std::string d = dir.path().string();
    dir.write("Hell.lrc", "x");
    const struct {
        const char* stored;
        LookupOutcome outcome;
    } cases[] = {
        {"/Hell", LookupOutcome::AlreadyLoaded},
        {"/hell", LookupOutcome::Load},  // exact: letter case counts
        {"/Hell ", LookupOutcome::Load},
        {"Close", LookupOutcome::Load},
        {"", LookupOutcome::Load},
    };
    for (const auto& c : cases) {
        CountingProbe files;
        const auto found = lookUpLyrics(d + "/Hello.mp3", d + c.stored, "/home/u", files);
        EXPECT_EQ(found.outcome, c.outcome) << c.stored;
        EXPECT_LE(files.asked.size(), 2u) << c.stored;
        if (c.outcome == LookupOutcome::AlreadyLoaded) {
            EXPECT_TRUE(found.lyricFile.empty());
        }
    }
}

TEST(LyricLookup, AHomePathWithoutAHomeHasNoLyrics) {
    CountingProbe files;
    EXPECT_EQ(lookUpLyrics("~/Music/tune.mp3", "", "", files).outcome, LookupOutcome::NoLyrics);
    EXPECT_TRUE(files.asked.empty());
}

TEST(LyricLookup, MusicPathFollowsTheListAndIsWrittenOnlyWhenItChanges) {
    const struct {
        const char* name;
        LyricLookup lookup;
        const char* stored;
        std::optional<std::string> store;
    } cases[] = {
        {"load stores its base", {LookupOutcome::Load, "/m/song", "/m/song.lrc"}, "/m/other", "/m/song"},
        {"already loaded keeps it", {LookupOutcome::AlreadyLoaded, "/m/song", {}}, "/m/song", std::nullopt},
        {"no lyrics empties it", {LookupOutcome::NoLyrics, {}, {}}, "/m/song", ""},
        {"a stream empties it", {LookupOutcome::NotLocal, {}, {}}, "/m/song", ""},
        {"after closing too", {LookupOutcome::NoLyrics, {}, {}}, "Close", ""},
        {"empty already: no write", {LookupOutcome::NoLyrics, {}, {}}, "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(musicPathAfter(c.lookup, c.stored), c.store) << c.name;
    EXPECT_EQ(kMusicPathAfterClearing, "");
}

TEST(LyricLookup, TicksLookOnlyAtTheStartOfASongOrWhilePlaying) {
    for (const char* position : {"00:00", "00:01", "00:02", "00:03"}) EXPECT_TRUE(startTickLooksUp(position)) << position;
    for (const char* position : {"", "00:04", "01:00", "10:00", "00:0", "00:00 "})
        EXPECT_FALSE(startTickLooksUp(position)) << position;

    using player::PlayState;
    EXPECT_TRUE(playingCheckLooksUp(PlayState::Playing));
    for (PlayState state : {PlayState::Undefined, PlayState::Stopped, PlayState::Paused, PlayState::MediaEnded,
                            PlayState::Transitioning, PlayState::Ready})
        EXPECT_FALSE(playingCheckLooksUp(state)) << static_cast<int>(state);
}

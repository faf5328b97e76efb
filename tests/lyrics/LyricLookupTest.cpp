// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The path is noted before the real probe answers, so a question that finds nothing counts as
    // well.
    std::optional<std::string> ordinaryFile(const std::string& path) const override {
        asked.push_back(path);
        return real.ordinaryFile(path);
    }
    // Mutable because ordinaryFile is const in the interface and still has to record.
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

    // A lookup tries the path less four characters, then less five. "/Hello.mp3" gives "/Hello",
    // which has no file, then "/Hell", which has: two tests. "/song.flac" gives "/song." first and
    // "/song" second. Where 0 tests are expected, the path must be turned down before the disk is
    // asked.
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
        // A new probe for each case starts the count at zero.
        CountingProbe files;
        // For a path under "~" the base keeps the "~" as the song's path has it, while the lyric
        // file is spelled out with the home folder.
        EXPECT_EQ(lookUpLyrics(c.source, "", home, files), c.expected) << c.name;
        EXPECT_EQ(files.asked.size(), c.fileTests) << c.name;
    }
}

TEST(LyricLookup, ALyricFileNamedInAnotherLetterCaseIsFound) {
    test::ScratchDir dir;
    const std::string d = dir.path().string();
    // Exact.lrc beside EXACT.LRC, and b.Lrc beside b.LRC, need a file system that tells letter
    // case apart; elsewhere each pair would be a single file.
    for (const char* name : {"Song.LRC", "Exact.lrc", "EXACT.LRC", "b.Lrc", "b.LRC", "b.lrc.bak", "HELLO.lrc",
                             "Hell.lrc", "Folder.LRC/inside", "folder.lrc", "Tune.Lrc", "home/Music/Walk.LRC"})
        dir.write(name, "x");
    // Byte order puts b.LRC before b.Lrc, as 'R' is 0x52 and 'r' is 0x72. For Hello.mp3, HELLO.lrc
    // wins over Hell.lrc although only the latter has its exact spelling, because all spellings of
    // the first name come before the second name. Folder.LRC would sort before folder.lrc, but it
    // is a directory.
    const struct {
        const char* name;
        std::string source;
        std::string lyricFile;  // "" for none
    } cases[] = {
        {"upper-case extension", d + "/Song.mp3", d + "/Song.LRC"},
        {"upper-case song name", d + "/SONG.mp3", d + "/Song.LRC"},
        {"the exact name comes first", d + "/Exact.mp3", d + "/Exact.lrc"},
        {"of several, the first in byte order", d + "/b.mp3", d + "/b.LRC"},
        {"the first name in any case before the second", d + "/Hello.mp3", d + "/HELLO.lrc"},
        {"a folder in the exact case is passed over", d + "/FOLDER.mp3", d + "/folder.lrc"},
        {"five-character extension", d + "/tune.flac", d + "/Tune.Lrc"},
        {"home folder", "~/Music/walk.mp3", d + "/home/Music/Walk.LRC"},
        {"nothing alike", d + "/c.mp3", ""},
        {"the whole name must match", d + "/Son.mp3", ""},
    };
    for (const auto& c : cases) {
        CountingProbe files;
        const LyricLookup found = lookUpLyrics(c.source, "", d + "/home", files);
        EXPECT_EQ(found.outcome, c.lyricFile.empty() ? LookupOutcome::NoLyrics : LookupOutcome::Load) << c.name;
        EXPECT_EQ(found.lyricFile, c.lyricFile) << c.name;
        // Searching in any letter case must not cost a question per spelling: the probe is asked
        // once for each of the two names at most.
        EXPECT_LE(files.asked.size(), 2u) << c.name;
    }
    // The stored base is the song's own spelling, whatever the lyric file's.
    CountingProbe files;
    // The file on disk is Song.LRC, so comparing its spelling with the stored "/SONG" would load
    // the same lyrics again at every lookup.
    EXPECT_EQ(lookUpLyrics(d + "/SONG.mp3", d + "/SONG", "", files).outcome, LookupOutcome::AlreadyLoaded);
}

TEST(LyricLookup, ALoadedSongIsNotReadAgain) {
    test::ScratchDir dir;
    const std::string d = dir.path().string();
    dir.write("Hell.lrc", "x");
    const struct {
        const char* stored;
        LookupOutcome outcome;
    } cases[] = {
        {"/Hell", LookupOutcome::AlreadyLoaded}, {"/hell", LookupOutcome::Load},  // exact: letter case counts
        {"/Hell ", LookupOutcome::Load},         {"Close", LookupOutcome::Load}, {"", LookupOutcome::Load},
    };
    for (const auto& c : cases) {
        CountingProbe files;
        // The folder is put before each stored value, so "Close" and "" become the folder's path
        // with "Close" added and the bare folder. Neither equals the base "/Hell" in that folder,
        // so both load.
        const auto found = lookUpLyrics(d + "/Hello.mp3", d + c.stored, "/home/u", files);
        EXPECT_EQ(found.outcome, c.outcome) << c.stored;
        EXPECT_LE(files.asked.size(), 2u) << c.stored;
        // With the lyrics already loaded no file is named, so a caller has nothing to read again.
        if (c.outcome == LookupOutcome::AlreadyLoaded) {
            EXPECT_TRUE(found.lyricFile.empty());
        }
    }
}

TEST(LyricLookup, AHomePathWithoutAHomeHasNoLyrics) {
    CountingProbe files;
    // Without a home folder "~" cannot be resolved, so the probe is not asked at all. The song
    // still counts as local: the outcome is NoLyrics, not NotLocal.
    EXPECT_EQ(lookUpLyrics("~/Music/tune.mp3", "", "", files).outcome, LookupOutcome::NoLyrics);
    EXPECT_TRUE(files.asked.empty());
}

TEST(LyricLookup, MusicPathFollowsTheListAndIsWrittenOnlyWhenItChanges) {
    // std::nullopt means leave the stored path alone, while an empty string means write an empty
    // one. That is why NoLyrics writes "" over "Close" but writes nothing when the stored path is
    // empty already.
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
    for (const char* position : {"00:00", "00:01", "00:02", "00:03"})
        EXPECT_TRUE(startTickLooksUp(position)) << position;
    // The position must equal one of the four texts exactly: "00:0" is only the beginning of one,
    // and "00:00 " has a space too many.
    for (const char* position : {"", "00:04", "01:00", "10:00", "00:0", "00:00 "})
        EXPECT_FALSE(startTickLooksUp(position)) << position;

    using player::PlayState;
    EXPECT_TRUE(playingCheckLooksUp(PlayState::Playing));
    for (PlayState state : {PlayState::Undefined, PlayState::Stopped, PlayState::Paused, PlayState::MediaEnded,
                            PlayState::Transitioning, PlayState::Ready})
        EXPECT_FALSE(playingCheckLooksUp(state)) << static_cast<int>(state);
}

TEST(LyricLookup, WithoutAFileBesideTheSongTheUsersFoldersAreTriedInOrder) {
    test::ScratchDir dir;
    const std::string d = dir.path().string();
    // Both folders hold an "Artist - Title" file. The one in tools is spelled in other letter case
    // and the one in ours exactly, so the expected result shows that folder order counts before
    // exact spelling.
    const std::string tools = d + "/home/.lyrics", ours = d + "/data/Zephyr/lyrics";
    dir.write("home/.lyrics/ARTIST - title.LRC", "x");
    dir.write("home/.lyrics/byname.lrc", "x");
    dir.write("data/Zephyr/lyrics/Other - Song.lrc", "x");
    dir.write("data/Zephyr/lyrics/Artist - Title.lrc", "x");
    dir.write("data/Zephyr/lyrics/kept.lrc", "x");
    dir.write("m/beside.lrc", "x");
    dir.write("etc/passwd.lrc", "x");
    const UserLyricSearch search{{tools, ours}, "Artist", "Title"};

    // A base found through the tags is spelled as the tags are, "Artist - Title", although the
    // file is "ARTIST - title.LRC". In the first byname.mp3 row tools also holds byname.lrc, so
    // the tags must win over the song's own name; with unknown tags that name is found.
    const struct {
        const char* name;
        std::string source;
        UserLyricSearch search;
        LyricLookup expected;
    } cases[] = {
        {"the file beside the song wins",
         d + "/m/beside.mp3",
         search,
         {LookupOutcome::Load, d + "/m/beside", d + "/m/beside.lrc"}},
        {"tags first, in any letter case",
         d + "/m/byname.mp3",
         search,
         {LookupOutcome::Load, tools + "/Artist - Title", tools + "/ARTIST - title.LRC"}},
        {"then the song's own name",
         d + "/m/byname.mp3",
         {{tools, ours}, "Nobody", "Known"},
         {LookupOutcome::Load, tools + "/byname", tools + "/byname.lrc"}},
        {"then our own folder",
         d + "/m/kept.opus",
         {{tools, ours}, "Other", "Song"},
         {LookupOutcome::Load, ours + "/Other - Song", ours + "/Other - Song.lrc"}},
        {"the song's name in our folder",
         d + "/m/kept.opus",
         {{tools, ours}, "", ""},
         {LookupOutcome::Load, ours + "/kept", ours + "/kept.lrc"}},
        {"tags cannot climb out of the folder", d + "/m/none.mp3", {{tools}, "..", "../../etc/passwd"}, {}},
        {"nothing anywhere", d + "/m/none.mp3", {{tools, ours}, "Nobody", "Known"}, {}},
        {"no folders, as before", d + "/m/byname.mp3", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookUpLyrics(c.source, "", d + "/home", RealLyricFileProbe{}, c.search), c.expected);
    }
    // The stored base may lie in a user's folder too. It is compared in the same way, so a song
    // matched by its tags is not loaded again.
    EXPECT_EQ(
        lookUpLyrics(d + "/m/byname.mp3", tools + "/Artist - Title", d + "/home", RealLyricFileProbe{}, search).outcome,
        LookupOutcome::AlreadyLoaded);
}

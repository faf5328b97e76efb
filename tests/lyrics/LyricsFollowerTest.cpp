// SPDX-License-Identifier: GPL-3.0-or-later
// The lyrics following a recording player: real lyric files in a scratch
// folder, the real lyrics window (offscreen) and the settings file.
#include "lyrics/ui/LyricsFollower.h"

#include "core/BoxLayouts.h"
#include "lyrics/LyricFile.h"
#include "lyrics/LyricLookup.h"
#include "lyrics/ui/LyricsWindow.h"
#include "lyrics/ui/LyricsWindow.h"
#include "platform/MemoryTrim.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "support/Named.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zephyr;
using lyrics::ui::LyricsFollower;

namespace {

// Counts the file tests the lookup makes.
struct CountingProbe final : lyrics::LyricFileProbe {
    // Mutable because ordinaryFile() is const and still has to count. A test puts it back to 0 to
    // count from a point of its own choosing.
    mutable int asked = 0;
    lyrics::RealLyricFileProbe real;
    std::optional<std::string> ordinaryFile(const std::string& path) const override {
        ++asked;
        return real.ordinaryFile(path);
    }
};

struct NoTrim final : platform::MemoryTrim {
    void trim() override {}
};

// Members are made from top to bottom and destroyed from bottom to top. The follower stands last
// because it is built from the player, options, windows and files above it, and its callback
// writes to boxMoves; moved up, it would use members that do not exist yet.
class Follower : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&follower, &LyricsFollower::boxLyricLine, &follower,
                         [this](const std::string& text) { boxLine = text; });
        // With the player window closed the follower drops its sheet and stops matching, so each
        // test starts with it open.
        follower.setPlayerWindowOpen(true);
    }
    std::string song(const std::string& name) const { return (dir / name).string(); }
    // Only puts the player into a state. The lyrics load when a test then calls startTick() or
    // playingCheck(), and the lines move when it calls matchTick().
    void play(const std::string& source, const std::string& position) {
        player.setMedia({.source = source});
        player.positionString = position;
        player.setPlayState(player::PlayState::Playing);
    }
    // windows.window() makes the window if there is none, so reading a label has a side effect: a
    // test that expects no window has to check windows.existing() before its first label().
    QString label(const char* name) { return test::named<QLabel>(windows.window(), name)->text(); }

    test::ScopedWindir windir;
    test::ScratchDir dir;
    settings::Options options;
    test::RecordingMediaPlayer player;
    NoTrim memory;
    lyrics::ui::LyricsWindowHolder windows{
        [this](const skin::BoxLook& box) { return new lyrics::ui::LyricsWindow(options, memory, box); },
        [] { return skin::BoxLook{}; }};
    CountingProbe files;
    Effects boxMoves;
    std::string boxLine = "untouched";
    LyricsFollower follower{player, options, windows, files, dir.path().string(), [this](const Effects& e) {
                                boxMoves.insert(boxMoves.end(), e.begin(), e.end());
                            }};
};

// The tags cover the special cases: a title that is not a line, a line with two times, text with a
// bracket of its own and a minute count above 59.
const char* kSong =
    "[ti:Tern]\r\n"
    "[00:01.00]first line\r\n"
    "[00:12.00][01:30.00]chorus\r\n"
    "[00:20.50]Hello [world]\r\n"
    "[61:23.45]after an hour\r\n";

TEST_F(Follower, ASongWithLyricsShowsItsLinesInTime) {
    dir.write("m/tern.lrc", kSong);
    dir.write("m/tern.mp3", "x");
    play(song("m/tern.mp3"), "00:01");
    follower.startTick();
    EXPECT_EQ(settings::readSetting("Option", "MusicPath"), song("m/tern"));
    EXPECT_EQ(boxMoves, Effects{kBoxControlsWithLyrics});
    ASSERT_TRUE(follower.matching());
    follower.matchTick();
    EXPECT_EQ(boxLine, "first line");
    EXPECT_EQ(windows.existing(), nullptr) << "no lyrics window is made only to be written to";
    windows.window();  // as when the user opens it

    // The neighbours are those in the file, not those in time: 01:30 falls after 00:20, yet the
    // chorus still stands between "first line" and the blank Hello line. A tag counts by its whole
    // seconds, so 00:20 finds [00:20.50] and 61:23 finds [61:23.45].
    const struct {
        const char* position;
        const char* before;
        const char* current;
        const char* after;
    } cases[] = {
        {"00:01", "", "first line", "chorus"},
        {"00:12", "first line", "chorus", ""},  // "Hello [world]" shows what follows its last "]"
        {"00:13", "first line", "chorus", ""},  // between tags: the last line stays
        {"01:30", "first line", "chorus", ""},
        {"00:20", "chorus", "", "after an hour"},
        {"61:23", "", "after an hour", ""},  // past an hour the minutes count on
    };
    // The order of the cases matters: 00:13 has no tag and passes only because 00:12 was matched
    // just before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        player.positionString = c.position;
        follower.matchTick();
        EXPECT_EQ(boxLine, c.current);
        EXPECT_EQ(label("Label2").toStdString(), c.current);
        EXPECT_EQ(label("Label1").toStdString(), c.before);
        EXPECT_EQ(label("Label3").toStdString(), c.after);
    }
    EXPECT_FALSE(windows.window().isVisible()) << "written to, not shown";
}

// A window made before any song, or while lyrics are loaded: only the former
// says there are none; the latter waits for the matcher's lines.
TEST_F(Follower, AWindowMadeWithoutLyricsSaysSo) {
    EXPECT_EQ(label("Label2"), QString::fromUtf8("暂无歌词")) << "nothing played yet";
    EXPECT_EQ(label("Label1"), "");
    EXPECT_EQ(label("Label3"), "");
    windows.destroy();

    dir.write("m/tern.lrc", kSong);
    dir.write("m/tern.mp3", "x");
    play(song("m/tern.mp3"), "00:01");
    follower.startTick();
    ASSERT_TRUE(follower.matching());
    // The starting text is chosen when a window is made, so this one goes and the label() below
    // makes another, now with a sheet loaded.
    windows.destroy();
    EXPECT_EQ(label("Label2"), "") << "lyrics are loaded";
    follower.matchTick();
    EXPECT_EQ(label("Label2"), "first line");
}

TEST_F(Follower, TheSameSongAgainCostsTwoFileTestsAtMostAndNoRead) {
    dir.write("m/Hello.mp3", "x");
    // Named Hell, not Hello: the lookup has to go past the song's own name to reach it, so more
    // than one file test is normal here.
    dir.write("m/Hell.lrc", "[00:05]second candidate\n");
    play(song("m/Hello.mp3"), "00:00");
    follower.startTick();
    ASSERT_EQ(follower.sheet().lines().size(), 1u);
    // A second read would bring in this text, so the old line in the sheet proves that the file
    // was left alone.
    dir.write("m/Hell.lrc", "[00:05]changed on disk\n");
    files.asked = 0;
    follower.playingCheck();
    EXPECT_LE(files.asked, 2);
    EXPECT_EQ(follower.sheet().lines().front(), "[00:05]second candidate") << "not read again";
}

TEST_F(Follower, NoLyricFileOrAStreamShowsNoLyricsAndForgetsTheSong) {
    dir.write("m/a.mp3", "x");
    dir.write("m/a.lrc", "[00:01]a\n");
    for (const std::string& source : {song("m/b.mp3"), std::string("http://radio.example/live")}) {
        SCOPED_TRACE(source);
        // Lyrics are loaded first in each round, so that there is something to lose. In the second
        // round this also proves that the first one forgot the song: a.mp3 loads again.
        play(song("m/a.mp3"), "00:02");
        follower.startTick();
        ASSERT_TRUE(follower.matching());
        boxMoves.clear();

        play(source, "00:02");
        follower.startTick();
        EXPECT_FALSE(follower.matching());
        EXPECT_TRUE(follower.sheet().empty());
        EXPECT_EQ(boxLine, "");
        EXPECT_EQ(label("Label2"), QString::fromUtf8("暂无歌词"));
        EXPECT_EQ(label("Label1"), "");
        EXPECT_EQ(boxMoves, Effects{kBoxControlsWithoutLyrics});
        EXPECT_EQ(settings::readSetting("Option", "MusicPath"), "") << "the same song loads again when it comes back";
    }
}

TEST_F(Follower, OpeningAnotherItemClearsAndTheSameSongLoadsAgainLater) {
    dir.write("m/a.mp3", "x");
    dir.write("m/a.lrc", "[00:01]a\n");
    play(song("m/a.mp3"), "00:01");
    follower.startTick();
    ASSERT_FALSE(follower.sheet().empty());
    follower.clear(false);  // a handed-over file is about to load: the song stays named
    EXPECT_EQ(settings::readSetting("Option", "MusicPath"), song("m/a"));
    follower.clear(true);  // an address typed or opened
    EXPECT_TRUE(follower.sheet().empty());
    EXPECT_EQ(boxLine, "");
    EXPECT_FALSE(follower.matching());
    // Works because clear(true) let go of the song's name; with the name still stored the song
    // would count as loaded.
    follower.startTick();
    EXPECT_FALSE(follower.sheet().empty()) << "the same song's lines load again";
}

TEST_F(Follower, ClocksLookOnlyWhenTheirRulesSay) {
    dir.write("m/a.mp3", "x");
    dir.write("m/a.lrc", "[00:01]a\n");
    // startTick() covers 00:00 to 00:03, so 00:04 is the first position it passes over.
    play(song("m/a.mp3"), "00:04");
    follower.startTick();
    EXPECT_TRUE(follower.sheet().empty()) << "past the first four seconds only the playing check looks";
    player.setPlayState(player::PlayState::Paused);
    // Song and position are the same as in the check below and only the play state differs: while
    // paused, nothing is looked for.
    follower.playingCheck();
    EXPECT_TRUE(follower.sheet().empty());
    player.setPlayState(player::PlayState::Playing);
    follower.playingCheck();
    EXPECT_FALSE(follower.sheet().empty());
}

TEST_F(Follower, AHandedOverFileLoadsAndClosingThePlayerForgetsIt) {
    const std::string file = dir.write("x/any.lrc", "[00:07]handed over\n").string();
    follower.showNoLyrics();
    ASSERT_FALSE(follower.matching());
    follower.loadFile(file);
    EXPECT_TRUE(follower.matching());
    player.positionString = "00:07";
    follower.matchTick();
    EXPECT_EQ(boxLine, "handed over");

    follower.setPlayerWindowOpen(false);
    EXPECT_FALSE(follower.matching());
    EXPECT_TRUE(follower.sheet().empty());
}

TEST_F(Follower, ASeekShowsTheLineOfTheNewPlaceAtOnce) {
    windows.window();
    dir.write("m/tern.lrc", kSong);
    dir.write("m/tern.mp3", "x");
    play(song("m/tern.mp3"), "00:01");
    follower.startTick();
    player.positionString = "00:20";
    follower.matchTick();
    ASSERT_EQ(label("Label1").toStdString(), "chorus");

    // A seek looks for the last tag at or before the new place, while matchTick() needs a tag at
    // the very second. The tags lie at 1, 12, 20.5, 90 and 3683.45 seconds: 100 finds the chorus
    // at 90, 4000 the last line, and 0.4 nothing, which blanks all three labels.
    const struct {
        const char* name;
        double seconds;
        const char* before;
        const char* current;
        const char* after;
    } cases[] = {
        {"back between two tags", 5.5, "", "first line", "chorus"},
        {"back before the first tag", 0.4, "", "", ""},
        {"on past a line of two tags", 100, "first line", "chorus", ""},
        {"past the last tag", 4000, "", "after an hour", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position text still says where the song was: only the seek tells.
        player.seek(c.seconds);
        EXPECT_EQ(boxLine, c.current);
        EXPECT_EQ(label("Label2").toStdString(), c.current);
        EXPECT_EQ(label("Label1").toStdString(), c.before);
        EXPECT_EQ(label("Label3").toStdString(), c.after);
    }

    // Without lyrics a seek leaves the no-lyrics state as it is.
    follower.showNoLyrics();
    // Set after showNoLyrics(), so that only a line sent by the seek could change it.
    boxLine = "untouched";
    player.seek(12);
    EXPECT_EQ(boxLine, "untouched");
    EXPECT_EQ(label("Label2"), QString::fromUtf8("暂无歌词"));
}

TEST_F(Follower, AHugeLineIsShownCutToWhatTheLabelsCanHold) {
    // The other 35 bytes of the file, tags and short lines, bring it to 65 under 4 MiB, and it
    // still loads as three lines.
    const std::string huge(4 * 1024 * 1024 - 100, 'w');
    const std::string file = dir.write("x/huge.lrc", "[00:01]before\n[00:02]" + huge + "\n[00:03]after\n").string();
    follower.loadFile(file);
    ASSERT_EQ(follower.sheet().lines().size(), 3u);
    for (const char* position : {"00:01", "00:02", "00:03"}) {
        SCOPED_TRACE(position);
        player.positionString = position;
        follower.matchTick();
        EXPECT_LE(boxLine.size(), lyrics::kMaxShownChars);
        for (const char* name : {"Label1", "Label2", "Label3"})
            EXPECT_LE(label(name).size(), qsizetype(lyrics::kMaxShownChars)) << name;
    }
    // At 00:03 the long line is the one before. Exactly kMaxShownChars letters prove that it is
    // cut and not dropped, and that its tag is not shown.
    EXPECT_EQ(label("Label1"), QString(qsizetype(lyrics::kMaxShownChars), QLatin1Char('w')));
}

// What a handed-over file leaves beside the song: only lyrics replace the
// song's own file, whole or not at all.
TEST_F(Follower, OnlyAFileThatLoadedAsLyricsIsCopiedBesideTheSong) {
    const std::string own = "[00:01]the song's own\r\n";
    const std::string good = "[00:01]better\r\n[00:02]words\r\n";
    std::string oversized(lyrics::kMaxLyricFileBytes + 1024 * 1024, 'x');
    // The first 12 bytes become a valid line of the same length, so the content starts like lyrics
    // and the size alone can refuse it.
    oversized.replace(0, 12, "[00:01]big\r\n");
    const struct {
        const char* name;
        std::string handedOver;  // the file's bytes
        bool replaces;
    } cases[] = {
        {"over the size limit", oversized, false},
        {"empty", "", false},
        {"lyrics", good, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDir music;
        const auto target = music.write("song.lrc", own);
        const auto other = music / "song.lrc.before";
        // Both names share one file. Writing into song.lrc would change song.lrc.before as well; a
        // new file put under the name leaves the old bytes there.
        std::filesystem::create_hard_link(target, other);  // what a reader holding the old file still sees
        const std::string file = dir.write(std::string("x/") + c.name + ".lrc", c.handedOver).string();

        QSignalSpy copied(&follower.copier(), &lyrics::ui::LyricCopier::finished);
        follower.loadFile(file, target.string());
        if (c.replaces) {
            ASSERT_TRUE(copied.wait(10000));
            EXPECT_EQ(copied.front().at(1).toBool(), true);
        } else {
            // Copies run in order: one asked for now finishes before this one.
            follower.copier().copy(own, (music / "marker.lrc").string());
            ASSERT_TRUE(copied.wait(10000));
            // The first copy to finish is the marker, so none for the song was waiting ahead of
            // it.
            EXPECT_EQ(copied.front().at(0).toString().toStdString(), (music / "marker.lrc").string());
        }
        EXPECT_EQ(music.read("song.lrc"), c.replaces ? c.handedOver : own);
        EXPECT_EQ(music.read("song.lrc.before"), own) << "replaced in one step, never written into";
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(music.path())) ++entries;
        // Two are song.lrc and its hard link; the third is the marker, written only where nothing
        // replaces the song's file.
        EXPECT_EQ(entries, c.replaces ? 2u : 3u) << "no temporary file left behind";
    }
}

}  // namespace

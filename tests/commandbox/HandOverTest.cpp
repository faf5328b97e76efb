// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterpreterFixture.h"

#include "commandbox/BoxProblems.h"
#include "commandbox/LongFilename.h"
#include "core/PlayState.h"
#include "support/UnprivilegedFiles.h"

#include <filesystem>

using namespace zephyr;
using namespace zephyr::test;
using zephyr::commandbox::longFileName;
using zephyr::commandbox::PlayerView;
namespace fs = std::filesystem;

namespace {
// Covers text handed to the program from outside rather than typed. handOver looks at the ending:
// media plays at once, a lyric file is loaded if a song is playing, and other text is put in the
// box, whose window is then shown. Paths go through longFileName first, which finds the stored
// spelling on disk, so the tests build real files in the scratch folder. The PlayerView passed in
// supplies the play state, the song's address and its tags, which decide whether lyrics load and
// where their copy goes.
const PlayerView kNothingPlays{player::PlayState::Ready, ""};
// Follows ClearLyricsEffect{false} wherever this file expects it. Playing a song uses
// ClearLyricsEffect{true} and moves no controls.
const MoveBoxControlsEffect kLyricsLayout{300, 960, 3840, 960};
const BalloonEffect kLoadedBalloon{"提示：", "歌词已成功下载并载入！"};
}  // namespace

TEST_F(InterpreterFixture, LongFilenameFindsEachStoredName) {
    const std::string root = dir.path().string();
    dir.write("Music/My Songs/Song One.MP3", "x");
    dir.write("Music/.Hidden/a.wma", "x");
    // These two names differ only in case, so the test needs a file system that tells them apart;
    // otherwise the second write would land in the first file.
    dir.write("Twins/Same.mp3", "x");
    dir.write("Twins/SAME.mp3", "x");
    dir.write("home/Music/b.flac", "x");
    struct Case {
        std::string path;
        std::string expected;
    };
    // Each part of the path is matched without regard to case and replaced by its stored name,
    // repeated slashes collapse and a trailing one is dropped. An exact name wins over its twin,
    // so "Same.mp3" is found while "same.mp3" fits both and gives "". Relative paths give "" too.
    // In the last case the length 7 keeps the NUL inside the string; without it the text would end
    // at "/Mu".
    const std::vector<Case> cases = {
        {root + "/Music/My Songs/Song One.MP3", root + "/Music/My Songs/Song One.MP3"},
        {root + "/MUSIC/my songs/song one.mp3", root + "/Music/My Songs/Song One.MP3"},
        {root + "/music/.hidden/A.WMA", root + "/Music/.Hidden/a.wma"},
        {root + "//Music///My Songs/", root + "/Music/My Songs"},
        {root + "/Twins/Same.mp3", root + "/Twins/Same.mp3"},
        {root + "/Twins/same.mp3", ""},  // two entries match: which one is meant cannot be told
        {root + "/Music/missing.mp3", ""},
        {root + "/Nothing/Song One.MP3", ""},
        {"~/music/B.FLAC", root + "/home/Music/b.flac"},
        {"/", "/"},
        {"Music/My Songs", ""},
        {"C:\\Music\\a.mp3", ""},
        {"", ""},
        {root + std::string("/Mu\0sic", 7), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(longFileName(c.path, files, home()), c.expected);
    }
}

TEST_F(InterpreterFixture, HandedOverMediaPlaysWithoutShowingTheBox) {
    const std::string root = dir.path().string();
    dir.write("Music/a b.mp3", "x");
    dir.write("home/Music/c.wma", "x");
    struct Case {
        std::string handedOver;
        std::string address;
    };
    const std::vector<Case> cases = {
        {root + "/Music/a b.mp3", root + "/Music/a b.mp3"},
        {root + "/MUSIC/A B.MP3", root + "/Music/a b.mp3"},
        {"~/music/c.wma", root + "/home/Music/c.wma"},
        {"http://radio.example/live.asx", "http://radio.example/live.asx"},
        {"HTtp://radio.example/live.asx", "HTtp://radio.example/live.asx"},
        {"radio.example/a.mp3", "http://radio.example/a.mp3"},
        {"mms://radio.example/a.wma", "http://mms://radio.example/a.wma"},
        {"C:\\Music\\a.mp3", "http://C:\\Music\\a.mp3"},
        // A path that does not resolve goes to the player as given: it plays
        // nothing, and its name still shows, never a bare "http://".
        {root + "/Music/gone.mp3", root + "/Music/gone.mp3"},
        {"~/Music/gone.mp3", "~/Music/gone.mp3"},
        // Several files arrive as one text and are one path.
        {root + "/Music/a b.mp3 " + root + "/Music/a b.mp3", root + "/Music/a b.mp3 " + root + "/Music/a b.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handedOver);
        // Refilled for each case, since the call before has emptied it and the check below would
        // otherwise prove nothing.
        box.lyricLine = "old";
        EXPECT_EQ(interpreter.handOver(c.handedOver, box, kNothingPlays), playEffects(c.address));
        // Media that plays must not leave its path in the box.
        EXPECT_EQ(box.line(), "");
        EXPECT_EQ(box.lyricLine, "");
    }
}

TEST_F(InterpreterFixture, HandedOverOpenAudioFormatsPlay) {
    const std::string root = dir.path().string();
    for (const std::string name : {"a.ogg", "b.OGA", "c.opus", "d.Opus", "e.m4a", "f.AAC"}) {
        SCOPED_TRACE(name);
        dir.write("Music/" + name, "x");
        EXPECT_EQ(interpreter.handOver(root + "/Music/" + name, box, kNothingPlays),
                  playEffects(root + "/Music/" + name));
    }
    // An unlisted mix of capitals is not media, so the box is shown instead of the player.
    EXPECT_EQ(interpreter.handOver("/music/a.oGg", box, kNothingPlays),
              Effects{ShowWindowEffect{AppWindow::CommandBox}});
}

TEST_F(InterpreterFixture, OtherHandedOverTextWaitsInTheBox) {
    for (const std::string d : {"/tools/app", "/music/words.LRC", "notes.txt", "", "C:\\Tools\\app.exe"}) {
        SCOPED_TRACE(d);
        // Earlier text in the box shows that the handed-over text replaces it, even when that text
        // is empty. "/music/words.LRC" is in the list because the lyric ending is matched in lower
        // case.
        box.setLine("typed");
        EXPECT_EQ(interpreter.handOver(d, box, kNothingPlays), Effects{ShowWindowEffect{AppWindow::CommandBox}});
        EXPECT_EQ(box.line(), d);
    }
}

TEST_F(InterpreterFixture, HandedOverLyricsLoadOnlyWhilePlaying) {
    const std::string root = dir.path().string();
    dir.write("Lyrics/Song.lrc", "[00:01.00]line\n");
    dir.write("Music/b.flac", "x");
    dir.write("Music/a.mp3", "x");
    dir.write("Music/a.lrc", "[00:01.00]own\n");
    const std::string lyrics = root + "/Lyrics/Song.lrc";
    // Builds the four effects of a successful load, in order. No copy is written as an empty
    // copyTo, which is what nullopt turns into.
    const auto loaded = [&](const std::string& file, std::optional<std::string> copyTo) {
        Effects e{ClearLyricsEffect{false}, kLyricsLayout, LoadLyricsFileEffect{file, copyTo.value_or("")}};
        e.push_back(kLoadedBalloon);
        return e;
    };
    struct Case {
        std::string handedOver;
        PlayerView player;
        Effects expected;
    };
    const Effects clearedOnly{ClearLyricsEffect{false}, kLyricsLayout};
    // The copy's name comes from cutting four characters off the song and adding ".lrc": "a.mp3"
    // gives "a.lrc", but "b.flac" leaves "b." and so gives "b..lrc". "SONG.lrc" is loaded under
    // its stored name "Song.lrc". A folder called "Lyrics" lacks the ending and is treated as
    // other text.
    const std::vector<Case> cases = {
        {lyrics, kNothingPlays, {MessageEffect{"只有在播放音乐时才可以载入歌词哦！", "提示："}}},
        {lyrics,
         {player::PlayState::Paused, root + "/Music/b.flac"},
         {MessageEffect{"只有在播放音乐时才可以载入歌词哦！", "提示："}}},
        // The copy goes beside the song, named by the song less its last four characters.
        {lyrics, {player::PlayState::Playing, root + "/Music/b.flac"}, loaded(lyrics, root + "/Music/b..lrc")},
        {root + "/lyrics/SONG.lrc",
         {player::PlayState::Playing, root + "/Music/a.mp3"},
         loaded(lyrics, root + "/Music/a.lrc")},
        // The song's own lyric file needs no copy; a stream has no folder for one.
        {root + "/Music/a.lrc",
         {player::PlayState::Playing, root + "/Music/a.mp3"},
         loaded(root + "/Music/a.lrc", std::nullopt)},
        {lyrics, {player::PlayState::Playing, "http://radio.example/x.mp3"}, loaded(lyrics, std::nullopt)},
        {lyrics, {player::PlayState::Playing, ""}, loaded(lyrics, std::nullopt)},
        // A lyric file that cannot be read: the lyrics are cleared, nothing loads, no balloon.
        {root + "/Lyrics/gone.lrc", {player::PlayState::Playing, root + "/Music/a.mp3"}, clearedOnly},
        {root + "/Lyrics",
         {player::PlayState::Playing, root + "/Music/a.mp3"},
         {ShowWindowEffect{AppWindow::CommandBox}}},
        {"radio.example/a.lrc", {player::PlayState::Playing, root + "/Music/a.mp3"}, clearedOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handedOver + " while " + std::to_string(static_cast<int>(c.player.playState)));
        // Both fields are reset because one box serves all cases, and the folder case leaves its
        // path in the line.
        box.lyricLine = "old";
        box.setLine("");
        EXPECT_EQ(interpreter.handOver(c.handedOver, box, c.player), c.expected);
        // The lyric line should be emptied exactly when the effects begin with a clear. A refusal
        // because nothing is playing has to leave the old lyrics standing.
        const bool cleared = !c.expected.empty() && std::holds_alternative<ClearLyricsEffect>(c.expected.front());
        EXPECT_EQ(box.lyricLine, cleared ? "" : "old");
    }
}

TEST_F(InterpreterFixture, AHandedOverLyricFileThatCannotBeReadIsReported) {
    // Static storage lets the lambda below use the list without capturing it. It is cleared first
    // because it outlives a single run of the test.
    static std::vector<std::string> problems;
    problems.clear();
    // The log is shared by the whole program, so the previous one is kept and put back after the
    // calls; otherwise later tests would report into this list.
    const auto previous = commandbox::setBoxProblemLog([](std::string_view m) { problems.emplace_back(m); });
    const std::string root = dir.path().string();
    dir.write("Music/a.mp3", "x");
    dir.write("Lyrics/Song.lrc", "[00:01.00]line\n");
    const PlayerView playing{player::PlayState::Playing, root + "/Music/a.mp3"};
    interpreter.handOver(root + "/Lyrics/gone.lrc", box, playing);
    // A readable file must add nothing to the log, so the single entry expected below can only
    // come from the missing one.
    interpreter.handOver(root + "/Lyrics/Song.lrc", box, playing);
    interpreter.handOver("radio.example/a.lrc", box, playing);  // not a file here: nothing to read
    commandbox::setBoxProblemLog(previous);
    // An assertion that stops the test, because problems[0] is read next and must exist.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(root + "/Lyrics/gone.lrc"), std::string::npos) << problems[0];
}

TEST_F(InterpreterFixture, TheRealCopyNeverEmptiesTheFileItCopies) {
    const std::string root = dir.path().string();
    dir.write("Music/a.lrc", "[00:01.00]own\n");
    // Source and target are one file under two spellings, which comparing the strings would not
    // notice. Opening the target for writing would empty the source before it is read, so the copy
    // has to succeed and leave the content as it was.
    EXPECT_TRUE(files.copyFile(root + "/Music/a.lrc", root + "/Music/./a.lrc"));
    EXPECT_EQ(dir.read("Music/a.lrc"), "[00:01.00]own\n");
    EXPECT_TRUE(files.copyFile(root + "/Music/a.lrc", root + "/Music/b..lrc"));
    EXPECT_EQ(dir.read("Music/b..lrc"), "[00:01.00]own\n");
    // A missing source must fail before the target is created, or an empty lyric file would be
    // left beside the song.
    EXPECT_FALSE(files.copyFile(root + "/Music/none.lrc", root + "/Music/c.lrc"));
    EXPECT_FALSE(fs::exists(dir / "Music/c.lrc"));
}

TEST_F(InterpreterFixture, LyricsForASongInAFolderWeMayNotWriteAreKeptInTheUsersLyricFolder) {
    const std::string root = dir.path().string();
    const std::string kept = root + "/data/Zephyr/lyrics";
    dir.write("Lyrics/Song.lrc", "[00:01.00]line\n");
    dir.write("Locked/a.mp3", "x");
    dir.write("Open/b.mp3", "x");
    test::UnprivilegedFiles::openUp(dir.path());
    // Others need write permission on "Open" for the copy to go beside its song, whoever owns the
    // folder.
    for (const char* folder : {"Lyrics", "Open"}) fs::permissions(dir / folder, fs::perms(0777));
    fs::permissions(dir / "Lyrics/Song.lrc", fs::perms(0644));
    // Removes write permission for everyone, and comes after a.mp3 has been written there, since
    // the write could fail afterwards.
    fs::permissions(dir / "Locked", fs::perms(0555));
    interpreter.setKeptLyricsFolder(kept);
    const std::string lyrics = root + "/Lyrics/Song.lrc";
    // The balloon text is a parameter because it changes with the place: a copy in the user's
    // lyric folder adds a second line with its full path.
    const auto loaded = [&](const std::string& copyTo, const std::string& balloon) {
        return Effects{ClearLyricsEffect{false}, kLyricsLayout, LoadLyricsFileEffect{lyrics, copyTo},
                       BalloonEffect{"提示：", balloon}};
    };
    const std::string keptAt = "歌词已成功下载并载入！\n歌词已保存到：";
    struct Case {
        const char* name;
        PlayerView player;
        Effects expected;
    };
    // In the writable folder the tags are ignored and b.mp3 gives "b.lrc". In the locked one the
    // name is "Artist - Title", with each slash turned into "_" so that a tag cannot add folders:
    // "x/../y" becomes "x_.._y". An artist of ".." would make a name starting with a dot, which is
    // hidden, so the song's own name "a" is used.
    const std::vector<Case> cases = {
        {"a writable folder: beside the song, the balloon as always",
         {player::PlayState::Playing, root + "/Open/b.mp3", "Artist", "Title"},
         loaded(root + "/Open/b.lrc", "歌词已成功下载并载入！")},
        {"by the song's tags",
         {player::PlayState::Playing, root + "/Locked/a.mp3", "Artist", "Title"},
         loaded(kept + "/Artist - Title.lrc", keptAt + kept + "/Artist - Title.lrc")},
        {"a slash in a tag stays in the name",
         {player::PlayState::Playing, root + "/Locked/a.mp3", "AC/DC", "x/../y"},
         loaded(kept + "/AC_DC - x_.._y.lrc", keptAt + kept + "/AC_DC - x_.._y.lrc")},
        {"tags that would hide the name give the song's name",
         {player::PlayState::Playing, root + "/Locked/a.mp3", "..", "x"},
         loaded(kept + "/a.lrc", keptAt + kept + "/a.lrc")},
        {"without tags, by the song's name",
         {player::PlayState::Playing, root + "/Locked/a.mp3", "", "a"},
         loaded(kept + "/a.lrc", keptAt + kept + "/a.lrc")},
    };
    // Comes after all files and permissions are set and lives until the test ends. Root is not
    // held back by permission bits, so as root the locked folder would count as writable.
    test::UnprivilegedFiles asUser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(interpreter.handOver(lyrics, box, c.player), c.expected);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterpreterFixture.h"

#include "commandbox/Vocabulary.h"

#include <filesystem>

using namespace zephyr;
using namespace zephyr::test;
namespace fs = std::filesystem;

namespace {
// Runs typed lines through the interpreter and compares the effects it returns, and the files it
// leaves, with what each command promises. Tests first lay out files under Zephyr/playlist and
// Zephyr/lnk in the scratch folder, then call confirm with a line and sometimes a mode caption. A
// line that no earlier rule takes is expected to become openWeb, which is how the near misses are
// told from real commands. The Add replies are kept here once, for the tests that compare them.
MessageEffect addSucceeded(const std::string& name) {
    return {"嘻嘻..播放列表添加成功！以后只需在输入框中输入 " + name + " 就可以播放该列表了！", "Zephyr V5.0"};
}
// One reply for all refusals: no working playlist as well as a name that cannot be used.
const MessageEffect kAddFailed{"哎呀！添加失败！未找到源播放列表或创建播放列表时被拒绝！", "Zephyr V5.0"};
}  // namespace

TEST_F(InterpreterFixture, TransparencyCommandSetsTheOpacityOfOpenWindows) {
    struct Case {
        std::string line;
        bool playerOpen, lyricsOpen;
        Effects expected;
        std::string opacityAfter;
    };
    using W = AppWindow;
    // 21 and 255 are accepted, 20 and 256 are not. The prefix may be TM, tm or Tm, but not tM. The
    // text after it is passed on unchanged, so "TM 150" keeps its space in the effect and in the
    // stored value. "1e2" is refused although it could be read as 100, and 400 nines, too large
    // for any integer type, must be refused without failing.
    const std::vector<Case> cases = {
        {"TM150", false, false, {ApplyOpacityEffect{W::CommandBox, "150"}}, "150"},
        {"tm21", true, false, {ApplyOpacityEffect{W::CommandBox, "21"}, ApplyOpacityEffect{W::Player, "21"}}, "21"},
        {"Tm255",
         true,
         true,
         {ApplyOpacityEffect{W::CommandBox, "255"}, ApplyOpacityEffect{W::Player, "255"},
          ApplyOpacityEffect{W::Lyrics, "255"}},
         "255"},
        {"TM 150",
         false,
         true,
         {ApplyOpacityEffect{W::CommandBox, " 150"}, ApplyOpacityEffect{W::Lyrics, " 150"}},
         " 150"},
        // Not transparency commands: the line goes on like any other word.
        {"TM20", true, true, openWeb("TM20"), "180"},
        {"TM256", true, true, openWeb("TM256"), "180"},
        {"TMx", false, false, openWeb("TMx"), "180"},
        {"TM", false, false, openWeb("TM"), "180"},
        {"tM150", false, false, openWeb("tM150"), "180"},
        {"TM1e2", false, false, openWeb("TM1e2"), "180"},
        {"TM" + std::string(400, '9'), false, false, openWeb("TM" + std::string(400, '9')), "180"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The box is shared by all cases, so the value is reset each time. A refused line has to
        // leave this 180 in place.
        box.opacityValue = "180";
        box.playerOpen = c.playerOpen;
        box.lyricsOpen = c.lyricsOpen;
        EXPECT_EQ(confirm(c.line), c.expected);
        EXPECT_EQ(box.opacityValue, c.opacityAfter);
    }
}

TEST_F(InterpreterFixture, AddSavesTheWorkingPlaylistUnderAName) {
    // The carriage returns show that the copy keeps the bytes as they are, without changing line
    // ends.
    dir.write("Zephyr/playlist/playlist.m3u", "/m/a.mp3\r\n/m/b.mp3\r\n");
    EXPECT_EQ(confirm("Add party"), Effects{addSucceeded("party")});
    EXPECT_EQ(dir.read("Zephyr/playlist/party.m3u"), "/m/a.mp3\r\n/m/b.mp3\r\n");
    // The bare name now plays the saved list, as the lookup finds the new file.
    EXPECT_EQ(confirm("party"),
              (Effects{ShowWindowEffect{AppWindow::Player}, SetPlayerUrlEffect{playlists() + "/party.m3u"}}));

    // A copy of that moment: it does not follow the working playlist.
    dir.write("Zephyr/playlist/playlist.m3u", "/m/c.mp3\r\n");
    // The name is all that follows "ADD ", so its inner space belongs to the file name.
    EXPECT_EQ(confirm("ADD 中文 名单"), Effects{addSucceeded("中文 名单")});
    EXPECT_EQ(dir.read("Zephyr/playlist/中文 名单.m3u"), "/m/c.mp3\r\n");
    EXPECT_EQ(dir.read("Zephyr/playlist/party.m3u"), "/m/a.mp3\r\n/m/b.mp3\r\n");

    // Replaces an older list of that name.
    EXPECT_EQ(confirm("add party"), Effects{addSucceeded("party")});
    EXPECT_EQ(dir.read("Zephyr/playlist/party.m3u"), "/m/c.mp3\r\n");

    // Saving the working playlist onto itself keeps it whole.
    EXPECT_EQ(confirm("Add playlist"), Effects{addSucceeded("playlist")});
    // Source and target are one file here. Emptying the target before reading the source would
    // lose the list.
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/m/c.mp3\r\n");

    // "aDD " is no Add command.
    EXPECT_EQ(confirm("aDD party"), openWeb("aDD party"));
}

TEST_F(InterpreterFixture, AddFailsWithoutWorkingPlaylistEvenWhenAnOldCopyIsThere) {
    // Nothing has been written yet, so there is no list to copy, and no target may be created. The
    // second half repeats this with an older party.m3u, which must keep its content.
    EXPECT_EQ(confirm("Add party"), Effects{kAddFailed});
    EXPECT_FALSE(fs::exists(dir / "Zephyr/playlist/party.m3u"));
    dir.write("Zephyr/playlist/party.m3u", "old");
    EXPECT_EQ(confirm("Add party"), Effects{kAddFailed});
    EXPECT_EQ(dir.read("Zephyr/playlist/party.m3u"), "old");
}

TEST_F(InterpreterFixture, AddRefusesNamesThatAreNotOneFileName) {
    dir.write("Zephyr/playlist/playlist.m3u", "/m/a.mp3\r\n");
    // The folder exists so that "sub/inner" is refused for its slash and not because there is
    // nowhere to put it.
    fs::create_directories(dir / "Zephyr/playlist/sub");
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    // The link's target does not exist. Writing through the link would create it, and the check on
    // outside/target.m3u below would notice.
    fs::create_symlink(outside / "target.m3u", dir / "Zephyr/playlist/linked.m3u");
    // The length 3 keeps the zero byte inside the name; without it the string would end at "a".
    // The 300 letters go past the 255 bytes that common file systems allow for a name.
    for (const std::string& name : std::vector<std::string>{"../evil", "sub/inner", "/tmp/abs", ".", "..", "",
                                                            std::string("a\0b", 3), std::string(300, 'n')}) {
        SCOPED_TRACE(name);
        box.setLine("Add " + name);
        EXPECT_EQ(interpreter.confirm(box), Effects{kAddFailed});
    }
    // A link in the playlist folder is replaced, never written through.
    EXPECT_EQ(confirm("Add linked"), Effects{addSucceeded("linked")});
    EXPECT_FALSE(fs::is_symlink(dir / "Zephyr/playlist/linked.m3u"));
    EXPECT_FALSE(fs::exists(outside / "target.m3u"));
    std::vector<std::string> names;
    // Lists the whole scratch tree, so a file left by a refused name or a half-done copy would
    // show up. It is sorted because directory iteration has no fixed order.
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        names.push_back(fs::relative(e.path(), dir.path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Zephyr", "Zephyr/playlist", "Zephyr/playlist/linked.m3u",
                                               "Zephyr/playlist/playlist.m3u", "Zephyr/playlist/sub", "outside"}));
}

TEST_F(InterpreterFixture, FolderWordsOpenAndCreateTheirFolders) {
    struct Case {
        std::string line;
        Effects expected;
    };
    // Three spellings of each word style count: all capitals, all small, and capitalised as in
    // "Lnk" or "PlayList". A trailing space is not trimmed, so "Lnk " is an ordinary word.
    const std::vector<Case> cases = {
        {"LNK", openPath(lnk())},
        {"lnk", openPath(lnk())},
        {"Lnk", openPath(lnk())},
        {"lNK", openWeb("lNK")},
        {"Lnk ", openWeb("Lnk ")},
        {"PLAYLIST", openPath(playlists())},
        {"PlayList", openPath(playlists())},
        {"playList", openWeb("playList")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Removed before each case, so a folder found afterwards was made by this very line, and a
        // web line can be seen to make none.
        fs::remove_all(dir / "Zephyr");
        EXPECT_EQ(confirm(c.line), c.expected);
        // front() needs at least one expected effect, so a case that expects none cannot be added
        // to this table as it stands.
        if (std::holds_alternative<OpenPathEffect>(c.expected.front()))
            EXPECT_TRUE(fs::is_directory(std::get<OpenPathEffect>(c.expected.front()).path));
        else EXPECT_FALSE(fs::exists(dir / "Zephyr"));
    }
}

TEST_F(InterpreterFixture, LookupsFollowTheirOrderOfPrecedence) {
    dir.write("Zephyr/playlist/playlist.m3u", "x");
    // "party" exists with two endings to show that .wpl is tried before .m3u. "both" exists as
    // playlist and shortcut to show that playlists come first.
    dir.write("Zephyr/playlist/party.wpl", "x");
    dir.write("Zephyr/playlist/party.m3u", "x");
    dir.write("Zephyr/playlist/both.m3u", "x");
    dir.write("Zephyr/lnk/both.lnk", "x");
    dir.write("Zephyr/lnk/mail.lnk", "x");
    dir.write("Zephyr/lnk/upper.LNK", "x");
    dir.write("Zephyr/lnk/mixed.Lnk", "x");
    dir.write("Zephyr/lnk/editor.desktop", "x");
    dir.write("Zephyr/lnk/my mail.lnk", "x");
    dir.write("Zephyr/lnk/12345678.lnk", "x");
    dir.write("Zephyr/lnk/mmx.lnk", "x");
    dir.write("Zephyr/lnk/htx.lnk", "x");
    dir.write("Zephyr/lnk/song.mp3.lnk", "x");
    dir.write("Zephyr/lnk/TM150.lnk", "x");
    dir.write("Zephyr/lnk/Lnk.lnk", "x");
    // A link that leads nowhere still counts as a shortcut, so the lookup must not require its
    // target to exist.
    fs::create_symlink(dir / "nowhere", dir / "Zephyr/lnk/dead.lnk");

    const auto playlist = [&](const std::string& file) {
        return Effects{ShowWindowEffect{AppWindow::Player}, SetPlayerUrlEffect{playlists() + "/" + file}};
    };
    // The expected path has no ending: "editor" gives lnk() + "/editor" although the file is
    // editor.desktop.
    const auto shortcut = [&](const std::string& name) { return openPath(lnk() + "/" + name); };
    struct Case {
        std::string line;
        std::string mode;
        Effects expected;
    };
    const std::string music(commandbox::kMusicModeCaption);
    // Names are matched with their letter case, so "MAIL" misses mail.lnk, while the ending may be
    // .LNK or .Lnk. Lines expected to skip the lookups, such as "mmx", have a shortcut of that
    // name on disk; otherwise their result would prove nothing.
    const std::vector<Case> cases = {
        {"party", "", playlist("party.wpl")},
        {"both", "", playlist("both.m3u")},
        {"mail", "", shortcut("mail")},
        {"MAIL", "", openWeb("MAIL")},
        {"upper", "", shortcut("upper")},
        {"mixed", "", shortcut("mixed")},
        {"editor", "", shortcut("editor")},
        {"my mail", "", shortcut("my mail")},
        {"dead", "", shortcut("dead")},
        // Before the number rule and the media rule.
        {"12345678", "", shortcut("12345678")},
        {"song.mp3", "", shortcut("song.mp3")},
        {"party", music, playlist("party.wpl")},
        // Streams and local paths skip the lookups.
        {"mmx", "", openWeb("mmx")},
        {"htx", "", openWeb("htx")},
        {"/mail", "", openPath("/mail")},
        {"host.example/mail", "", openWeb("host.example/mail")},
        // The transparency command and the folder words come first.
        {"TM150", "", {ApplyOpacityEffect{AppWindow::CommandBox, "150"}}},
        {"Lnk", "", openPath(lnk())},
        {"playlist", "", openPath(playlists())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(confirm(c.line, c.mode), c.expected);
    }
}

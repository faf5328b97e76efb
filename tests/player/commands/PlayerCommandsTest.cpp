// SPDX-License-Identifier: GPL-3.0-or-later
// The player's open and save commands on real files, with a recording player
// and recording dialogs.
#include "CommandsFixture.h"
#include "support/UnprivilegedFiles.h"
#include "settings/Settings.h"

#include <fstream>

using namespace zephyr;
using Commands = test::CommandsFixture;
namespace fs = std::filesystem;

namespace {

// Runs the open and save commands on real folders and checks what the player was told to open,
// what the dialogs were asked and what ended up on disk. Answers are queued in dialogs before a
// command runs; a question without a queued answer counts as cancelled. For drops and opened files
// alike, one file goes straight to the player, while several are written to the working list,
// which is then played. The two save-as commands share one set of tests, run once for each row of
// a table. The filter text here alternates labels and patterns, divided by bars.
constexpr const char* kOpenFilter =
    "All File(ALL Type)| *.mp3;*.wma;*.wav;*.mid;*.midi;*.wpl;*.m3u;*.asx;*.ape;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac|"
    "MP3 File| *.mp3|WMA File| *.wma|WAV File| *.wav|MIDI File| *.mid;*.midi|APE File| *.ape|FLAC File| *.flac|"
    "Ogg File| *.ogg;*.oga|Opus File| *.opus|AAC File| *.m4a;*.aac|Playlist File| *.wpl;*.m3u;*.asx";

// Builds the expected playlist text: each entry ends in CR LF, the last one too, so two entries
// give two line ends and no entries give empty text.
std::string lines(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& e : entries) out += e + "\r\n";
    return out;
}

}  // namespace

// ---- drops ----

TEST_F(Commands, DropOfOneFilePlaysItAndLeavesTheWorkingListAlone) {
    dir.write("Zephyr/playlist/playlist.m3u", "/old/a.mp3\r\n");
    dir.write("m/notes.txt", "x");
    // notes.txt is no media name, yet a single dropped file is played without a filter; the filter
    // applies to what a dropped folder holds.
    commands().mediaDrop({path("m/notes.txt")});
    EXPECT_EQ(player.urls, std::vector<std::string>{path("m/notes.txt")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/old/a.mp3\r\n");
}

TEST_F(Commands, DropOfAFolderWritesItsMediaEntriesAndPlaysTheList) {
    dir.write("m/song.mp3", "x");
    dir.write("m/LOUD.WMA", "x");
    dir.write("m/notes.txt", "x");
    ASSERT_FALSE(fs::exists(programFolder() / "playlist"));  // made when first needed
    commands().mediaDrop({path("m")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), path("m") + "/LOUD.WMA\r\n" + path("m") + "/song.mp3\r\n");
    EXPECT_EQ(player.urls, std::vector<std::string>{workingList()});
}

TEST_F(Commands, DropOfAnEmptyFolderEmptiesTheListAndWhatPlaysGoesOn) {
    dir.write("Zephyr/playlist/playlist.m3u", "/old/a.mp3\r\n");
    fs::create_directories(dir / "empty");
    // setUrl is recorded in player.urls, so the check below expects this one address and would
    // show a second if the drop opened anything.
    player.setUrl("/m/playing.mp3");
    commands().mediaDrop({path("empty")});
    // The file must exist and be empty: the drop rewrites the list even though it has nothing to
    // play.
    EXPECT_TRUE(fs::exists(workingList()));
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "");
    EXPECT_EQ(player.urls, std::vector<std::string>{"/m/playing.mp3"});
}

TEST_F(Commands, DropOfSeveralFilesListsThemAllInDropOrder) {
    dir.write("m/b.txt", "x");
    dir.write("m/a.mp3", "x");
    commands().mediaDrop({path("m/b.txt"), path("m/a.mp3")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), lines({path("m/b.txt"), path("m/a.mp3")}));
    EXPECT_EQ(player.url(), workingList());
}

TEST_F(Commands, DropOfAHundredThousandItemsListsEveryOne) {
    std::vector<std::string> items;
    for (int i = 0; i < 100000; ++i) items.push_back("/m/歌曲 " + std::to_string(i) + ".mp3");
    commands().mediaDrop(items);
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), lines(items));
    EXPECT_EQ(player.url(), workingList());
}

TEST_F(Commands, UnreadableFolderEndsTheDropAndKeepsTheWorkingList) {
    dir.write("Zephyr/playlist/playlist.m3u", "/old/a.mp3\r\n");
    dir.write("locked/a.mp3", "x");
    test::UnprivilegedFiles::openUp(dir.path());
    // Execute alone lets the folder be entered but not listed, so the drop fails at reading the
    // names and not at finding the folder.
    fs::permissions(dir / "locked", fs::perms::owner_exec);
    {
        test::UnprivilegedFiles asUser;
        commands().mediaDrop({path("locked")});
    }
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/old/a.mp3\r\n");
    EXPECT_TRUE(player.urls.empty());
    EXPECT_EQ(opened, 0);  // nothing to play: the player window is not made for it
}

TEST_F(Commands, WorkingListThatCannotBeWrittenIsNotPlayed) {
    // The playlist folder's place is taken by a file: an older list must not play instead.
    dir.write("Zephyr/playlist", "not a folder");
    // Two items are needed here, since a single one would be played directly and would not touch
    // the list.
    commands().mediaDrop({"/m/a.mp3", "/m/b.mp3"});
    EXPECT_TRUE(player.urls.empty());
    EXPECT_EQ(dir.read("Zephyr/playlist"), "not a folder");
}

// ---- open ----

TEST_F(Commands, OpenAsksForSeveralFilesWithTheListedFilter) {
    commands().openFiles();  // cancelled
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, "openFiles");
    EXPECT_EQ(dialogs.asked[0].title, "打开多个文件");
    EXPECT_EQ(dialogs.asked[0].text, kOpenFilter);
    EXPECT_EQ(dialogs.openKinds, std::vector{zephyr::platform::OpenKind::Media})
        << "starts where media was last opened";
    EXPECT_TRUE(player.urls.empty());
    EXPECT_FALSE(fs::exists(workingList()));
}

TEST_F(Commands, OpenOneFilePlaysItWithoutAList) {
    dir.write("Zephyr/playlist/playlist.m3u", "/old/a.mp3\r\n");
    dialogs.openAnswers.push_back({path("m/readme.txt")});  // the filter only guides
    commands().openFiles();
    EXPECT_EQ(player.urls, std::vector<std::string>{path("m/readme.txt")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/old/a.mp3\r\n");
}

TEST_F(Commands, OpenThreeFilesWritesThreeEntriesAndPlaysThem) {
    // Not in name order, so a sort on the way to the file would show.
    const std::vector<std::string> chosen{"/m/c.mp3", "/m/a.wma", "/m/b.flac"};
    dialogs.openAnswers.push_back(chosen);
    commands().openFiles();
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/m/c.mp3\r\n/m/a.wma\r\n/m/b.flac\r\n");
    EXPECT_EQ(player.urls, std::vector<std::string>{workingList()});
}

TEST_F(Commands, OpenAddressAsksAndPlaysTheAnswerAsTyped) {
    commands().openAddress();  // cancelled
    // An empty answer is a confirmed dialog without text, unlike the missing answer above; both
    // end without opening anything.
    dialogs.textAnswers.push_back(std::string());
    commands().openAddress();  // empty
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].kind, "askText");
    EXPECT_EQ(dialogs.asked[0].title, "打开 URL");
    EXPECT_EQ(dialogs.asked[0].text, "输入 Internet、计算机或网络上你要播放的媒体文件的 URL 或路径。");
    EXPECT_TRUE(player.urls.empty());
    EXPECT_TRUE(ran.empty());

    // The blanks at both ends must survive: the typed text goes to the player without trimming.
    dialogs.textAnswers.push_back(std::string(" http://radio.example/live?a=1&b=2 "));
    commands().openAddress();
    EXPECT_EQ(player.urls, std::vector<std::string>{" http://radio.example/live?a=1&b=2 "});
    // The effects are compared as a whole, so one clear is expected and no other request; browser
    // addresses are kept apart in browsed.
    EXPECT_EQ(ran, Effects{ClearLyricsEffect{true}}) << "the lyric line, the lyric list and the no-lyrics state";
}

// ---- save the playing item, save the playing list as ----

namespace {

// saveItemAs reads the item's source, savePlayingListAs the control's URL; both run the same steps.
struct SaveAsCase {
    const char* name;
    void (*setSource)(test::RecordingMediaPlayer&, const std::string&);
    void (player::commands::PlayerCommands::*run)();
};
// ctest lists a case by its name, not by its bytes.
void PrintTo(const SaveAsCase& c, std::ostream* out) { *out << c.name; }

// Each row runs the whole SaveItemOrListAs group. The saveItemAs row sets its source through
// setMedia and the savePlayingListAs row through setUrl, so a command that read the other value
// would find nothing open.
const SaveAsCase kSaveAsCases[] = {
    {"saveItemAs", [](test::RecordingMediaPlayer& p, const std::string& s) { p.setMedia({.source = s}); },
     &player::commands::PlayerCommands::saveItemAs},
    {"savePlayingListAs", [](test::RecordingMediaPlayer& p, const std::string& s) { p.setUrl(s); },
     &player::commands::PlayerCommands::savePlayingListAs},
};

// Lets one test body serve both commands. GetParam() is the current table row; a test sets the
// source first and then calls run(), because the command works on whatever is open at that moment.
class SaveItemOrListAs : public test::CommandsFixture, public ::testing::WithParamInterface<SaveAsCase> {
protected:
    void setSource(const std::string& s) { GetParam().setSource(player, s); }
    void run() { (commands().*GetParam().run)(); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Commands, SaveItemOrListAs, ::testing::ValuesIn(kSaveAsCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_P(SaveItemOrListAs, WebAddressOpensTheBrowserInstead) {
    setSource("Http://radio.example/list.asx");
    run();
    EXPECT_EQ(browsed, std::vector<std::string>{"Http://radio.example/list.asx"});
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_P(SaveItemOrListAs, CopiesToTheChosenPathReplacingAFileThere) {
    // The length 14 counts the 13 bytes spelled out, which are 4 + 2 + 4 + 3, and the literal's
    // closing NUL. It has to be given, as the text would otherwise end after RIFF.
    const std::string bytes("RIFF\0\0junk\xff\n\r", 14);  // a byte copy, whatever the content
    const auto source = dir.write("m/歌 1.wav", bytes);
    dir.write("out/old.wav", "older");
    setSource(source.string());
    dialogs.saveAnswers.push_back(path("out/new.wav"));
    // Answers are taken in the order queued: the first run creates new.wav, the second replaces
    // old.wav.
    dialogs.saveAnswers.push_back(path("out/old.wav"));
    run();
    run();
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].kind, "saveFile");
    EXPECT_EQ(dialogs.asked[0].title, "歌 1.wav");  // the file-name part is put in
    EXPECT_EQ(dialogs.asked[0].text, "All File(ALL Type)| *.*");
    EXPECT_EQ(dir.read("out/new.wav"), bytes);
    EXPECT_EQ(dir.read("out/old.wav"), bytes);
    EXPECT_TRUE(browsed.empty());
}

TEST_P(SaveItemOrListAs, CancelTheSourceItselfOrNothingCopiesNothing) {
    const auto source = dir.write("m/a.mp3", "song");
    setSource(source.string());
    // The bare a.mp3 equals the name the dialog was opened with, and getting it back unchanged
    // means cancelled. None of the three answers leads to a message, as the kinds below show.
    dialogs.saveAnswers = {"a.mp3", source.string(), ""};  // cancelled, the source, empty
    run();
    run();
    run();
    EXPECT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"saveFile", "saveFile", "saveFile"}));
    EXPECT_EQ(dir.read("m/a.mp3"), "song");
    EXPECT_EQ(dir.names("m"), std::vector<std::string>{"a.mp3"});
}

TEST_P(SaveItemOrListAs, BareNameIsSavedBesideTheSource) {
    const auto source = dir.write("m/a.mp3", "song");
    setSource(source.string());
    // Differs from the suggested a.mp3, so it counts as a choice; having no folder, it is joined
    // to the source's folder m.
    dialogs.saveAnswers.push_back("copy.mp3");
    run();
    EXPECT_EQ(dir.read("m/copy.mp3"), "song");
}

TEST_P(SaveItemOrListAs, NothingOpenAsksNothing) {
    run();
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(browsed.empty());
}

TEST_P(SaveItemOrListAs, FailedCopySaysWhy) {
    const auto source = dir.write("m/a.mp3", "song");
    setSource(source.string());
    // The missing folder is not created; the message gives the target and, on a second line, the
    // reason.
    dialogs.saveAnswers.push_back(path("no/such/folder/a2.mp3"));
    run();
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"saveFile", "information"}));
    EXPECT_EQ(dialogs.asked[1].title, "Zephyr V5.0");
    EXPECT_EQ(dialogs.asked[1].text, "文件没有保存成功：" + path("no/such/folder/a2.mp3") + "\n目标文件夹不存在。");

    // An address that is no file of this machine.
    dialogs.asked.clear();
    // This is not a web address, so the command asks for a target as usual and fails when it needs
    // a local file to copy.
    setSource("rtsp://cam.example/s.asx");
    dialogs.saveAnswers.push_back(path("s.asx"));
    run();
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"saveFile", "information"}));
    EXPECT_EQ(dialogs.asked[1].title, "Zephyr V5.0");
    EXPECT_NE(dialogs.asked[1].text.find("不是本机上的文件"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "s.asx"));
}

// ---- save the playing list ----

TEST_F(Commands, SavePlayCopiesTheListUnderTheTypedNameAndSaysHowToPlayIt) {
    const std::string list = "<smil><body><seq><media src=\"a.mp3\"/>\0junk\xfe</seq></body></smil>";
    const auto source = dir.write("m/party.WPL", list);
    player.setUrl(source.string());
    dialogs.textAnswers.push_back(std::string("晚上"));
    commands().savePlayingList();
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"askText", "information"}));
    EXPECT_EQ(dialogs.asked[0].title, "保存播放列表");
    EXPECT_EQ(dialogs.asked[0].text, "请输入新的播放列表名");
    EXPECT_EQ(dialogs.asked[1].title, "Zephyr V5.0");
    EXPECT_EQ(dialogs.asked[1].text, "嘻嘻..播放列表添加成功！以后只需在输入框中输入 晚上 就可以播放该列表了！");
    // The typed name takes on the last four characters of the opened address, .WPL, with their
    // case kept.
    EXPECT_EQ(dir.read("Zephyr/playlist/晚上.WPL"), list);  // the folder is made when missing
}

TEST_F(Commands, SavePlayReplacesANamedListOfThatName) {
    dir.write("Zephyr/playlist/mix.m3u", "/old.mp3\r\n");
    player.setUrl(dir.write("m/now.m3u", "/new.mp3\r\n").string());
    dialogs.textAnswers.push_back(std::string("mix"));
    commands().savePlayingList();
    EXPECT_EQ(dir.read("Zephyr/playlist/mix.m3u"), "/new.mp3\r\n");
}

TEST_F(Commands, SavePlayOfAListFromTheWebOpensTheBrowserAndSavesNothing) {
    player.setUrl("ht://lists.example/top.m3u");
    commands().savePlayingList();
    EXPECT_EQ(browsed, std::vector<std::string>{"ht://lists.example/top.m3u"});
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(fs::exists(programFolder() / "playlist"));
}

TEST_F(Commands, SavePlayCancelledOrEmptyNameSavesNothing) {
    player.setUrl(dir.write("m/now.m3u", "/a.mp3\r\n").string());
    // No answer is queued for this call, so it is the cancelled case; the second call gets an
    // empty name.
    commands().savePlayingList();
    dialogs.textAnswers.push_back(std::string());
    commands().savePlayingList();
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"askText", "askText"}));
    EXPECT_FALSE(fs::exists(programFolder() / "playlist"));
}

TEST_F(Commands, SavePlayFailureIsReportedNotCalledASuccess) {
    player.setUrl(dir.write("m/now.m3u", "/a.mp3\r\n").string());
    // Joined to the playlist folder, ../outside would land in Zephyr and a/b in a subfolder a;
    // such names must be refused instead.
    for (const char* name : {"../outside", "a/b", ".."}) {
        dialogs.asked.clear();
        dialogs.textAnswers.push_back(std::string(name));
        commands().savePlayingList();
        ASSERT_EQ(askedKinds(), (std::vector<std::string>{"askText", "information"})) << name;
        // rfind with position 0 tests that the text starts with this phrase; the reason after it
        // is left open.
        EXPECT_EQ(dialogs.asked[1].text.rfind("文件没有保存成功：", 0), 0u) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "Zephyr/outside.m3u"));
    EXPECT_FALSE(fs::exists(dir / "Zephyr/playlist/a"));

    // The list file is gone since it was opened.
    player.setUrl(path("m/gone.m3u"));
    dialogs.asked.clear();
    // The missing source is reported after the name was asked, hence both dialogs appear.
    dialogs.textAnswers.push_back(std::string("kept"));
    commands().savePlayingList();
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"askText", "information"}));
    EXPECT_EQ(dialogs.asked[1].text,
              "文件没有保存成功：" + (programFolder() / "playlist/kept.m3u").string() + "\n找不到要保存的文件。");
}

TEST_F(Commands, SavePlayWithNothingOpenAsksNothing) {
    commands().savePlayingList();
    // With no address open there is nothing to save, so not even the name is asked.
    EXPECT_TRUE(dialogs.asked.empty());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/CommandLine.h"
#include "core/process/DesktopEntry.h"
#include "core/process/LaunchArgv.h"

#include "ArgumentRecord.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zephyr::process;
using zephyr::test::ScratchDir;

namespace {

using Words = std::vector<std::string>;

// Checks how a Windows-style command line becomes an argument list in which shell syntax has no
// special meaning. translateCommandLine sends a few known commands to xdg-open or wine; it splits
// other lines by the Windows rules and looks the program up on the search path. A path that does
// not exist is tried as a shortcut beside it, and a shortcut's Exec line is split by the desktop
// entry rules instead. The fixture supplies home folder and search path through ctx, and an empty
// optional means nothing is run. The last tests call the splitting and quoting functions directly.
void makeExecutable(const fs::path& p) { zephyr::test::writeScript(p, "exit 0\n"); }

// A scratch machine: a home folder, a bin folder on the search path holding
// xdg-open, wine and a program, and a shortcut folder.
class CommandLineFixture : public ::testing::Test {
protected:
    // Runs before each test with a new scratch folder, so files made by one test do not reach the
    // next. The programs are scripts that merely exit with 0; they have to exist and be executable
    // for the lookup.
    void SetUp() override {
        fs::create_directories(home());
        for (const char* name : {"xdg-open", "wine", "player", "my prog"}) makeExecutable(bin() / name);
        ctx.home = home().string();
        ctx.searchPath = bin().string();
    }
    fs::path home() const { return dir / "home"; }
    fs::path bin() const { return dir / "bin"; }
    fs::path shortcutFolder() const { return dir / "Zephyr/lnk"; }
    std::string xdgOpen() const { return (bin() / "xdg-open").string(); }
    std::string wine() const { return (bin() / "wine").string(); }

    ScratchDir dir;
    CommandLineContext ctx;
};

// A std::string, so that the tests can append the target with +.
const std::string kHandler(kFileHandlerPrefix);

}  // namespace

TEST_F(CommandLineFixture, WindowsCommandsBecomeTheirDesktopCounterparts) {
    struct Case {
        std::string line;
        Words expectedArgs;   // after the program
        std::string program;  // "x" = xdg-open, "w" = wine
    };
    const std::string musicWithSpace = (dir / "My Music").string();
    // The folder has to exist, because a missing path would be looked up as a shortcut.
    fs::create_directories(musicWithSpace);
    // For notepad the command word is dropped and the file goes to xdg-open; regsvr32 and mmc.exe
    // stay as wine's first argument. "mmc.exe ~/a b.MSC" gives one argument despite the unquoted
    // space, with the leading "~" replaced by the home folder.
    const std::vector<Case> cases = {
        // the rest of the line is one argument, spaces, quotes and shell syntax kept
        {kHandler + "http://www.example.com/s?wd=a b", {"http://www.example.com/s?wd=a b"}, "x"},
        {kHandler + "http://h/s?wd=中文 \"q\" $(rm -rf ~); `x` | y & z",
         {"http://h/s?wd=中文 \"q\" $(rm -rf ~); `x` | y & z"},
         "x"},
        {kHandler + "notepad", {"notepad"}, "x"},
        {kHandler + musicWithSpace, {musicWithSpace}, "x"},
        {kHandler + "~/", {home().string() + "/"}, "x"},
        {kHandler + "~", {home().string()}, "x"},
        {"notepad " + musicWithSpace + "/Help.txt", {musicWithSpace + "/Help.txt"}, "x"},
        {"notepad ~/Help.txt", {home().string() + "/Help.txt"}, "x"},
        {"regsvr32 \"/opt/a b/x.ocx\"", {"regsvr32", "/opt/a b/x.ocx"}, "w"},
        {"mmc.exe /srv/devmgmt.msc", {"mmc.exe", "/srv/devmgmt.msc"}, "w"},
        {"mmc.exe ~/a b.MSC", {"mmc.exe", home().string() + "/a b.MSC"}, "w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto argv = translateCommandLine(c.line, ctx);
        ASSERT_TRUE(argv.has_value());
        // The program comes first as a full path, so a bare name in the result would fail.
        Words expected{c.program == "x" ? xdgOpen() : wine()};
        expected.insert(expected.end(), c.expectedArgs.begin(), c.expectedArgs.end());
        EXPECT_EQ(*argv, expected);
    }
}

TEST_F(CommandLineFixture, RunModeLinesAreSplitByTheWindowsRulesWithoutExpansion) {
    struct Case {
        std::string line;
        std::optional<Words> expected;
    };
    const std::string player = (bin() / "player").string();
    const std::string myProg = (bin() / "my prog").string();
    const std::string h = home().string();
    const std::vector<Case> cases = {
        {"player", Words{player}},
        {"  player \t a   b  ", Words{player, "a", "b"}},
        {"player 'a b' \"c \\\"d\\\"\" e\\ f", Words{player, "'a", "b'", "c \"d\"", "e\\", "f"}},
        {"player don't stop", Words{player, "don't", "stop"}},
        {"player C:\\temp\\a.txt \\\\server\\share\\", Words{player, "C:\\temp\\a.txt", "\\\\server\\share\\"}},
        {"player $(touch /tmp/x) ; rm -rf / && `id` | cat > out",
         Words{player, "$(touch", "/tmp/x)", ";", "rm", "-rf", "/", "&&", "`id`", "|", "cat", ">", "out"}},
        {"player $HOME *.mp3 {a,b}", Words{player, "$HOME", "*.mp3", "{a,b}"}},
        {"player ~ ~/Music ~root a~ '~' \"~\"/x \\~",
         Words{player, h, h + "/Music", "~root", "a~", "'~'", "~/x", "\\~"}},
        {"\"my prog\" 中文 \"\"", Words{myProg, "中文", ""}},
        {"'my prog'", std::nullopt},
        {"my\\ prog", std::nullopt},
        {"~/../bin/player", Words{player}},
        {"~/player", std::nullopt},
        {(bin() / "player").string() + " x", Words{player, "x"}},
        {"player 'unterminated", Words{player, "'unterminated"}},
        {"player \"unterminated  two", Words{player, "unterminated  two"}},
        {"nosuchprogram arg", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"C:\\Windows\\notepad.exe", std::nullopt},
        {std::string("player a\0b", 10), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(translateCommandLine(c.line, ctx), c.expected);
    }
}

TEST_F(CommandLineFixture, ProgramsAreFoundOnlyThroughTheSearchPath) {
    // An empty entry in the search path would mean the current folder: never used.
    const fs::path cwd = fs::current_path();
    // The current folder now holds a real "player", so treating an empty entry as the current
    // folder would find it.
    fs::current_path(bin());
    // ":" consists of two empty entries; an empty result means not found.
    EXPECT_EQ(findProgram("player", ":"), "");
    EXPECT_EQ(findProgram("player", "::/nonexistent:" + bin().string()), (bin() / "player").string());
    // The current folder belongs to the whole process, so it is put back for the later tests.
    fs::current_path(cwd);
    // A file that is not executable, or a folder, is no program.
    dir.write("bin/readme", "x");
    // Folders normally carry execute permission too, so checking that bit alone would accept this
    // one.
    fs::create_directories(bin() / "folder");
    EXPECT_EQ(findProgram("readme", bin().string()), "");
    EXPECT_EQ(findProgram("folder", bin().string()), "");
    // Without wine, the Windows-only commands run nothing.
    makeExecutable(dir / "other/xdg-open");
    // This folder holds xdg-open but no wine: the two Windows-only commands yield nothing while
    // the web address still opens.
    ctx.searchPath = (dir / "other").string();
    EXPECT_EQ(translateCommandLine("regsvr32 \"/x.ocx\"", ctx), std::nullopt);
    EXPECT_EQ(translateCommandLine("mmc.exe /x.msc", ctx), std::nullopt);
    EXPECT_TRUE(translateCommandLine(kHandler + "http://x", ctx).has_value());
    // Without xdg-open, nothing opens files.
    ctx.searchPath = "/nonexistent";
    EXPECT_EQ(translateCommandLine(kHandler + "http://x", ctx), std::nullopt);
    EXPECT_EQ(translateCommandLine("notepad /x", ctx), std::nullopt);
}

TEST_F(CommandLineFixture, AMissingPathOpensTheShortcutBesideIt) {
    fs::create_directories(shortcutFolder());
    const fs::path song = dir.write("music/a song.mp3", "x");
    fs::create_symlink(song, shortcutFolder() / "song.lnk");
    // From Zephyr/lnk the target leads to the music folder at the top of the scratch folder.
    // Resolved against the current folder it would miss. The extension is found in capitals too.
    fs::create_symlink("../../music", shortcutFolder() / "music.LNK");  // relative to the link's folder
    // Exec is unescaped twice, first as a desktop entry string and then as a command. The file
    // holds four backslashes before "s", which become two and then one. Inside the quotes, two
    // before "$" become one, which then only protects the "$" and disappears.
    dir.write("Zephyr/lnk/tool.Lnk",
              "[Desktop Entry]\nType=Application\nName=Tool\nExec=\"my prog\" --open %U -x \\\\\\\\s \"a\\\\$b\"\n");
    dir.write("Zephyr/lnk/site.desktop", "# made by hand\n[Desktop Entry]\nType=Link\nURL=https://example.com/a b\n");
    dir.write("Zephyr/lnk/entry.desktop", "[Desktop Entry]\nExec=player\n");
    dir.write("Zephyr/lnk/loud.desktop", "[Desktop Entry]\nExec=player set Master 100%\n");
    // The link leads to a desktop entry, so the entry's command is run instead of the entry being
    // opened as a document.
    fs::create_symlink(dir.write("apps/p.desktop", "[Desktop Entry]\nExec=player %f\n"), shortcutFolder() / "app.lnk");
    fs::create_symlink(dir / "gone.mp3", shortcutFolder() / "dangling.lnk");
    // The explicit length keeps the NUL bytes; such content is no desktop entry and runs nothing.
    dir.write("Zephyr/lnk/binary.lnk", std::string("L\0\0\0\x01\x14\x02\0", 8));
    // When both extensions exist, .lnk is taken before .desktop.
    dir.write("Zephyr/lnk/both.lnk", "[Desktop Entry]\nExec=player one\n");
    dir.write("Zephyr/lnk/both.desktop", "[Desktop Entry]\nExec=player two\n");
    dir.write("Zephyr/lnk/real", "an existing file wins over its shortcut");
    dir.write("Zephyr/lnk/real.lnk", "[Desktop Entry]\nExec=player\n");

    const std::string player = (bin() / "player").string();
    struct Case {
        std::string name;
        std::optional<Words> expected;
    };
    const std::vector<Case> cases = {
        {"song", Words{xdgOpen(), song.string()}},
        {"music", Words{xdgOpen(), (dir / "music").string()}},
        {"tool", Words{(bin() / "my prog").string(), "--open", "-x", "\\s", "a$b"}},
        {"site", Words{xdgOpen(), "https://example.com/a b"}},
        {"entry", Words{player}},
        {"loud", Words{player, "set", "Master", "100%"}},
        {"app", Words{player}},
        {"both", Words{player, "one"}},
        {"real", Words{xdgOpen(), (shortcutFolder() / "real").string()}},
        {"dangling", std::nullopt},
        {"binary", std::nullopt},
        {"nothing", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(translateCommandLine(kHandler + (shortcutFolder() / c.name).string(), ctx), c.expected);
    }
}

// An entry of `size` bytes whose translated comments come before its Exec line,
// which is last.
std::string entryOfSize(std::size_t size, const std::string& exec) {
    const std::string head = "[Desktop Entry]\nType=Application\nName=Photos\n";
    const std::string tail = "Exec=" + exec + "\n";
    std::string comments;
    for (int n = 0; head.size() + comments.size() + tail.size() < size; ++n)
        comments += "Comment[x" + std::to_string(n) + "]=" + std::string(60, 'c') + "\n";
    std::string entry = head + comments + tail;
    // Trim the last comment so the entry is exactly `size` bytes.
    const std::size_t over = entry.size() - size;
    // The characters removed end just before the last comment's newline, which stays. The loop
    // overshoots by less than one comment line, so the cut reaches neither the head nor Exec.
    entry.erase(head.size() + comments.size() - 1 - over, over);
    return entry;
}

TEST_F(CommandLineFixture, AShortcutIsReadWholeOrNotAtAll) {
    fs::create_directories(shortcutFolder());
    // A cut inside this path could leave "/keep/photos", a valid but different folder. That is why
    // an entry over the limit is refused rather than read in part.
    const std::string exec = "player /keep/photos/2019-holiday/raw";
    dir.write("Zephyr/lnk/fits.desktop", entryOfSize(kMaxShortcutBytes, exec));
    dir.write("Zephyr/lnk/over.desktop", entryOfSize(kMaxShortcutBytes + 1, exec));
    dir.write("Zephyr/lnk/old-limit.desktop", entryOfSize(64 * 1024 + 4096, exec));
    // The link itself is tiny; the limit has to apply to the file it leads to.
    fs::create_symlink(dir.write("apps/big.desktop", entryOfSize(kMaxShortcutBytes + 1, exec)),
                       shortcutFolder() / "linked.lnk");
    // The NUL is added as a separate character because a literal would end there when turned into
    // a string.
    dir.write("Zephyr/lnk/nul.desktop",
              std::string("[Desktop Entry]\nType=Link\nURL=http") + '\0' + "s://example.com/\n");
    // These two checks guard the helper: an entry off by one byte would no longer test the limit's
    // edge.
    ASSERT_EQ(fs::file_size(shortcutFolder() / "fits.desktop"), kMaxShortcutBytes);
    ASSERT_EQ(fs::file_size(shortcutFolder() / "over.desktop"), kMaxShortcutBytes + 1);

    const Words whole{(bin() / "player").string(), "/keep/photos/2019-holiday/raw"};
    struct Case {
        std::string name;
        std::optional<Words> expected;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"fits", whole, false},
        {"old-limit", whole, false},
        {"over", std::nullopt, true},
        {"linked", std::nullopt, true},
        // Not read whole either: a value cut at a NUL byte.
        {"nul", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(openPathArgv((shortcutFolder() / c.name).string(), ctx, &why), c.expected);
        // Compares two truth values, so the size message must appear for oversized entries and be
        // absent otherwise. The NUL case gives no command, yet must not blame the size.
        EXPECT_EQ(why.find("larger than") != std::string::npos, c.refused) << why;
        EXPECT_EQ(translateCommandLine(kHandler + (shortcutFolder() / c.name).string(), ctx), c.expected);
    }
}

TEST(DesktopExec, FieldCodesAndQuotingAreUndone) {
    struct Case {
        std::string exec;
        std::optional<Words> expected;
    };
    // A quoted "%f" vanishes entirely, while "--name=%c" leaves "--name=". In "%z%%%" the unknown
    // "%z" stays, "%%" becomes "%", and the final lone "%" stays, giving "%z%%". "a\sb" splits
    // because "\s" is turned into a space before the words are separated.
    const std::vector<Case> cases = {
        {"firefox %u", Words{"firefox"}},
        {"app --name=%c %i %k -f %F %%d", Words{"app", "--name=", "-f", "%d"}},
        {"\"/opt/My App/run\" \"%f\" x", Words{"/opt/My App/run", "x"}},
        {"sh -c \"echo \\\\$HOME \\\"q\\\"\"", Words{"sh", "-c", "echo $HOME \"q\""}},
        {"a\\sb", Words{"a", "b"}},
        {"\"unterminated", std::nullopt},
        {"", Words{}},
        // a "%" that starts no field code is the percent sign it was written as
        {"amixer set Master 100%", Words{"amixer", "set", "Master", "100%"}},
        {"%", Words{"%"}},
        {"% app", Words{"%", "app"}},
        {"app 100% loud", Words{"app", "100%", "loud"}},
        {"app %z%%%", Words{"app", "%z%%"}},
        {"app %f%", Words{"app", "%"}},
        {"app \"100%\" \"%\"", Words{"app", "100%", "%"}},
        {"app %\\\\", Words{"app", "%\\"}},
        {"app \"50%", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(splitDesktopExec(c.exec), c.expected);
    }
}

// The splitting rules of the Microsoft C runtime, with its own documented examples.
TEST(WindowsWords, SplitAsAWindowsProgramSplitsItsCommandLine) {
    struct Case {
        std::string line;
        Words expected;
    };
    // Backslashes count only before a double quote: each pair gives one, and an odd one left over
    // makes the quote literal. So three and a quote give a backslash and a quote, while four and a
    // quote give two backslashes and switch quoting. Inside quotes, a doubled quote gives one
    // quote and quoting goes on, so the rest of "a"b"" c d" is a single word.
    const std::vector<Case> cases = {
        {"\"abc\" d e", {"abc", "d", "e"}},
        {"a\\\\b d\"e f\"g h", {"a\\\\b", "de fg", "h"}},
        {"a\\\\\\\"b c d", {"a\\\"b", "c", "d"}},
        {"a\\\\\\\\\"b c\" d e", {"a\\\\b c", "d", "e"}},
        {"a\"b\"\" c d", {"ab\" c d"}},
        {"\"a\"\"b\" \"\"\"\" \"\" x\"\"", {"a\"b", "\"", "", "x"}},
        {"it's \"don't\" 'a b'", {"it's", "don't", "'a", "b'"}},
        {"tail\\ \\ \"open \\", {"tail\\", "\\", "open \\"}},
        {"\"C:\\dir\\\" next", {"C:\\dir\" next"}},
        {" \t a\tb \n c ", {"a", "b", "c"}},
        {"中文 \"引号 里\"", {"中文", "引号 里"}},
        {"~ ~/x \"~\" ~\"/x\" ~\\x ~~ x~", {"/home/u", "/home/u/x", "~", "~/x", "~\\x", "~~", "x~"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitWindowsCommandLine(c.line, "/home/u"), c.expected);
    }
}

// Whatever an argument holds, put into a line it comes back exactly, where the
// line had it, and the line's own words stay as they were.
TEST(WindowsWords, AQuotedArgumentComesBackExactly) {
    // "@" marks where the argument goes; "ARG" stands in for it in the reference.
    const std::vector<std::string> lines = {
        "web @",
        "web \"@\"",
        "web --url=@ --x",
        "web \"a b @ c\" d",
        "\"C:\\dir\\@\"",
        "web C:\\x\\\\@ y",
        "web \"@\\\" tail\"",
        "web \"@\\\\\" tail",
        "web \"a\"\"@\"",
        "web \\\"@ x",
        "web @\\",
    };
    // "trail\" would turn a closing quote added after it into a literal one, and the empty
    // argument must still count as a word in "web @".
    const std::vector<std::string> arguments = {
        "a.example",   "two words", "it's \"quoted\" $(id)",
        "back\\slash", "trail\\",   "\\\"lead",
        "\\\\",        "",          "\"",
        "\"\"",        "tab\there", "中文 测试",
        "--flag",
    };
    for (const auto& line : lines) {
        const auto at = line.find('@');
        const std::string before = line.substr(0, at), after = line.substr(at + 1);
        // ARG needs no quoting, so this split shows where the argument belongs: "web "a b @ c" d"
        // gives web, "a b ARG c" and d.
        const Words reference = splitWindowsCommandLine(before + "ARG" + after, "/home/u");
        for (const auto& argument : arguments) {
            SCOPED_TRACE(line + " / " + argument);
            Words expected = reference;
            for (auto& word : expected)
                if (const auto p = word.find("ARG"); p != std::string::npos) word.replace(p, 3, argument);
            // quoteForWindowsCommandLine is given the text on both sides because an open quote or
            // neighbouring backslashes change what has to be written.
            EXPECT_EQ(splitWindowsCommandLine(before + quoteForWindowsCommandLine(before, after, argument) + after,
                                              "/home/u"),
                      expected);
        }
    }
}

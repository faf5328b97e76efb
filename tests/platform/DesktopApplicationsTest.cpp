// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/ApplicationCatalog.h"
#include "platform/apps/DesktopApplications.h"
#include "platform/apps/DesktopLauncher.h"
#include "platform/apps/PinyinSpeller.h"

#include "support/ScratchDir.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include "support/PrivateXServer.h"

using namespace zephyr;
using namespace zephyr::platform;

namespace {

// Exercises desktop entries from the file on disk to the running program. The tests write entries
// into a scratch folder, point the XDG variables at it where folders or languages matter, and then
// read the list, watch it through the catalog, or launch from it. Launched programs are small
// scripts that write what they were given to a file; since they run on their own, the tests poll
// that file for an end mark before comparing it. This helper puts the group header and type in
// front of a body, so rows that need another type or a NUL byte spell out the whole text.
std::string entry(const std::string& body) { return "[Desktop Entry]\nType=Application\n" + body; }

// Keeps the order of the list, so comparing the result with a literal vector checks the sequence
// as well as the members.
std::vector<std::string> names(const std::vector<ApplicationEntry>& apps) {
    std::vector<std::string> out;
    for (const auto& a : apps) out.push_back(a.name);
    return out;
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged.
// Null means no such name, so callers assert on it before reading fields.
const ApplicationEntry* named(const std::vector<ApplicationEntry>& apps, const std::string& name) {
    for (const auto& a : apps)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace

TEST(PinyinSpeller, SpellsHanCharactersWithoutToneMarksOneSyllableAWord) {
    const PinyinSpeller speller;
    struct Case {
        std::string text, syllables;
    };
    // Each Han character gives one syllable, and a run of other letters stays together as one
    // word, as QQ does. The last character of the second row is expected as `le` although the word
    // for music reads it `yue`, so a reading does not depend on the word around it. Text without
    // Han characters gives an empty string, not the text itself.
    const std::vector<Case> cases = {
        {"微信", "wei xin"},
        {"网易云音乐", "wang yi yun yin le"},
        {"QQ浏览器", "QQ liu lan qi"},
        {"Firefox", ""},  // nothing to spell
        {"Café", ""},     // no Han characters
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(speller.syllables(c.text), c.syllables);
    }
}

TEST(DesktopApplications, TheDataFoldersGiveTheApplicationsTheUserShouldSee) {
    test::ScratchDir dir;
    const auto home = dir / "home/applications";
    const auto system = dir / "system/applications";
    dir.write("home/applications/editor.desktop", entry("Name=My Editor\nExec=true\n"));
    // The same id lower down is shadowed by the home folder's, also when that one hides it.
    dir.write("system/applications/editor.desktop", entry("Name=System Editor\nExec=true\n"));
    dir.write("home/applications/gone.desktop", entry("Name=Gone\nExec=true\nHidden=true\n"));
    dir.write("system/applications/gone.desktop", entry("Name=Gone Below\nExec=true\n"));
    dir.write("system/applications/term.desktop",
              entry("Name=Term\nGenericName=Terminal emulator\nKeywords=shell;prompt;\nIcon=utilities-terminal\n"
                    "Exec=true\nTerminal=true\n"));
    dir.write("system/applications/secret.desktop", entry("Name=Secret\nExec=true\nNoDisplay=true\n"));
    // TryExec names a program that is not found, which drops the entry even though its Exec could
    // run.
    dir.write("system/applications/missing.desktop", entry("Name=Missing\nExec=true\nTryExec=no-such-program-here\n"));
    dir.write("system/applications/other-desktop.desktop",
              entry("Name=Elsewhere\nExec=true\nOnlyShowIn=NoSuchDesk;\n"));
    dir.write("system/applications/not-here.desktop", entry("Name=Not Here\nExec=true\nNotShowIn=TestDesk;\n"));
    dir.write("system/applications/link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.com\n");
    // With LANGUAGE set to en below, the plain name is shown, while the zh_CN one is still picked
    // up as the Chinese name and spelled in pinyin.
    dir.write("system/applications/chat.desktop",
              entry("Name=WeChat\nName[zh_CN]=微信\nExec=true\nIcon=/opt/chat/icon.png\n"));
    // An entry in a subfolder gets the folder into its id with a dash for the slash:
    // kde/viewer.desktop becomes kde-viewer.desktop.
    dir.write("system/applications/kde/viewer.desktop", entry("Name=Viewer\nExec=true\n"));
    dir.write("system/applications/readme.txt", entry("Name=Not An Entry\nExec=true\n"));
    // The length is given because a string built from the bare literal would end at the NUL and
    // leave a harmless `Exec=tr`. It must equal the literal's bytes: 16 for the header, 17 for the
    // type, 9 for the name and 11 for the Exec line make 53. Count again after editing the text.
    dir.write("system/applications/nul.desktop",
              std::string("[Desktop Entry]\nType=Application\nName=Nul\nExec=tr\0ue\n", 53));
    {
        // The stream creates no folders, so this relies on the writes above having made the system
        // one. The inner block closes the file, which flushes it before the list is read. The
        // filler is one long `#` comment, so the entry is valid but for its size, 52 bytes over
        // the limit.
        std::ofstream big(system / "big.desktop");
        big << entry("Name=Big\nExec=true\n") << std::string(kMaxDesktopEntryBytes, '#');
    }
    // Decides the two desktop conditions above: OnlyShowIn=NoSuchDesk does not match TestDesk, and
    // NotShowIn=TestDesk does, so both entries drop out.
    test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", std::string("TestDesk"));
    test::ScopedEnv language("LANGUAGE", std::string("en"));

    const PinyinSpeller pinyin;
    // The home folder comes first because the earlier folder wins when two hold the same id.
    const auto apps = readApplications({home, system}, pinyin);
    EXPECT_EQ(names(apps), (std::vector<std::string>{"My Editor", "Term", "Viewer", "WeChat"}));
    const ApplicationEntry* term = named(apps, "Term");
    ASSERT_TRUE(term);
    EXPECT_EQ(term->genericName, "Terminal emulator");
    // The separators between keywords stay, the closing one is gone.
    EXPECT_EQ(term->keywords, "shell;prompt");
    EXPECT_EQ(term->iconName, "utilities-terminal");
    EXPECT_EQ(term->desktopId, "term.desktop");
    const ApplicationEntry* chat = named(apps, "WeChat");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->chineseName, "微信");
    EXPECT_EQ(chat->pinyin, "wei xin");
    EXPECT_EQ(chat->iconName, "/opt/chat/icon.png");
    const ApplicationEntry* viewer = named(apps, "Viewer");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->desktopId, "kde-viewer.desktop");
}

TEST(DesktopApplications, AChineseLocaleShowsTheChineseName) {
    test::ScratchDir dir;
    dir.write("a/applications/chat.desktop",
              entry("Name=WeChat\nName[zh_CN]=微信\nGenericName[zh_CN]=聊天\nExec=true\n"));
    // Under this locale the Chinese name takes the place of the plain one, so chineseName stays
    // empty rather than repeating it, yet the pinyin is still made from it.
    test::ScopedEnv language("LANGUAGE", std::string("zh_CN"));
    const auto apps = readApplications({dir / "a/applications"}, PinyinSpeller());
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].name, "微信");
    EXPECT_EQ(apps[0].genericName, "聊天");
    EXPECT_EQ(apps[0].chineseName, "");  // it is the name already
    EXPECT_EQ(apps[0].pinyin, "wei xin");
}

TEST(DesktopApplications, TheFoldersComeFromTheDataHomeAndTheDataDirs) {
    test::ScopedEnv dataHome("XDG_DATA_HOME", std::string("/h/share"));
    {
        // Of the five parts, the relative one, the empty one and the second /a are dropped,
        // leaving /a and /b in the order given, behind the data home.
        test::ScopedEnv dataDirs("XDG_DATA_DIRS", std::string("/a:relative::/b:/a"));
        EXPECT_EQ(applicationFolders(),
                  (std::vector<std::filesystem::path>{"/h/share/applications", "/a/applications", "/b/applications"}));
    }
    // With no XDG_DATA_DIRS the two standard /usr folders are used, and a relative XDG_DATA_HOME
    // counts as not set, so the home part falls back to .local/share under HOME.
    test::ScopedEnv dataDirs("XDG_DATA_DIRS", std::nullopt);
    test::ScopedEnv home("HOME", std::string("/home/u"));
    test::ScopedEnv relativeHome("XDG_DATA_HOME", std::string("rel"));
    EXPECT_EQ(applicationFolders(),
              (std::vector<std::filesystem::path>{"/home/u/.local/share/applications", "/usr/local/share/applications",
                                                  "/usr/share/applications"}));
}

TEST(DesktopApplications, LaunchingRunsTheEntryWithItsFieldCodesAndWorkingFolder) {
    test::ScratchDir dir;
    const auto out = dir / "ran";
    const auto work = dir / "work";
    std::filesystem::create_directories(work);
    // The first line written is the working folder, the second holds the arguments with a bar
    // after each. An empty argument would therefore show as an extra bar, which is how the test
    // can tell that %f and %U add no word at all.
    const auto script =
        dir.write("record.sh", "#!/bin/sh\n{ pwd; printf '%s|' \"$@\"; echo; } > \"" + out.string() + "\"\n");
    // Exec names the script itself, so it needs the execute permission to start.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const auto file = dir.write(
        "rec.desktop", entry("Name=Rec\nExec=" + script.string() + " --name %c %f %U\nPath=" + work.string() + "\n"));
    std::string why;
    ASSERT_TRUE(launchDesktopFile(file.string(), &why)) << why;
    // The script writes its two lines at once; wait for the second one's end.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::filesystem::exists(out) && dir.read("ran").ends_with("|\n"); }, 10000));
    // %c is the name; %f and %U with no files are nothing.
    EXPECT_EQ(dir.read("ran"), work.string() + "\n--name|Rec|\n");
}

// The startup messages the X server's root window is sent, each whole
// ("new: ID=..."), as a window manager reads them.
class StartupMessages {
public:
    // The atoms are created if the server lacks them, so it does not matter whether the reader or
    // the sender names them first. The display is borrowed: it must outlive this object and is not
    // closed here.
    explicit StartupMessages(Display* display)
        : display_(display),
          begin_(XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False)),
          more_(XInternAtom(display, "_NET_STARTUP_INFO", False)) {
        // Senders address these messages to the root window with this event mask, so only clients
        // that selected it receive them. The sync makes the server take the selection before the
        // constructor returns; a launch on another connection could otherwise be announced first
        // and be missed.
        XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
        XSync(display, False);
    }
    // Every whole message so far.
    const std::vector<std::string>& read() {
        // Takes what has arrived without blocking, so it can be called from a polling loop. The
        // list keeps growing across calls, and the returned reference shows later messages too.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            // The same mask also brings property changes, which are skipped here together with
            // messages not made of bytes.
            if (event.type != ClientMessage || event.xclient.format != 8) continue;
            // A begin event drops any unfinished text but does not end the step, because it
            // carries the first bytes of the new message itself.
            if (event.xclient.message_type == begin_) partial_.clear();
            else if (event.xclient.message_type != more_) continue;
            // One event holds 20 bytes. A message of 45 characters and its NUL takes three events,
            // 20, 20 and 6 bytes; the first two have no NUL, so their text waits in partial_, even
            // from one read() to the next. Bytes after the NUL are padding.
            for (const char c : event.xclient.data.b) {
                if (c == '\0') {
                    whole_.push_back(partial_);
                    partial_.clear();
                    break;
                }
                partial_ += c;
            }
        }
        return whole_;
    }

private:
    Display* display_;
    Atom begin_, more_;
    std::string partial_;
    std::vector<std::string> whole_;
};

TEST(DesktopApplications, AStartupNotifyEntryIsAnnouncedOnTheXDisplayWithTheIdItsProgramGets) {
    // Both outlive the test: each launch is completed on the connection later.
    static test::PrivateXServer server;
    if (!server.display()) GTEST_SKIP() << "no Xvfb: startup notification not tested";
    static Display* launcher = XOpenDisplay(server.name().toLatin1().constData());
    ASSERT_NE(launcher, nullptr);
    // Listens on the server's own connection, apart from the launcher's, and is set up before the
    // first launch so that no announcement precedes it.
    StartupMessages messages(server.display());
    test::ScratchDir dir;
    // The dot after the id marks the end of the output, and lets a script that got no id still
    // write something: a lone dot.
    const auto script = dir.write("id.sh", "#!/bin/sh\nprintf '%s.' \"$DESKTOP_STARTUP_ID\" > \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    struct Case {
        const char* notify;
        bool announced;
    };
    for (const Case c : {Case{"true", true}, Case{"false", false}}) {
        SCOPED_TRACE(c.notify);
        const auto out = dir / (std::string("id-") + c.notify);
        const auto file = dir.write(std::string("sn-") + c.notify + ".desktop",
                                    entry("Name=Starter\nStartupNotify=" + std::string(c.notify) +
                                          "\nExec=" + script.string() + " " + out.string() + "\n"));
        std::string why;
        ASSERT_TRUE(launchDesktopFile(file.string(), launcher, &why)) << why;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::filesystem::exists(out) && dir.read(out.filename().string()).ends_with("."); }, 10000));
        std::string id = dir.read(out.filename().string());
        // Removes the dot, which the wait above has already seen; with StartupNotify=false nothing
        // is left.
        id.pop_back();
        if (!c.announced) {
            EXPECT_EQ(id, "");
            continue;
        }
        ASSERT_FALSE(id.empty());
        const auto announced = [&] {
            // The space after the id keeps one id from matching a longer one that begins with it,
            // such as `x_1` in `ID=x_12`. The search is repeated because the messages come over
            // another connection and may arrive after the script has finished.
            for (const std::string& m : messages.read())
                if (m.starts_with("new:") && m.find("ID=" + id + " ") != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(announced, 5000)) << id;
    }
    // A refused launch is no announcement.
    std::string why;
    EXPECT_FALSE(launchDesktopFile((dir / "none.desktop").string(), launcher, &why));
}

TEST(DesktopApplications, LaunchingRefusesWhatTheListWouldNotRead) {
    test::ScratchDir dir;
    std::string why;
    EXPECT_FALSE(launchDesktopFile((dir / "none.desktop").string(), &why));
    // 51 bytes, two fewer than the similar entry above for its shorter name. The length keeps the
    // NUL and what follows it in the file, so that the launch has it to refuse.
    const auto nul =
        dir.write("nul.desktop", std::string("[Desktop Entry]\nType=Application\nName=N\nExec=tr\0ue\n", 51));
    EXPECT_FALSE(launchDesktopFile(nul.string(), &why));
    EXPECT_EQ(why, "the desktop entry holds a NUL byte");
    const auto big = dir / "big.desktop";
    {
        std::ofstream f(big);
        f << entry("Name=Big\nExec=true\n") << std::string(kMaxDesktopEntryBytes, '#');
    }
    EXPECT_FALSE(launchDesktopFile(big.string(), &why));
    const auto notApp = dir.write("link.desktop", "[Desktop Entry]\nType=Link\nName=L\nURL=https://example.com\n");
    EXPECT_FALSE(launchDesktopFile(notApp.string(), &why));
}

TEST(DesktopApplicationCatalog, ReadsOffTheCallerAndAgainWhenAFolderChanges) {
    test::ScratchDir dir;
    dir.write("data/applications/one.desktop", entry("Name=One\nExec=true\n"));
    // Both variables must be set before the catalog is made and started, so that it looks at the
    // scratch folders and not at the user's.
    test::ScopedEnv dataHome("XDG_DATA_HOME", (dir / "home").string());
    test::ScopedEnv dataDirs("XDG_DATA_DIRS", (dir / "data").string());
    const auto catalog = makeDesktopApplicationCatalog();
    // Connected before start(), so the first read's signal is counted too.
    QSignalSpy changed(catalog.get(), &ApplicationCatalog::changed);
    catalog->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return catalog->applications()->size() == 1; }, 10000));
    EXPECT_EQ(catalog->applications()->front().name, "One");
    // A new entry, and a home folder made after the start.
    dir.write("data/applications/two.desktop", entry("Name=Two\nExec=true\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return catalog->applications()->size() == 2; }, 10000));
    // Neither the home folder nor its applications folder exists until this write, so the catalog
    // has to notice them appearing, not just a change inside a folder it already found.
    dir.write("home/applications/three.desktop", entry("Name=Three\nExec=true\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return catalog->applications()->size() == 3; }, 10000));
    // A lower bound, since the number of reads a single write leads to is not fixed.
    EXPECT_GE(changed.count(), 2);
}

TEST(DesktopLauncher, AShortcutThatIsAnApplicationEntryStartsThroughGio) {
    test::ScratchDir dir;
    const auto out = dir / "ran";
    const auto script = dir.write(
        "bin/record", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"" + out.string() + "\"; echo >> \"" + out.string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Takes the place of the system's xdg-open, because the scratch bin folder comes first in
    // PATH. Both scripts append to one file, so its lines show what ran and in which order.
    const auto opener = dir.write("bin/xdg-open", "#!/bin/sh\nprintf 'open %s|' \"$@\" >> \"" + out.string() +
                                                      "\"; echo >> \"" + out.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    test::ScopedEnv path("PATH", (dir / "bin").string() + ":/usr/bin:/bin");
    dir.write("lnk/mail.desktop", entry("Name=Mail\nExec=record --name %c\n"));
    dir.write("lnk/site.desktop", "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.com/\n");
    // Again the length carries the text past the NUL: 33 bytes of header and type, 7 of name and
    // 17 of Exec make 57.
    dir.write("lnk/cut.desktop", std::string("[Desktop Entry]\nType=Application\nName=C\nExec=record c\0ut\n", 57));

    DesktopLauncher launcher;
    // The entry's field codes are GIO's: %c is its name.
    EXPECT_TRUE(launcher.run(OpenPathEffect{(dir / "lnk/mail").string()}));
    // The newline comes from a separate echo after the arguments, so waiting for it means the
    // whole line is there. The path given above lacks the .desktop ending, and the entry is found
    // all the same.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::filesystem::exists(out) && dir.read("ran").ends_with("\n"); }, 10000));
    EXPECT_EQ(dir.read("ran"), "--name|Mail|\n");
    // A link still opens its address; a cut entry starts nothing.
    EXPECT_TRUE(launcher.run(OpenPathEffect{(dir / "lnk/site").string()}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dir.read("ran").find("open") != std::string::npos; }, 10000));
    EXPECT_EQ(dir.read("ran"), "--name|Mail|\nopen https://example.com/|\n");
    // The cut entry is refused both as a shortcut without its ending and as an application given
    // by its full file name.
    EXPECT_FALSE(launcher.run(OpenPathEffect{(dir / "lnk/cut").string()}));
    EXPECT_FALSE(launcher.run(LaunchApplicationEffect{(dir / "lnk/cut.desktop").string()}));
}

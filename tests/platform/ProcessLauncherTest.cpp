// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessLauncher.h"

#include "ArgumentRecord.h"
#include "core/process/CommandLine.h"
#include "core/process/DesktopEntry.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using zephyr::LaunchEffect;
using zephyr::OpenConsoleFileEffect;
using zephyr::OpenHelpEffect;
using zephyr::OpenPathEffect;
using zephyr::RegisterComponentEffect;
using zephyr::RunCommandLineEffect;
using zephyr::WindowStyle;
using zephyr::platform::DetachedProcessLauncher;
using zephyr::test::ScopedEnv;
using zephyr::test::ScratchDir;

namespace {

using Words = std::vector<std::string>;

// The launch's text, for failure traces.
std::string describe(const LaunchEffect& effect) {
    // The field is picked at compile time: commandLine if the effect has one, else desktopFile,
    // else path. An effect type with none of the three would not compile here, so a new kind of
    // launch needs its own branch.
    return std::visit(
        [](const auto& e) {
            if constexpr (requires { e.commandLine; }) return e.commandLine;
            else if constexpr (requires { e.desktopFile; }) return e.desktopFile;
            else return e.path;
        },
        effect);
}

// Stand-ins for xdg-open, wine and a plain program, first on PATH: each writes
// the arguments it was started with into record/<its name>.
class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "record");
        for (const char* name : {"xdg-open", "wine", "recorder"}) {
            const fs::path record = dir / "record" / name;
            // The arguments go to a .part file first and reach the final name by mv. recorded()
            // polls for that name, so it can't read a half-written record. If printing fails, the
            // && skips the mv and no record appears.
            zephyr::test::writeScript(dir / "bin" / name, std::string(zephyr::test::kPrintArguments) + " \"$@\" > '" +
                                                              record.string() + ".part' && mv '" + record.string() +
                                                              ".part' '" + record.string() + "'\n");
        }
    }

    // What the stand-in received; waits for the detached process to finish.
    std::optional<Words> recorded(const char* name) {
        const fs::path record = dir / "record" / name;
        // The launched process is detached, so there is nothing to join; the record's appearance
        // is the sign that it ran. The steady clock keeps the 20 second limit independent of
        // changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline) QThread::msleep(10);
        // On a timeout the empty optional compares unequal to any word list, even an empty one, so
        // "never started" can't pass for "started without arguments".
        if (!fs::exists(record)) return std::nullopt;
        const std::string out = dir.read("record/" + std::string(name));
        fs::remove(record);
        return zephyr::test::parseArgumentRecord(out);
    }

    // The order of the members matters: they are initialised from top to bottom, and the PATH
    // value below is built from this directory.
    ScratchDir dir;
    ScopedEnv searchPath{"PATH", (dir / "bin").string() + ":/usr/bin:/bin"};
    DetachedProcessLauncher launcher;
};

}  // namespace

TEST_F(LauncherFixture, StartsTheProgramWithExactlyTheArgumentsAsked) {
    // HOME has to be set for this test, since the string is built straight from getenv's result.
    // It is needed for the expected form of "~/Help me.txt".
    const std::string home = std::getenv("HOME");
    // This file would come into being only if a shell expanded the $(touch ...) or backtick parts
    // of the arguments below.
    const std::string marker = (dir / "shell-ran").string();
    struct Case {
        LaunchEffect effect;
        const char* program;
        Words arguments;
    };
    // An address is passed as one word, whatever it contains. A command line is split at spaces,
    // where double quotes group and vanish but single quotes are ordinary characters: 'a b'
    // becomes the two words 'a and b'. Backslashes stay, ; and * arrive as plain words, and an
    // unclosed double quote runs to the end, so "open gives open.
    const std::vector<Case> cases = {
        {OpenPathEffect{"http://www.example.com/s?wd=a b", WindowStyle::Maximised},
         "xdg-open",
         {"http://www.example.com/s?wd=a b"}},
        {OpenPathEffect{"http://h/s?q=中文 \"q\" 'x' $(touch " + marker + "); `touch " + marker + "` | y && z\\n",
                        WindowStyle::Normal},
         "xdg-open",
         {"http://h/s?q=中文 \"q\" 'x' $(touch " + marker + "); `touch " + marker + "` | y && z\\n"}},
        {OpenHelpEffect{"~/Help me.txt"}, "xdg-open", {home + "/Help me.txt"}},
        {RegisterComponentEffect{"/opt/a b/x.ocx"}, "wine", {"regsvr32", "/opt/a b/x.ocx"}},
        {RunCommandLineEffect{"recorder 'a b' \"$(touch " + marker + ")\" ; *", WindowStyle::Normal},
         "recorder",
         {"'a", "b'", "$(touch " + marker + ")", ";", "*"}},
        {RunCommandLineEffect{"recorder don't C:\\temp\\a.txt \"open", WindowStyle::Normal},
         "recorder",
         {"don't", "C:\\temp\\a.txt", "open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.effect));
        // A launch that is refused ends the test here, which saves waiting out the full time limit
        // in recorded() for a record that can't come.
        ASSERT_TRUE(launcher.run(c.effect));
        EXPECT_EQ(recorded(c.program), c.arguments);
    }
    EXPECT_FALSE(fs::exists(marker)) << "something ran a shell";
}

// Every launch here has to be refused by run() itself. 'recorder' in single quotes fails because
// those quotes are part of the program's name, and no file on PATH is called that.
TEST_F(LauncherFixture, WhatCannotRunStartsNothingAndSaysSo) {
    const std::vector<LaunchEffect> launches = {
        RunCommandLineEffect{"nosuchprogram --flag", WindowStyle::Normal},
        RunCommandLineEffect{"'recorder' x", WindowStyle::Normal},
        RunCommandLineEffect{"", WindowStyle::Normal},
        // not UTF-8: it could not reach the program unchanged
        RunCommandLineEffect{"recorder \xff\xfe", WindowStyle::Normal},
        OpenPathEffect{(dir / "missing/file").string(), WindowStyle::Normal},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(describe(launch));
        EXPECT_FALSE(launcher.run(launch));
    }
    fs::remove(dir / "bin/wine");
    EXPECT_FALSE(launcher.run(OpenConsoleFileEffect{"/x.msc"}));
    // The records are looked up directly instead of through recorded(), which would wait its full
    // 20 seconds for a file that is expected to be absent.
    EXPECT_FALSE(fs::exists(dir / "record/recorder"));
    EXPECT_FALSE(fs::exists(dir / "record/xdg-open"));
}

TEST_F(LauncherFixture, AStartThatFailsIsLoggedUnderTheProcessCategory) {
    // The capture is set up before the first launch, as the line counts below cover everything
    // logged from here to the end of the test.
    const zephyr::test::LogCapture log;
    const std::string missing = (dir / "missing/file").string();
    EXPECT_FALSE(launcher.run(OpenPathEffect{missing, WindowStyle::Normal}));
    EXPECT_FALSE(launcher.run(RunCommandLineEffect{"nosuchprogram --flag", WindowStyle::Normal}));
    const auto lines = log.in("zephyr.process");
    // The count is asserted, not just expected, because the next lines index into the list. One
    // line per failed start also shows that a failure isn't reported twice.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_NE(lines[0].text.find(missing), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("nosuchprogram"), std::string::npos) << lines[1].text;

    // A shortcut too large to be read whole runs nothing rather than a cut command.
    const fs::path big =
        dir.write("lnk/big.desktop", "[Desktop Entry]\n# " + std::string(zephyr::process::kMaxShortcutBytes, 'c') +
                                         "\nExec=recorder whole\n");
    // The path leaves out the suffix while the file on disk is big.desktop, so the "larger than"
    // message also shows that the shortcut was found. Its comment line alone has kMaxShortcutBytes
    // characters, which puts the file over the limit and the Exec line beyond it.
    EXPECT_FALSE(launcher.run(OpenPathEffect{(dir / "lnk/big").string(), WindowStyle::Normal}));
    ASSERT_EQ(log.in("zephyr.process").size(), 3u);
    EXPECT_NE(log.in("zephyr.process")[2].text.find("larger than"), std::string::npos)
        << log.in("zephyr.process")[2].text;

    // The same capture then sees a launch that works. Its record is awaited before the lines are
    // counted again, and the count has to stay at 3.
    ASSERT_TRUE(launcher.run(RunCommandLineEffect{"recorder x", WindowStyle::Normal}));
    EXPECT_EQ(recorded("recorder"), Words{"x"});
    EXPECT_EQ(log.in("zephyr.process").size(), 3u) << "a start that works is not logged";
}

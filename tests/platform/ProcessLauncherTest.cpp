#include "platform/process/ProcessLauncher.h"

#include "ArgumentRecord.h"
#include "platform/process/CommandLine.h"
#include "support/ScratchDir.h"

#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using zephyr::RunEffect;
using zephyr::WindowStyle;
using zephyr::platform::DetachedProcessLauncher;
using zephyr::test::ScopedEnv;
using zephyr::test::ScratchDir;

namespace {

using Words = std::vector<std::string>;

// Stand-ins for xdg-open, wine and a plain program, first on PATH: each writes
// the arguments it was started with into record/<its name>.
class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "record");
        for (const char* name : {"xdg-open", "wine", "recorder"}) {
            const fs::path record = dir / "record" / name;
            zephyr::test::writeScript(dir / "bin" / name, std::string(zephyr::test::kPrintArguments) + " \"$@\" > '" +
                                                              record.string() + ".part' && mv '" + record.string() +
                                                              ".part' '" + record.string() + "'\n");
        }
    }

    // What the stand-in received; waits for the detached process to finish.
    std::optional<Words> recorded(const char* name) {
        const fs::path record = dir / "record" / name;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline) QThread::msleep(10);
        if (!fs::exists(record)) return std::nullopt;
        const std::string out = dir.read("record/" + std::string(name));
        fs::remove(record);
        return zephyr::test::parseArgumentRecord(out);
    }

    ScratchDir dir;
    ScopedEnv searchPath{"PATH", (dir / "bin").string() + ":/usr/bin:/bin"};
    DetachedProcessLauncher launcher;
};

}  // namespace

TEST_F(LauncherFixture, StartsTheProgramWithExactlyTheArgumentsAsked) {
    const std::string home = std::getenv("HOME");
    const std::string marker = (dir / "shell-ran").string();
    const std::string handler(zephyr::process::kFileHandlerPrefix);
    struct Case {
        RunEffect effect;
        const char* program;
        Words arguments;
    };
    const std::vector<Case> cases = {
        {{handler + "http://www.example.com/s?wd=a b", WindowStyle::Maximised}, "xdg-open", {"http://www.example.com/s?wd=a b"}},
        {{handler + "http://h/s?q=中文 \"q\" 'x' $(touch " + marker + "); `touch " + marker + "` | y && z\\n", WindowStyle::Normal},
         "xdg-open",
         {"http://h/s?q=中文 \"q\" 'x' $(touch " + marker + "); `touch " + marker + "` | y && z\\n"}},
        {{"notepad ~/Help me.txt", WindowStyle::Normal}, "xdg-open", {home + "/Help me.txt"}},
        {{"regsvr32 \"/opt/a b/x.ocx\"", WindowStyle::Minimised}, "wine", {"regsvr32", "/opt/a b/x.ocx"}},
        {{"recorder 'a b' \"$(touch " + marker + ")\" ; *", WindowStyle::Normal}, "recorder", {"'a", "b'", "$(touch " + marker + ")", ";", "*"}},
        {{"recorder don't C:\\temp\\a.txt \"open", WindowStyle::Normal}, "recorder", {"don't", "C:\\temp\\a.txt", "open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect.commandLine);
        ASSERT_TRUE(launcher.run(c.effect));
        EXPECT_EQ(recorded(c.program), c.arguments);
    }
    EXPECT_FALSE(fs::exists(marker)) << "something ran a shell";
}

TEST_F(LauncherFixture, WhatCannotRunStartsNothingAndSaysSo) {
    const std::vector<std::string> lines = {
        "nosuchprogram --flag",
        "'recorder' x",
        "",
        "recorder \xff\xfe",  // not UTF-8: it could not reach the program unchanged
        std::string(zephyr::process::kFileHandlerPrefix) + (dir / "missing/file").string(),
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(launcher.run({line, WindowStyle::Normal}));
    }
    fs::remove(dir / "bin/wine");
    EXPECT_FALSE(launcher.run({"mmc.exe /x.msc", WindowStyle::Normal}));
    EXPECT_FALSE(fs::exists(dir / "record/recorder"));
    EXPECT_FALSE(fs::exists(dir / "record/xdg-open"));
}

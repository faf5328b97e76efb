#include "platform/process/ProcessLauncher.h"

#include "platform/process/CommandLine.h"
#include "support/ScratchDir.h"

#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using zephyr::RunEffect;
using zephyr::WindowStyle;
using zephyr::platform::DetachedProcessLauncher;
using zephyr::test::ScratchDir;

namespace {

using Words = std::vector<std::string>;

// Stand-ins for xdg-open, wine and a plain program, first on PATH: each writes
// the arguments it was started with into record/<its name>.
class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        fs::create_directories(dir / "record");
        for (const char* name : {"xdg-open", "wine", "recorder"}) {
            const fs::path record = dir / "record" / name;
            const fs::path script = dir.write(std::string("bin/") + name,
                                              "#!/bin/sh\nprintf '%s\\001' \"$@\" > '" + record.string() + ".part' && mv '" +
                                                  record.string() + ".part' '" + record.string() + "'\n");
            chmod(script.c_str(), 0755);
        }
        setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    // What the stand-in received; waits for the detached process to finish.
    std::optional<Words> recorded(const char* name) {
        const fs::path record = dir / "record" / name;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline) QThread::msleep(10);
        if (!fs::exists(record)) return std::nullopt;
        const std::string out = dir.read("record/" + std::string(name));
        fs::remove(record);
        Words words;
        for (std::size_t start = 0, end; (end = out.find('\x01', start)) != std::string::npos; start = end + 1)
            words.push_back(out.substr(start, end - start));
        return words;
    }

    ScratchDir dir;
    DetachedProcessLauncher launcher;

private:
    std::string savedPath_;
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
        {{"recorder 'a b' \"$(touch " + marker + ")\" ; *", WindowStyle::Normal}, "recorder", {"a b", "$(touch " + marker + ")", ";", "*"}},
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
        "recorder 'unbalanced",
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserRule.h"

#include "core/process/CommandLine.h"

#include <gtest/gtest.h>

using namespace zephyr;
using zephyr::browser::launchForAddress;

// Gives launchForAddress a browser command and an address and compares the effect it returns. A %1
// takes the address first, then -nohome; a command with lower-case xplore.exe gets it appended,
// and otherwise the address is opened by itself in a normal window. The second test splits the
// built command line again to show that the address survives as one word.
TEST(AddressLaunch, FirstMatchingRuleBuildsTheCommandLine) {
    struct Case {
        const char* name;
        std::string command;
        std::string address;
        LaunchEffect expected;
    };
    // An address is put in double quotes unless the command already quotes its %1, so "%1" does
    // not end up quoted twice. In "browser -nohome %1" only %1 is replaced and -nohome stays as an
    // ordinary switch.
    const Case cases[] = {
        {"quoted %1 keeps switches", "\"/usr/bin/firefox\" -new-window \"%1\"", "http://a.example/x y",
         RunCommandLineEffect{"\"/usr/bin/firefox\" -new-window \"http://a.example/x y\"", WindowStyle::Maximised}},
        {"every %1 replaced", "browser %1 --also %1", "a.example",
         RunCommandLineEffect{"browser \"a.example\" --also \"a.example\"", WindowStyle::Maximised}},
        {"-nohome replaced by the address", "browser -nohome", "a.example",
         RunCommandLineEffect{"browser \"a.example\"", WindowStyle::Maximised}},
        {"%1 wins over -nohome", "browser -nohome %1", "a.example",
         RunCommandLineEffect{"browser -nohome \"a.example\"", WindowStyle::Maximised}},
        {"xplore.exe gets the address after a space", "C:\\iexplore.exe", "a.example",
         RunCommandLineEffect{"C:\\iexplore.exe \"a.example\"", WindowStyle::Maximised}},
        {"XPLORE.EXE does not match", "C:\\IEXPLORE.EXE", "a.example",
         OpenPathEffect{"a.example", WindowStyle::Normal}},
        {"%U lower-case rules are case-sensitive", "browser %U", "a.example",
         OpenPathEffect{"a.example", WindowStyle::Normal}},
        {"empty command falls back", "", "notepad", OpenPathEffect{"notepad", WindowStyle::Normal}},
        {"address inserted unencoded", "", "http://s.example/s?wd=中 文",
         OpenPathEffect{"http://s.example/s?wd=中 文", WindowStyle::Normal}},
    };
    for (const auto& c : cases) EXPECT_EQ(launchForAddress(c.command, c.address), c.expected) << c.name;
}

TEST(AddressLaunch, TheBrowserGetsTheAddressAsOneUnchangedArgument) {
    // Whatever is typed, it can only ever be the address, where the command puts
    // it: never a switch or a second argument of the browser's command.
    const std::string addresses[] = {
        "http://s.example/s?wd=two words",
        "a.example --new-instance -profile /tmp/x",
        "it's \"quoted\" $(id) `id`",
        "back\\slash",
        "http://s.example/search?q=中文 测试",
        "trail\\",
        "\\\" --x",
        "\"\"",
    };
    struct Case {
        std::string command;
        std::vector<std::string> words;
    };  // "@" stands for the address
    // Single quotes mean nothing in a Windows command line, so they stay part of the word, while
    // double quotes disappear in the splitting.
    const Case cases[] = {
        {"web %1", {"web", "@"}},
        {"web \"%1\"", {"web", "@"}},
        {"web '%1'", {"web", "'@'"}},
        {"web -nohome", {"web", "@"}},
        {"web --new-window \"%1\" --x", {"web", "--new-window", "@", "--x"}},
        {"\"C:\\Program Files\\web.exe\" --url=%1", {"C:\\Program Files\\web.exe", "--url=@"}},
        {"web \"C:\\in\\%1\"", {"web", "C:\\in\\@"}},
    };
    for (const auto& c : cases) {
        for (const auto& address : addresses) {
            SCOPED_TRACE(c.command + " / " + address);
            std::vector<std::string> expected = c.words;
            // Builds the expected words: --url=@ with a.example becomes --url=a.example.
            for (auto& word : expected)
                if (const auto at = word.find('@'); at != std::string::npos) word.replace(at, 1, address);
            // std::get throws on any other effect, so every command listed here has to match a
            // rule.
            const auto launch = std::get<RunCommandLineEffect>(launchForAddress(c.command, address));
            EXPECT_EQ(zephyr::process::splitWindowsCommandLine(launch.commandLine, "/home/u"), expected);
        }
    }
}

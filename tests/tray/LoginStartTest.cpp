// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry's text and whether an entry read back starts this copy.
#include "core/process/CommandLine.h"
#include "tray/LoginStart.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zephyr;
using tray::entryStartsProgram;
using tray::loginStartEntryText;

namespace {

// The entry text is built from an executable path, then read back two ways: by splitting its Exec=
// value into words and by asking whether it starts a given path. Writer and reader have to agree
// on quoting and escaping, so a change to one needs the other to follow. The last test covers
// where the entry is placed.
TEST(LoginStart, TheEntryIsAnApplicationThatStartsTheExecutable) {
    EXPECT_EQ(loginStartEntryText("/opt/Zephyr/Zephyr"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Zephyr\n"
              "Exec=\"/opt/Zephyr/Zephyr\"\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

// Whatever a folder is called, the Exec= value reads back as that one path and
// nothing else: no second word, no field code, no shell character at work.
TEST(LoginStart, AnyPathReadsBackAsOneWord) {
    const char* paths[] = {
        "/home/me/My Programs/Zephyr",
        "/home/me/\"quoted\"/Zephyr",
        "/home/me/back\\slash/Zephyr",
        "/home/me/$HOME`id`/Zephyr",
        "/home/me/100%/%f/Zephyr",
        "/home/me/tab\there/new\nline/Zephyr",
        "/home/me/it's/Zephyr",
        " /home/me/blank at both ends/Zephyr ",
        "/home/me/carriage\rreturn/[Desktop Entry]/Exec=x",
    };
    // Each element is copied into a std::string so that the comparisons below work on contents and
    // not on pointers.
    for (const std::string path : paths) {
        const std::string text = loginStartEntryText(path);
        // The leading newline ties the match to the start of a line. One of the paths contains
        // "Exec=" itself, and a bare search could stop at text that is not the key.
        const auto execLine = text.find("\nExec=");
        ASSERT_NE(execLine, std::string::npos);
        const auto end = text.find('\n', execLine + 1);
        // The 6 is the length of "\nExec=". For /opt/Zephyr/Zephyr the match is at 44 and the line
        // ends at 70, so the value starts at 50 and is 70 - 44 - 6 = 20 characters long, quotes
        // included.
        const auto value = text.substr(execLine + 6, end - execLine - 6);
        EXPECT_EQ(process::splitDesktopExec(value), std::vector<std::string>{path}) << value;
        EXPECT_TRUE(entryStartsProgram(text, path)) << path;
        // The entry has six lines, each ended by a newline. A line break from the path written out
        // raw would make a seventh and could start a key or group of its own.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << "one line each: " << path;
    }
}

TEST(LoginStart, AnEntryIsOursOnlyWhenItStartsThisExecutable) {
    const std::string self = "/opt/Zephyr/Zephyr";
    struct Case {
        const char* what;
        std::string text;
        bool ours;
    };
    // A match needs the first word of Exec= in the [Desktop Entry] group to equal the whole path,
    // so a prefix or a later argument does not count. Hidden=true or a false autostart key turns a
    // matching entry down.
    const Case cases[] = {
        {"as written", loginStartEntryText(self), true},
        {"unquoted, with spaces around =", "[Desktop Entry]\nExec = /opt/Zephyr/Zephyr\n", true},
        {"another copy", loginStartEntryText("/home/me/Zephyr/Zephyr"), false},
        {"another program", "[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other --tray\n", false},
        {"our path as an argument", "[Desktop Entry]\nExec=/usr/bin/env /opt/Zephyr/Zephyr\n", false},
        {"a longer path", "[Desktop Entry]\nExec=/opt/Zephyr/Zephyr2\n", false},
        {"no Exec", "[Desktop Entry]\nType=Application\nName=Zephyr\n", false},
        {"Exec of another group", "[Desktop Action x]\nExec=/opt/Zephyr/Zephyr\n", false},
        {"switched off", loginStartEntryText(self) + "Hidden=true\n", false},
        {"disabled", "[Desktop Entry]\nExec=/opt/Zephyr/Zephyr\nX-GNOME-Autostart-enabled=false\n", false},
        {"unbalanced quote", "[Desktop Entry]\nExec=\"/opt/Zephyr/Zephyr\n", false},
        {"empty file", "", false},
        {"crlf lines", "[Desktop Entry]\r\nExec=\"/opt/Zephyr/Zephyr\"\r\n", true},
    };
    for (const auto& c : cases) EXPECT_EQ(entryStartsProgram(c.text, self), c.ours) << c.what;
    // Both sides are empty here, so plain equality would say yes; the empty path has to be refused
    // separately.
    EXPECT_FALSE(entryStartsProgram(loginStartEntryText(""), "")) << "an unknown executable is never ours";
}

TEST(LoginStart, TheEntryGoesUnderTheConfigFolder) {
    EXPECT_EQ(tray::loginStartEntryPath("/cfg", "/home/me"), "/cfg/autostart/zephyr.desktop");
    EXPECT_EQ(tray::loginStartEntryPath("", "/home/me"), "/home/me/.config/autostart/zephyr.desktop");
    // Only an absolute config folder is used. A relative one is treated like an empty one and
    // gives way to .config under the home folder.
    EXPECT_EQ(tray::loginStartEntryPath("relative", "/home/me"), "/home/me/.config/autostart/zephyr.desktop");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules of the open and save commands.
#include "player/commands/CommandRules.h"
#include "settings/Options.h"

#include "core/FileCopy.h"

#include <gtest/gtest.h>

using namespace zephyr::player::commands;

// Pins down the text rules the commands rest on, by calling each rule directly with literal input
// and comparing the result. No fixture and no shared state link the tests, so they can run in any
// order; the tilde case alone depends on the environment, since it reads HOME. The inputs lean
// towards edges: empty text, a trailing slash, a cut-off escape and embedded NUL bytes.
TEST(CommandRules, WebAddressTestTakesOnlyTheThreeListedSpellings) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"http://radio.example/live.m3u", true},
        {"Https://x", true},
        {"HTTP://X", true},
        {"hTtp://x", false},  // "hT" is no listed spelling
        {"hx://x", false},
        {"h", false},
        {"", false},
        {"/music/http.mp3", false},
        {"ftp://x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.address), c.web) << c.address;
}

// joinFolder adds a slash just where the folder lacks one, so /m and /m/ give the same path and
// the root does not become //a.mp3.
TEST(CommandRules, FolderAndNameJoinedByExactlyOneSlash) {
    EXPECT_EQ(joinFolder("/m", "a.mp3"), "/m/a.mp3");
    EXPECT_EQ(joinFolder("/m/", "a.mp3"), "/m/a.mp3");
    EXPECT_EQ(joinFolder("/", "a.mp3"), "/a.mp3");
    EXPECT_EQ(fileNamePart("/m/歌曲 1.mp3"), "歌曲 1.mp3");
    EXPECT_EQ(fileNamePart("a.mp3"), "a.mp3");
    EXPECT_EQ(fileNamePart("/m/"), "");
}

TEST(CommandRules, LocalFileOfPathsAndFileAddresses) {
    EXPECT_EQ(localFileOf("/m/a b.mp3"), std::filesystem::path("/m/a b.mp3"));
    // The three escapes %E6%AD%8C are the UTF-8 bytes of one character, so they have to be decoded
    // as bytes and not as three characters.
    EXPECT_EQ(localFileOf("file:///m/a%20b%E6%AD%8C.mp3"), std::filesystem::path("/m/a b歌.mp3"));
    EXPECT_EQ(localFileOf("file://localhost/m/a.m3u"), std::filesystem::path("/m/a.m3u"));
    EXPECT_EQ(localFileOf(std::string("~/x.mp3")), std::filesystem::path(std::string(getenv("HOME")) + "/x.mp3"));
    EXPECT_EQ(localFileOf("file://other-host/m/a.mp3"), std::nullopt);
    EXPECT_EQ(localFileOf("file:///m/a%00.mp3"), std::nullopt);  // a NUL names no file
    EXPECT_EQ(localFileOf("file:///m/a%2"), std::nullopt);
    EXPECT_EQ(localFileOf("mms://h/s"), std::nullopt);
    EXPECT_EQ(localFileOf(""), std::nullopt);
    // The length 6 is given because a string built from the bare literal would end at the NUL,
    // leaving the valid path /m/a.
    EXPECT_EQ(localFileOf(std::string("/m/a\0b", 6)), std::nullopt);
}

TEST(CommandRules, SavedListKeepsTheLastFourCharactersOfTheAddress) {
    EXPECT_EQ(savedListFileName("晚上", "/m/list.M3U"), "晚上.M3U");
    EXPECT_EQ(savedListFileName("x", "/m/a.wpl"), "x.wpl");
    // The four characters kept here take 12 bytes in UTF-8; keeping four bytes would split a
    // character.
    EXPECT_EQ(savedListFileName("x", "/m/列表歌单"), "x列表歌单");  // characters, not bytes
    EXPECT_EQ(savedListMessage("晚上"), "嘻嘻..播放列表添加成功！以后只需在输入框中输入 晚上 就可以播放该列表了！");
}

TEST(CommandRules, PlainFileNames) {
    for (const char* ok : {"晚上", "a b", ".hidden", "x..y"}) EXPECT_TRUE(zephyr::isPlainFileName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
        EXPECT_FALSE(zephyr::isPlainFileName(bad)) << bad;
    EXPECT_FALSE(zephyr::isPlainFileName(std::string("a\0b", 3)));
}

TEST(CommandRules, PlayModeKeys) {
    // The key each mode's setting is stored under.
    EXPECT_EQ(zephyr::settings::Options::playModeKey(zephyr::player::PlayMode::Loop), "RPlay");
    EXPECT_EQ(zephyr::settings::Options::playModeKey(zephyr::player::PlayMode::Shuffle), "RndPlay");
}

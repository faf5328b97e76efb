// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MediaAddress.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace zephyr::player;

namespace {

// Checks the functions that read addresses: the scheme in front, whether a list may name the
// address, the name shown for it, and ~ for the home folder. The tests pass in fixed strings and
// compare results, so they need no media or engine and share no state.
TEST(MediaAddress, SchemeOfAnAddress) {
    EXPECT_EQ(urlScheme("HTTP://host/a.mp3"), "http");
    EXPECT_EQ(urlScheme("rtmp+x.y://h"), "rtmp+x.y");
    EXPECT_EQ(urlScheme("/music/a://b.mp3"), "");
    EXPECT_EQ(urlScheme("://h"), "");
    EXPECT_EQ(urlScheme("1http://h"), "");
    // A colon alone makes no scheme: here a backslash follows it, not two slashes.
    EXPECT_EQ(urlScheme("C:\\music\\a.mp3"), "");
}

TEST(MediaAddress, ListEntriesMayNotReachEngineInternals) {
    for (const char* ok : {"/m/a.mp3", "rel/a.mp3", "http://h/a", "HTTPS://h/a", "mms://h/a", "rtsp://h/a",
                           "file:///m/a.mp3", "ftp://h/a"})
        EXPECT_TRUE(isAllowedListEntry(ok)) << ok;
    for (const char* refused : {"", "fd://0", "fdclose://3", "av://lavfi:sine", "lavfi://sine", "memory://x",
                                "edl://a.mp3", "appending:///m/a", "slice://0-1@/etc/passwd", "null://", "mf://*.jpg"})
        EXPECT_FALSE(isAllowedListEntry(refused)) << refused;
}

TEST(MediaAddress, ItemNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"/nonexistent/song.mp3", "song"},
        {"/m/a.b.flac", "a.b"},
        {"/m/.hidden", ".hidden"},
        {"relative.wma", "relative"},
        {"/", "/"},
        {"http://h/a/song.mp3?x=1#t", "song"},
        {"http://radio.example", "radio.example"},
        {"http://radio.example/", "http://radio.example/"},
        {"http://", ""},
        {"mms://", ""},
        {"", ""},
    };
    for (const auto& [address, name] : cases) EXPECT_EQ(zephyr::player::itemName(address), name) << address;
}

TEST(MediaAddress, HomeShorthand) {
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(expandHome("~/a.mp3"), home + "/a.mp3");
    EXPECT_EQ(expandHome("~"), home);
    // A ~ stands for HOME when it is the whole address or a slash follows it.
    EXPECT_EQ(expandHome("~other/a.mp3"), "~other/a.mp3");
    EXPECT_EQ(expandHome("/a/~/b"), "/a/~/b");
}

}  // namespace

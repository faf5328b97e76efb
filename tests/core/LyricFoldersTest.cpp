// SPDX-License-Identifier: GPL-3.0-or-later
// The user's lyric folders and the names of lyric files in them; tags never
// make a name that leaves its folder.
#include "core/LyricFolders.h"

#include <gtest/gtest.h>

using namespace zephyr;

// Runs tables of environments, tags and song paths through the folder and file name functions.
// Folders come back in order of search, and a name that cannot be used comes back as nullopt, so
// callers have to check before joining it to a folder.
TEST(LyricFolders, TheToolsFolderComesBeforeOurOwn) {
    const struct {
        const char* name;
        DataEnvironment environment;
        std::vector<std::string> folders;
    } cases[] = {
        {"XDG_DATA_HOME unset", {"", "/home/u"}, {"/home/u/.lyrics", "/home/u/.local/share/Zephyr/lyrics"}},
        {"XDG_DATA_HOME set", {"/x/data", "/home/u"}, {"/home/u/.lyrics", "/x/data/Zephyr/lyrics"}},
        {"a relative XDG_DATA_HOME counts as unset",
         {"data", "/home/u"},
         {"/home/u/.lyrics", "/home/u/.local/share/Zephyr/lyrics"}},
        {"no home", {"/x/data", ""}, {"/x/data/Zephyr/lyrics"}},
        {"nothing known", {"", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userLyricFolders(c.environment), c.folders);
        // The folder for kept lyrics is the last one searched, or empty text if there is none.
        // With only a home known it is /home/u/.local/share/Zephyr/lyrics, not /home/u/.lyrics.
        EXPECT_EQ(keptLyricsFolder(c.environment), c.folders.empty() ? "" : c.folders.back());
    }
}

TEST(LyricFolders, TagsMakeOneFileNameOrNone) {
    const std::string longTitle(300, 'x');
    // Slashes turn into underscores. A leading dot is refused, but ".." as a title is fine, since
    // it lands inside the name: "a - " + ".." + ".lrc".
    const struct {
        std::string artist;
        std::string title;
        std::optional<std::string> name;
    } cases[] = {
        {"Artist", "Title", "Artist - Title.lrc"},
        {"歌手", "歌名", "歌手 - 歌名.lrc"},
        {"AC/DC", "Back/../../etc", "AC_DC - Back_.._.._etc.lrc"},
        {"..", "x", std::nullopt},  // hidden
        {".hidden", "x", std::nullopt},
        {"a", "..", "a - ...lrc"},
        {"", "Title", std::nullopt},
        {"Artist", "", std::nullopt},
        {std::string("Art\0ist", 7), "Title", std::nullopt},
        {"Artist", "Two\nlines", std::nullopt},
        {"Artist", longTitle, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.artist + " / " + c.title);
        const auto name = taggedLyricFileName(c.artist, c.title);
        EXPECT_EQ(name, c.name);
        if (name) {
            EXPECT_EQ(name->find('/'), std::string::npos);
        }
    }
}

TEST(LyricFolders, TheSongsOwnNameLosesItsEnding) {
    // Just the last ending goes, so "a.b.flac" gives "a.b.lrc". The length 10 keeps the zero byte
    // in the last path.
    const struct {
        std::string song;
        std::optional<std::string> name;
    } cases[] = {
        {"/m/song.mp3", "song.lrc"},
        {"/m/a.b.flac", "a.b.lrc"},
        {"~/m/tune.opus", "tune.lrc"},
        {"/m/noending", "noending.lrc"},
        {"/m/.hidden.mp3", std::nullopt},
        {"/m/", std::nullopt},
        {std::string("/m/a\0b.mp3", 10), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        EXPECT_EQ(songLyricFileName(c.song), c.name);
    }
}

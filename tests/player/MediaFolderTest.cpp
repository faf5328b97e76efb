// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MediaFolder.h"

#include "support/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zephyr::player;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zephyr::test::ScratchDir;

namespace {

// Checks which names a media folder listing gives and in what order, using real files in a scratch
// folder made afresh for each test that needs one. listMediaFolder returns an optional: a folder
// with no match gives an empty list, while a path that is no folder gives nothing, so the tests
// assert a value before reading the names. The last two tests call matchesMediaFolderPattern on
// bare names, with no files on disk.
TEST(MediaFolder, ListsMatchingPlainFilesSortedByNameIgnoringCase) {
    ScratchDir dir;
    for (const char* name : {"b.mp3", "A.WMA", "c.txt", "d.Flac", "e.wav", "f.mid", "g.ape", "h.midi", "i.mp3.txt",
                             "j.ogg", ".hidden.mp3", "mp3", "x.m3u", "C.mp3"})
        dir.write(name, "x");
    // The name matches the pattern, so this one is left out for being a folder.
    std::filesystem::create_directories(dir / "folder.mp3");
    dir.write("sub/inner.mp3", "x");
    std::filesystem::create_symlink(dir / "b.mp3", dir / "link.mp3");
    // This link leads to no file and is left out, while link.mp3 is listed under its own name.
    std::filesystem::create_symlink(dir / "gone.mp3", dir / "broken.mp3");

    const auto names = listMediaFolder(dir.path());
    ASSERT_TRUE(names);
    // Plain byte order would put C.mp3 before b.mp3.
    EXPECT_THAT(*names,
                ElementsAre("A.WMA", "b.mp3", "C.mp3", "d.Flac", "e.wav", "f.mid", "g.ape", "j.ogg", "link.mp3"));
}

TEST(MediaFolder, NamesDifferingOnlyInCaseKeepAFixedOrder) {
    ScratchDir dir;
    for (const char* name : {"song.mp3", "SONG.mp3", "Song.mp3"}) dir.write(name, "x");
    const auto names = listMediaFolder(dir.path());
    ASSERT_TRUE(names);
    // The names tie once case is ignored; the expected order is then that of their bytes, with S
    // and O before s and o.
    EXPECT_THAT(*names, ElementsAre("SONG.mp3", "Song.mp3", "song.mp3"));
}

TEST(MediaFolder, EmptyFolderListsNothing) {
    ScratchDir dir;
    dir.write("readme.txt", "x");
    const auto names = listMediaFolder(dir.path());
    ASSERT_TRUE(names);
    EXPECT_THAT(*names, IsEmpty());
}

TEST(MediaFolder, NothingWhenThePathIsNoFolder) {
    ScratchDir dir;
    const auto file = dir.write("a.mp3", "x");
    EXPECT_EQ(listMediaFolder(file), std::nullopt);
    EXPECT_EQ(listMediaFolder(dir / "missing"), std::nullopt);
    EXPECT_EQ(listMediaFolder(file / "below"), std::nullopt);
    EXPECT_EQ(listMediaFolder(""), std::nullopt);
}

TEST(MediaFolder, LinkToAFolderIsListedAsThatFolder) {
    ScratchDir dir;
    dir.write("real/a.mp3", "x");
    std::filesystem::create_directory_symlink(dir / "real", dir / "alias");
    const auto names = listMediaFolder(dir / "alias");
    ASSERT_TRUE(names);
    EXPECT_THAT(*names, ElementsAre("a.mp3"));
}

TEST(MediaFolder, PatternMatchesWholeExtensionsOnly) {
    EXPECT_TRUE(matchesMediaFolderPattern("x.FLAC"));
    EXPECT_TRUE(matchesMediaFolderPattern("a b.Mp3"));
    EXPECT_FALSE(matchesMediaFolderPattern("x.mp"));
    EXPECT_FALSE(matchesMediaFolderPattern("x.mp3 "));
    EXPECT_FALSE(matchesMediaFolderPattern("xflac"));
    // Nothing stands before the dot, so this is a name without an extension.
    EXPECT_FALSE(matchesMediaFolderPattern(".mp3"));
}

TEST(MediaFolder, OpenAudioFormatsAreListedInAnyCase) {
    for (const char* name : {"a.ogg", "a.OGA", "a.Opus", "a.m4a", "a.AAC"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(matchesMediaFolderPattern(name));
    }
    for (const char* name : {"a.mp4", "a.mkv", "aopus", "a.og"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(matchesMediaFolderPattern(name));
    }
}

}  // namespace

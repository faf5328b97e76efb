// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop on the player plans, on real folders.
#include "support/UnprivilegedFiles.h"
#include "player/commands/MediaDrop.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace zephyr::player::commands;
using zephyr::test::ScratchDir;

namespace {

// Checks what planMediaDrop decides for a set of dropped paths, without a player or a written
// playlist. Each test passes paths, most of them in its own scratch folder, and compares the
// resulting plan. A plan can hold a working list with a flag to play it, or a single item to play.
// The first item settles the case: a folder is listed, a lone other item is played directly, and
// several items become a list.
class MediaDrop : public ::testing::Test {
protected:
    std::string path(std::string_view relative) const { return (dir / relative).string(); }
    ScratchDir dir;
};

MediaDropPlan listPlan(std::vector<std::string> entries) {
    MediaDropPlan plan;
    // Must be read before the move on the next line takes the entries. listPlan({}) would give a
    // list that is present but empty, with the play flag off.
    plan.playWorkingList = !entries.empty();
    plan.workingList = std::move(entries);
    return plan;
}

}  // namespace

TEST_F(MediaDrop, FolderPlaysItsListedMediaInNameOrder) {
    dir.write("m/b.mp3", "x");
    dir.write("m/A SONG.WMA", "x");
    dir.write("m/notes.txt", "x");
    dir.write("m/.hidden.mp3", "x");
    dir.write("m/inner.mp3/deep.mp3", "x");  // a folder named like media, not entered
    const std::string folder = path("m");
    const auto expected = listPlan({folder + "/A SONG.WMA", folder + "/b.mp3"});
    EXPECT_EQ(planMediaDrop({folder}), expected);
    EXPECT_EQ(planMediaDrop({folder + "/"}), expected);  // one slash, also after a trailing one
    // Only the first item decides: files dropped with it are not listed.
    EXPECT_EQ(planMediaDrop({folder, path("m/notes.txt"), path("m/inner.mp3")}), expected);
}

TEST_F(MediaDrop, LinkToAFolderIsAFolder) {
    dir.write("m/a.flac", "x");
    // Entries keep the link's own path, link/a.flac, rather than the path of the folder it points
    // to.
    std::filesystem::create_directory_symlink(dir / "m", dir / "link");
    EXPECT_EQ(planMediaDrop({path("link")}), listPlan({path("link") + "/a.flac"}));
}

TEST_F(MediaDrop, FolderWithoutMediaEmptiesTheListAndPlaysNothing) {
    dir.write("m/readme.txt", "x");
    const auto plan = planMediaDrop({path("m")});
    // Present but empty differs from absent: the first empties the working list, the second leaves
    // it as it is.
    ASSERT_TRUE(plan.workingList);
    EXPECT_TRUE(plan.workingList->empty());
    EXPECT_FALSE(plan.playWorkingList);
    EXPECT_FALSE(plan.playItem);
}

TEST_F(MediaDrop, OneItemPlaysAsItIsWhateverItIs) {
    dir.write("notes.txt", "x");
    for (const std::string& item : {path("notes.txt"), path("missing.mp3"), std::string("/m/with\nnewline.mp3")}) {
        MediaDropPlan expected;
        expected.playItem = item;
        EXPECT_EQ(planMediaDrop({item}), expected) << item;
    }
}

TEST_F(MediaDrop, SeveralItemsListedInDropOrderUnfiltered) {
    dir.write("b.txt", "x");
    dir.write("a.mp3", "x");
    dir.write("f/c.mp3", "x");
    EXPECT_EQ(planMediaDrop({path("b.txt"), path("a.mp3")}), listPlan({path("b.txt"), path("a.mp3")}));
    // A file first: a folder after it goes into the list as its path.
    EXPECT_EQ(planMediaDrop({path("a.mp3"), path("f"), "/not/there.ogg"}),
              listPlan({path("a.mp3"), path("f"), "/not/there.ogg"}));
}

TEST_F(MediaDrop, TextThatCannotStandOnALineIsLeftOutOfTheList) {
    // Ten bytes: four before the NUL, the NUL itself and five after it.
    const std::string nul("/m/a\0b.mp3", 10);
    EXPECT_EQ(planMediaDrop({"/m/x.mp3", "/m/two\nlines.mp3", "", nul, "/m/y\r.mp3", "/m/z.mp3"}),
              listPlan({"/m/x.mp3", "/m/z.mp3"}));
    // A lone path with a NUL gives an empty plan, while a lone path with a newline is played,
    // because it does not have to stand on a line of the list.
    EXPECT_EQ(planMediaDrop({nul}), MediaDropPlan{});
    EXPECT_EQ(planMediaDrop({""}), MediaDropPlan{});
    EXPECT_EQ(planMediaDrop({}), MediaDropPlan{});
}

TEST_F(MediaDrop, FolderThatCannotBeReadEndsTheDrop) {
    dir.write("locked/a.mp3", "x");
    zephyr::test::UnprivilegedFiles::openUp(dir.path());
    // Without the read bit the folder can still be entered and recognised as a folder, but its
    // names cannot be listed.
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    zephyr::test::UnprivilegedFiles asUser;
    ASSERT_TRUE(std::filesystem::is_directory(dir / "locked"));
    EXPECT_EQ(planMediaDrop({path("locked"), path("locked/a.mp3")}), MediaDropPlan{});
}

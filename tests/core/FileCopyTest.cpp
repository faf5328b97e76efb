// SPDX-License-Identifier: GPL-3.0-or-later
// The save commands' copy: replaces the target in one step, refuses what is no
// plain file, and leaves the old target whole when it fails.
#include "support/UnprivilegedFiles.h"
#include "core/FileCopy.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace zephyr;
using zephyr::test::ScratchDir;
using zephyr::test::UnprivilegedFiles;
namespace fs = std::filesystem;

namespace {

// Lays out files in a scratch folder, calls copyFileReplacing and compares its outcome, a copied
// flag with a reason text, with the bytes, modes and names then on disk. The reason is empty on
// success and an exact message on refusal.
class FileCopy : public ::testing::Test {
protected:
    ScratchDir dir;  // its names() show that no half-made copy is left behind
};

}  // namespace

TEST_F(FileCopy, CopiesAndReplacesWithTheSourcesBytesAndMode) {
    // The explicit length keeps the zero byte after "ID3" in the string. The 12 bytes also take in
    // the literal's closing zero.
    const std::string bytes("ID3\0\x01\xff song", 12);
    const auto from = dir.write("a.mp3", bytes);
    // Sets 0644 explicitly so that the mode compared below does not depend on the umask.
    fs::permissions(from,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Longer than the new content, so bytes left over from the old file would show.
    dir.write("out/old.mp3", "old content that is longer than the new one");

    for (const char* target : {"out/new.mp3", "out/old.mp3"}) {
        const auto outcome = copyFileReplacing(from, dir / target);
        EXPECT_TRUE(outcome.copied) << target;
        EXPECT_EQ(outcome.reason, "");
        EXPECT_EQ(dir.read(target), bytes) << target;
        EXPECT_EQ(fs::status(dir / target).permissions() & fs::perms::all, fs::perms(0644)) << target;
    }
    EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"new.mp3", "old.mp3"}));
}

TEST_F(FileCopy, CopyOntoItselfLeavesTheFileAlone) {
    const auto from = dir.write("m/a.mp3", "song");
    fs::create_directory_symlink(dir / "m", dir / "link");
    // Three spellings of one file, one of them through a linked folder. Comparing the paths as
    // text would miss this.
    for (const fs::path& same : {dir / "m/a.mp3", dir / "m/./a.mp3", dir / "link/a.mp3"}) {
        EXPECT_TRUE(copyFileReplacing(from, same).copied) << same;
        EXPECT_EQ(dir.read("m/a.mp3"), "song");
    }
    EXPECT_EQ(dir.names("m"), std::vector<std::string>{"a.mp3"});
}

TEST_F(FileCopy, RefusesWhatIsNoPlainFileWithAReason) {
    const auto from = dir.write("a.mp3", "song");
    dir.write("taken/inside.txt", "keep");
    // "a.mp3/x.mp3" uses a file as a folder and gets another reason than a folder that does not
    // exist. The last name has 304 bytes, above the usual limit of 255.
    const struct {
        fs::path from, to;
        const char* reason;
    } cases[] = {
        {dir / "missing.mp3", dir / "x.mp3", "找不到要保存的文件。"},
        {dir.path(), dir / "x.mp3", "要保存的不是一个普通文件。"},
        {"/dev/zero", dir / "x.mp3", "要保存的不是一个普通文件。"},  // would never end
        {from, dir / "taken", "目标是一个文件夹。"},
        {from, dir / "no/such/folder/x.mp3", "目标文件夹不存在。"},
        {from, dir / "a.mp3/x.mp3", "目标路径中有一段不是文件夹。"},
        {from, dir / (std::string(300, 'n') + ".mp3"), "文件名太长。"},
    };
    for (const auto& c : cases) {
        const auto outcome = copyFileReplacing(c.from, c.to);
        EXPECT_FALSE(outcome.copied) << c.to;
        EXPECT_EQ(outcome.reason, c.reason) << c.to;
    }
    EXPECT_EQ(dir.read("taken/inside.txt"), "keep");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.mp3", "taken"}));
}

TEST_F(FileCopy, FailureLeavesTheOldTargetWhole) {
    const auto unreadable = dir.write("src/secret.mp3", "song");
    const auto from = dir.write("src/a.mp3", "song");
    const auto readOnly = dir.write("out/kept.mp3", "old");
    const auto oldTarget = dir.write("out/old.mp3", "old");
    UnprivilegedFiles::openUp(dir.path());
    UnprivilegedFiles::openUp(dir / "src");
    // The folder is writable for everyone, so replacing a file in it by renaming would work even
    // over a read-only one. The refusal must therefore come from the mode of the target itself.
    fs::permissions(dir / "out", fs::perms::all);
    fs::permissions(unreadable, fs::perms::none);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(oldTarget, fs::perms::all);
    {
        // Root passes over permission bits, so the copies run while this object is alive. Its
        // block ends before the folder's mode is changed.
        UnprivilegedFiles asUser;
        auto outcome = copyFileReplacing(unreadable, oldTarget);
        EXPECT_FALSE(outcome.copied);
        EXPECT_EQ(outcome.reason, "无法读取要保存的文件。");
        outcome = copyFileReplacing(from, readOnly);
        EXPECT_FALSE(outcome.copied);
        EXPECT_EQ(outcome.reason, "目标文件是只读的。");
    }
    // A target folder the user may not write to.
    fs::permissions(dir / "out", fs::perms(0755));
    {
        UnprivilegedFiles asUser;
        // The target itself is still writable for all; what stops the copy is the folder, where
        // 0755 leaves others without write permission.
        const auto outcome = copyFileReplacing(from, oldTarget);
        EXPECT_FALSE(outcome.copied);
        EXPECT_EQ(outcome.reason, "没有写入该位置的权限。");
    }
    EXPECT_EQ(dir.read("out/old.mp3"), "old");
    EXPECT_EQ(dir.read("out/kept.mp3"), "old");
    EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"kept.mp3", "old.mp3"}));
}

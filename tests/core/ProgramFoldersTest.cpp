// SPDX-License-Identifier: GPL-3.0-or-later
// Where a copy writes: beside itself when it may, else under the user's data
// folder; the installer's marker decides even for a user who may write anywhere,
// and says that the skins, help text and Bluebird lie where the installer puts them.
#include "core/ProgramFolders.h"
#include "support/ScratchDir.h"
#include "support/UnprivilegedFiles.h"

#include <gtest/gtest.h>

using namespace zephyr;
using zephyr::test::ScopedEnv;
using zephyr::test::ScratchDir;
using zephyr::test::UnprivilegedFiles;
namespace fs = std::filesystem;

namespace {

// Checks which folder a copy of the program uses for its data. decideProgramFolders gets the
// program folder, the environment values and a writability probe as arguments, so the table can
// try combinations without changing the real environment. The second test goes through
// programFoldersFor, with a real variable and real access rights. A copy counts as installed when
// its data folder differs from its program folder.
struct Case {
    const char* name;
    bool writable;
    bool marker;
    const char* xdgDataHome;
    const char* home;
    const char* dataFolder;  // "" for the program folder itself
};

const Case kCases[] = {
    {"writable portable folder", true, false, "/x/data", "/home/u", ""},
    {"not writable, XDG_DATA_HOME unset", false, false, "", "/home/u", "/home/u/.local/share/Zephyr"},
    {"not writable, XDG_DATA_HOME set", false, false, "/x/data", "/home/u", "/x/data/Zephyr"},
    {"XDG_DATA_HOME with a trailing slash", false, false, "/x/data/", "/home/u", "/x/data/Zephyr"},
    {"relative XDG_DATA_HOME is ignored", false, false, "rel/data", "/home/u", "/home/u/.local/share/Zephyr"},
    {"marker in a writable folder", true, true, "", "/home/u", "/home/u/.local/share/Zephyr"},
    {"marker and XDG_DATA_HOME", true, true, "/x/data", "/home/u", "/x/data/Zephyr"},
    {"no home and no usable XDG_DATA_HOME", false, false, "rel", "", ""},
    {"marker, no home and no usable XDG_DATA_HOME", true, true, "rel", "", ""},
};

}  // namespace

TEST(ProgramFolders, TheDataFolderFollowsWritabilityMarkerAndEnvironment) {
    for (const Case& c : kCases) {
        ScratchDir dir;
        const fs::path program = dir / "lib" / "zephyr-desktop";
        fs::create_directories(program);
        if (c.marker) dir.write("lib/zephyr-desktop/system-install", "");
        std::vector<fs::path> probed;
        const auto probe = [&](const fs::path& folder) {
            probed.push_back(folder);
            return c.writable;
        };

        const ProgramFolders folders = decideProgramFolders(program, {c.xdgDataHome, c.home}, probe);

        EXPECT_EQ(folders.programFolder, program) << c.name;
        const fs::path expected = *c.dataFolder ? fs::path(c.dataFolder) : program;
        EXPECT_EQ(folders.dataFolder, expected) << c.name;
        EXPECT_EQ(folders.installed(), expected != program) << c.name;
        if (!c.marker) {
            EXPECT_EQ(probed, std::vector<fs::path>{program}) << c.name << ": the program folder is probed";
        }
        const fs::path resources = c.marker ? dir / "share" / "zephyr-desktop" : program;
        EXPECT_EQ(folders.resourceFolder, resources) << c.name;
        EXPECT_EQ(folders.systemLayout(), c.marker) << c.name;
        EXPECT_EQ(folders.newsProgram, c.marker ? program / "Bluebird" : program / "skin" / "other" / "Bluebird")
            << c.name;
        EXPECT_EQ(folders.trayIconFile(), resources / "skin" / "other" / "run.ico") << c.name;
        const std::vector<fs::path> bases =
            folders.installed() ? std::vector<fs::path>{expected, resources} : std::vector<fs::path>{resources};
        EXPECT_EQ(folders.skinBases(), bases) << c.name << ": the user's skins come first";
    }
}

// The real probe asks for this user's rights, so a folder that only root may
// write to is an installed copy for anyone else.
TEST(ProgramFolders, AFolderThisUserCannotWriteToSendsWritesToTheDataFolder) {
    ScratchDir dir;
    const fs::path program = dir / "Zephyr";
    fs::create_directories(program);
    UnprivilegedFiles::openUp(dir.path());
    UnprivilegedFiles::openUp(program);
    // Points into the scratch folder, so the expected data folder is known and the real one of the
    // user stays out of the test.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "data").string());

    // The same folder is judged twice, first with the rights of the test itself and then as an
    // unprivileged user, so the different answers can come only from those rights.
    EXPECT_FALSE(programFoldersFor(program).installed()) << "the owner may write beside the program";
    {
        UnprivilegedFiles nobody;
        const ProgramFolders folders = programFoldersFor(program);
        EXPECT_EQ(folders.programFolder, program);
        EXPECT_EQ(folders.dataFolder, dir / "data" / "Zephyr");
    }
}

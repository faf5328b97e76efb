// SPDX-License-Identifier: GPL-3.0-or-later
// Where an open dialog starts: the folder its kind was last left in, else the
// music folder for media, else home.
#include "platform/dialogs/StartFolder.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using zephyr::platform::OpenKind;
using zephyr::platform::startFolder;

// Real folders are used because the choice depends on what exists on disk: a remembered or music
// folder counts only if it is a directory at that moment.
TEST(StartFolder, LastFolderThenMusicForMediaThenHome) {
    const zephyr::test::ScratchDir dir;
    const fs::path home = dir / "home", music = home / "Music", last = dir / "keep/photos";
    fs::create_directories(music);
    fs::create_directories(last);
    // A plain file as the remembered place. It exists, so a mere existence check would wrongly
    // accept it.
    const fs::path file = dir.write("keep/a.txt", "x");
    // This path is only named, never created, and stands for a folder deleted since the last
    // dialog.
    const fs::path gone = dir / "gone";

    struct Case {
        const char* name;
        OpenKind kind;
        std::optional<fs::path> lastLeft;
        fs::path musicFolder;
        fs::path expected;
    };
    // A usable last folder wins for both kinds. If it is gone or is a file, the choice goes on as
    // if there were none: media tries the music folder, other files go straight to home. A music
    // folder that is missing ("Musik") or an empty path also ends at home.
    const std::vector<Case> cases = {
        {"first media dialog", OpenKind::Media, std::nullopt, music, music},
        {"first other dialog", OpenKind::AnyFile, std::nullopt, music, home},
        {"media, left elsewhere", OpenKind::Media, last, music, last},
        {"other, left elsewhere", OpenKind::AnyFile, last, music, last},
        {"the last folder is gone", OpenKind::Media, gone, music, music},
        {"the last folder is gone, other", OpenKind::AnyFile, gone, music, home},
        {"the last place is a file", OpenKind::AnyFile, file, music, home},
        {"no music folder", OpenKind::Media, std::nullopt, home / "Musik", home},
        {"music folder unknown", OpenKind::Media, std::nullopt, fs::path(), home},
    };
    for (const auto& c : cases) EXPECT_EQ(startFolder(c.kind, c.lastLeft, c.musicFolder, home), c.expected) << c.name;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Skins of an installed copy come from two folders: the user's data folder and
// the program folder. The user's skin of a name wins, both are on offer in the
// chooser, and each shared overlay comes from the first folder that has it.
#include "skin/SkinCatalog.h"
#include "skin/SkinFiles.h"
#include "support/SkinFolders.h"

#include <gtest/gtest.h>

using namespace zephyr;
using test::makeSkin;
namespace fs = std::filesystem;

namespace {

class SkinBases : public ::testing::Test {
protected:
    std::vector<fs::path> bases() const { return {dir / "data/Zephyr", dir / "lib/zephyr"}; }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& s : skin::listSkins(bases())) names.push_back(s.folder + ":" + s.tip);
        return names;
    }
    std::uint32_t bkgColour(const std::string& name) const {
        const auto image = skin::FolderSkinFiles(bases(), name).picture("bkg.bmp");
        return image ? image->at(0, 0) & 0xFFFFFF : 0;
    }
    std::uint32_t overlayColour(const std::string& file) const {
        const auto image = skin::FolderSkinFiles(bases(), "00").overlay(file);
        return image ? image->at(0, 0) : 0;
    }
    test::ScratchDir dir;
};

constexpr test::SkinColours kUser{0x111111, 0x111111, 0x111111};
constexpr test::SkinColours kInstalled{0x999999, 0x999999, 0x999999};

}  // namespace

TEST_F(SkinBases, TheUsersSkinOfANameWinsAndEitherFolderResolvesAStoredName) {
    for (const char* name : {"00", "01"}) makeSkin(dir, "lib/zephyr", name, true, {}, kInstalled);
    for (const char* name : {"00", "mine"}) makeSkin(dir, "data/Zephyr", name, true, {}, kUser);

    EXPECT_EQ(bkgColour("00"), kUser.bkg) << "same name: the user's";
    EXPECT_EQ(bkgColour("01"), kInstalled.bkg) << "only installed";
    EXPECT_EQ(bkgColour("MINE"), kUser.bkg) << "only the user's, in any letter case";
    EXPECT_EQ(bkgColour("gone"), 0u);
}

TEST_F(SkinBases, TheChooserListsBothFoldersOnceEachInNameOrder) {
    for (const char* name : {"00", "01", "blue"}) makeSkin(dir, "lib/zephyr", name, true, {}, kInstalled);
    for (const char* name : {"00", "zz", "Blue"}) makeSkin(dir, "data/Zephyr", name, true, {}, kUser);
    dir.write("lib/zephyr/skin/other/title.png", test::solidPng(2, 2, 0xFF000000));
    dir.write("data/Zephyr/skin/other/LrcShow.png", test::solidPng(2, 2, 0xFF000000));

    // "blue" loads the user's "Blue", so the installed one is not offered beside it.
    EXPECT_EQ(listed(), (std::vector<std::string>{"00:tip of 00", "01:tip of 01", "Blue:tip of Blue", "zz:tip of zz"}));
    EXPECT_EQ(bkgColour("blue"), kUser.bkg);
}

TEST_F(SkinBases, EachOverlayComesFromTheFirstFolderThatHasIt) {
    makeSkin(dir, "lib/zephyr", "00", true, {}, kInstalled);
    dir.write("lib/zephyr/skin/other/title.png", test::solidPng(2, 2, 0xFF0000AA));
    dir.write("lib/zephyr/skin/other/LrcShow.png", test::solidPng(2, 2, 0xFF0000BB));
    EXPECT_EQ(overlayColour("title.png"), 0xFF0000AAu) << "no user folder at all";

    dir.write("data/Zephyr/skin/other/lrcshow.png", test::solidPng(2, 2, 0xFF00CC00));
    EXPECT_EQ(overlayColour("title.png"), 0xFF0000AAu) << "the user's lacks it";
    EXPECT_EQ(overlayColour("LrcShow.png"), 0xFF00CC00u) << "the user's has it";
    EXPECT_EQ(overlayColour("missing.png"), 0u);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What a skin's pictures may cost: files that claim more than a skinned window
// could show, or more than a skin's budget, are missing pictures and get no
// memory; the chooser's tiles have a budget of their own.
#include "ImageFiles.h"
#include "LargestAllocation.h"
#include "skin/PictureBudget.h"
#include "skin/SkinCatalog.h"
#include "skin/SkinLoading.h"
#include "support/SkinFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zephyr;
using skin::LayoutWindow;
using test::BmpDescription;

namespace {

constexpr std::size_t kSmall = 1u << 20;

std::string rle8(int width, int height, std::string data, std::uint32_t rgb = 0x336699) {
    return test::bmpFile(
        BmpDescription().width(width).height(height).bitCount(8).compression(1).palette({rgb}).colorsUsed(1).pixels(
            std::move(data)));
}

// An RLE8 bitmap of one colour whose data gives every pixel, as a paint
// program writes it: runs of at most 255, an end of line after each row.
std::string solidRle8(int width, int height, std::uint32_t rgb = 0x336699) {
    std::string data;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            data += static_cast<char>(std::min(left, 255));
            data += '\0';
        }
        data.append(2, '\0');
    }
    return rle8(width, height, data, rgb);
}

// A few bytes claiming a large picture: the end-of-bitmap mark at once.
std::string hollowRle8(int width, int height) { return rle8(width, height, std::string("\0\1", 2)); }

const char* const kPictures[] = {"bkg.bmp",   "Zephyr.bmp", "_.bmp",     "_down.bmp", "_move.bmp",
                                 "x.bmp",     "xdown.bmp",  "xmove.bmp", "=.bmp",     "=down.bmp",
                                 "=move.bmp", "Nor.bmp",    "Move.bmp"};

TEST(SkinBounds, APictureLoadsOnlyWithinTheSideCapAndTheSkinsBudget) {
    const struct {
        const char* name;
        std::string file;
        bool loads;
    } cases[] = {
        {"RLE8 8192 x 8192 ending at once", hollowRle8(8192, 8192), false},
        {"RLE8 4096 x 1024 ending at once, within cap and budget", hollowRle8(4096, 1024), false},
        {"RLE8 4096 x 1024: the side cap and the whole budget", solidRle8(4096, 1024), true},
        {"24-bit 1 x 4096, at the cap", test::solidBmp(1, 4096, 0x336699), true},
        {"RLE8 4097 x 1, over the cap", solidRle8(4097, 1), false},
        {"24-bit 1 x 4097, over the cap", test::solidBmp(1, 4097, 0x336699), false},
        {"RLE8 4096 x 1025, over the budget", solidRle8(4096, 1025), false},
    };
    for (const auto& c : cases) {
        test::ScratchDir dir;
        dir.write("Zephyr/skin/s/_.bmp", c.file);
        const skin::FolderSkinFiles files(dir.path() / "Zephyr", "s");
        test::resetLargestAllocation();
        const auto picture = files.picture("_.bmp");
        EXPECT_EQ(picture.has_value(), c.loads) << c.name;
        if (picture) {
            EXPECT_EQ(picture->at(0, 0), 0xFF336699u) << c.name;
        } else {
            EXPECT_LT(test::largestAllocation(), kSmall) << c.name;
        }
    }
}

TEST(SkinBounds, ASkinOfTinyFilesClaimingHugePicturesTakesNoMemory) {
    test::ScratchDir dir;
    for (const char* name : {"s", "t1", "t2", "t3", "t4", "t5"}) {
        for (const char* file : kPictures)
            dir.write(std::string("Zephyr/skin/") + name + "/" + file, hollowRle8(8192, 8192));
        dir.write(std::string("Zephyr/skin/") + name + "/skin.ini", "[Option]\r\nAppTitle=x\r\n");
    }
    for (auto window : {LayoutWindow::CommandBox, LayoutWindow::Player, LayoutWindow::Lyrics}) {
        test::resetLargestAllocation();
        const auto look = skin::loadSkin(window, skin::FolderSkinFiles(dir.path() / "Zephyr", "s"));
        EXPECT_FALSE(look.background);
        EXPECT_FALSE(look.mini.normal);
        EXPECT_LT(test::largestAllocation(), kSmall);
    }
    test::resetLargestAllocation();
    const auto skins = skin::listSkins(dir.path() / "Zephyr");
    ASSERT_EQ(skins.size(), 6u) << "each still offered, with a plain tile";
    for (const auto& s : skins) EXPECT_FALSE(s.normal || s.hover) << s.folder;
    EXPECT_LT(test::largestAllocation(), kSmall);
}

TEST(SkinBounds, AWindowsLoadingStopsWhereTheSkinsBudgetRunsOut) {
    test::ScratchDir dir;
    test::makeSkin(dir, "Zephyr", "s", true);
    // Within the side cap, and all the budget on its own.
    dir.write("Zephyr/skin/s/bkg.bmp", solidRle8(4096, 1024, 0x204080));
    const skin::FolderSkinFiles lyricsFiles(dir.path() / "Zephyr", "s");
    const auto lyrics = skin::loadSkin(LayoutWindow::Lyrics, lyricsFiles);
    ASSERT_TRUE(lyrics.background) << "the background comes first and fits";
    EXPECT_EQ(lyrics.background->width, 4096);
    EXPECT_FALSE(lyrics.mini.normal) << "nothing is left for the buttons";
    EXPECT_FALSE(lyrics.complete);

    const auto box = skin::loadSkin(LayoutWindow::CommandBox, skin::FolderSkinFiles(dir.path() / "Zephyr", "s"));
    EXPECT_TRUE(box.mini.normal && box.close.hover) << "the buttons come first";
    EXPECT_FALSE(box.background) << "then the background is over what is left";
    EXPECT_FALSE(box.complete);
}

TEST(SkinBounds, TheChoosersTilesShareOneBudgetAndEachSkinsPairItsOwn) {
    test::ScratchDir dir;
    const auto tiles = [&](const std::string& name, const std::string& normal, const std::string& hover) {
        dir.write("Zephyr/skin/" + name + "/skin.ini", "[Option]\r\nAppTitle=" + name + "\r\n");
        dir.write("Zephyr/skin/" + name + "/Nor.bmp", normal);
        dir.write("Zephyr/skin/" + name + "/Move.bmp", hover);
    };
    // "a" spends a skin's whole tile budget on its normal picture; sixteen
    // skins of two 512 x 512 tiles (1 MiB each) spend the chooser's.
    const std::size_t pair = skin::kTileBudgetBytes / 2;
    ASSERT_EQ(skin::kChooserBudgetBytes / skin::kTileBudgetBytes, 16u);
    ASSERT_EQ(pair, 512u * 512u * 4u);
    tiles("a", solidRle8(1024, 512), solidRle8(60, 77));
    for (int i = 0; i < 17; ++i) {
        const std::string name = "b" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        tiles(name, solidRle8(512, 512), solidRle8(512, 512));
    }
    tiles("c", test::solidBmp(60, 77, 0xC0C0C0), test::solidBmp(60, 77, 0xE0E0E0));

    const auto skins = skin::listSkins(dir.path() / "Zephyr");
    ASSERT_EQ(skins.size(), 19u);
    EXPECT_TRUE(skins[0].normal);
    EXPECT_FALSE(skins[0].hover) << "a's pair is over its own budget";
    std::size_t shown = 0;
    for (const auto& s : skins) shown += (s.normal ? 1 : 0) + (s.hover ? 1 : 0);
    // a's one picture and fifteen whole pairs: the sixteenth pair is over.
    EXPECT_EQ(shown, 1u + 2u * 15u);
    EXPECT_TRUE(skins[15].normal && skins[15].hover);
    EXPECT_FALSE(skins[16].normal || skins[16].hover) << skins[16].folder;
    EXPECT_FALSE(skins[18].normal) << "the chooser's budget is spent, whatever comes later";
}

}  // namespace

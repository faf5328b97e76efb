// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a skin into each window from skin folders the tests build: layouts,
// the order of steps and where a missing picture stops them, overlays, letter
// case, and the chooser's list and tile places.
#include "skin/SkinCatalog.h"
#include "skin/SkinLoading.h"
#include "support/SkinFolders.h"

#include <gtest/gtest.h>

using namespace zephyr;
using skin::LayoutKind;
using skin::LayoutWindow;
using test::makeSkin;

namespace {

// Builds small skin folders in a scratch directory, loads them and checks which pictures arrived.
// The pictures are mostly of one solid colour, so a single pixel tells which file an image came
// from. Window tests go through FolderSkinFiles into loadSkin, while the chooser's tests use
// listSkins and tilePlaces. Tests often change files between two loads, and later checks in a test
// build on those changes; the larger tables build a fresh folder for each case. Loaded pixels are
// 0xAARRGGBB, so kOpaque is added to colours written as 0xRRGGBB.
constexpr std::uint32_t kOpaque = 0xFF000000;

class SkinLoading : public ::testing::Test {
protected:
    std::filesystem::path program() const { return dir.path() / "Zephyr"; }
    skin::SkinLook load(LayoutWindow window, const std::string& name = "s",
                        skin::Doubles doubles = skin::Doubles::Skip) const {
        // The FolderSkinFiles is a temporary that ends with this call, so every load starts from a
        // new one and the returned look is used after it is gone.
        return skin::loadSkin(window, skin::FolderSkinFiles(program(), name), doubles);
    }
    skin::SkinLook loadWithDoubles(LayoutWindow window) const { return load(window, "s", skin::Doubles::Load); }
    // Overlays lie in skin/other, beside the skins and not inside one, so a file written here
    // applies to every skin the test loads. The colour includes its alpha.
    void overlay(const std::string& file, std::uint32_t argb, int w = 4, int h = 3) const {
        dir.write("Zephyr/skin/other/" + file, test::solidPng(w, h, argb));
    }
    test::ScratchDir dir;
};

// Gives 0 for a missing picture. That cannot pass for a loaded one in these tests, whose expected
// colours are opaque: even black would be 0xFF000000.
std::uint32_t colourOf(const std::optional<skin::Image>& image) { return image ? image->at(0, 0) : 0; }

TEST_F(SkinLoading, AFramedSkinLoadsEveryWindowToTheEnd) {
    makeSkin(dir, "Zephyr", "s", true);
    for (auto window : {LayoutWindow::CommandBox, LayoutWindow::Player, LayoutWindow::Lyrics}) {
        const auto look = load(window);
        EXPECT_EQ(look.layout, LayoutKind::Framed);
        EXPECT_TRUE(look.complete);
        EXPECT_TRUE(look.placed);
        EXPECT_EQ(colourOf(look.background), kOpaque | 0x204080);
        // The button pictures have neighbouring but different greys, so a normal, pressed or hover
        // picture put in another's place shows as a wrong colour.
        EXPECT_EQ(colourOf(look.mini.normal), kOpaque | 0x505050);
        EXPECT_EQ(colourOf(look.mini.pressed), kOpaque | 0x515151);
        EXPECT_EQ(colourOf(look.mini.hover), kOpaque | 0x525252);
        EXPECT_EQ(colourOf(look.close.normal), kOpaque | 0x535353);
        EXPECT_EQ(colourOf(look.close.hover), kOpaque | 0x555555);
        EXPECT_EQ(look.max.normal.has_value(), window == LayoutWindow::Player)
            << "only the player has a full-screen button";
    }
}

TEST_F(SkinLoading, OnlyBkgDecidesTheLayout) {
    makeSkin(dir, "Zephyr", "s", true);
    // The compact layout's background put into a framed skin, in a colour of its own: had it been
    // chosen, the next line would see 0x208040.
    dir.write("Zephyr/skin/s/Zephyr.bmp", test::solidBmp(340, 100, 0x208040));
    EXPECT_EQ(colourOf(load(LayoutWindow::Lyrics).background), kOpaque | 0x204080) << "bkg.bmp wins";

    makeSkin(dir, "Zephyr", "c", false);
    // If the compact layout read this file, it would fail to decode and stop the loading, and
    // complete would be false.
    dir.write("Zephyr/skin/c/=.bmp", "not even a bitmap");
    const auto player = load(LayoutWindow::Player, "c");
    EXPECT_EQ(player.layout, LayoutKind::Compact);
    EXPECT_TRUE(player.complete) << "the full-screen pictures are never read in the compact layout";
    EXPECT_FALSE(player.max.normal);
    EXPECT_EQ(colourOf(player.background), kOpaque | 0x208040);
}

// Each case leaves out one file, and the flags tell how far the loading got: what came before the
// missing picture is kept, what comes after it is absent.
TEST_F(SkinLoading, AMissingPictureStopsThatWindowWhereItStands) {
    struct Case {
        const char* name;
        LayoutWindow window;
        bool framed;
        const char* missing;
        bool background;
        bool miniNormal;
        bool closeNormal;
        bool maxNormal;
        bool placed;
    };
    // For example, the framed player without x.bmp has its background, full-screen button, places
    // and mini button, and lacks only the close button. The box sets its places between buttons
    // and background: without xdown.bmp they are not set, without Zephyr.bmp they are.
    const Case cases[] = {
        // Box: buttons first, then the background.
        {"box without xdown", LayoutWindow::CommandBox, true, "xdown.bmp", false, true, true, false, false},
        {"box without bkg's partner", LayoutWindow::CommandBox, false, "Zephyr.bmp", false, true, true, false, true},
        // Player: background, full-screen button, places, then mini and close.
        {"player without =.bmp", LayoutWindow::Player, true, "=.bmp", true, false, false, false, false},
        {"player without x.bmp", LayoutWindow::Player, true, "x.bmp", true, true, false, true, true},
        {"compact player without its background", LayoutWindow::Player, false, "Zephyr.bmp", false, false, false, false,
         true},
        // Lyrics: background and places, then the buttons.
        {"lyrics without _.bmp", LayoutWindow::Lyrics, true, "_.bmp", true, false, false, false, true},
    };
    for (const auto& c : cases) {
        // A folder for each case, since files written for an earlier case would otherwise supply
        // the picture this one leaves out.
        test::ScratchDir fresh;
        makeSkin(fresh, "Zephyr", "s", c.framed, {c.missing});
        const auto look = skin::loadSkin(c.window, skin::FolderSkinFiles(fresh.path() / "Zephyr", "s"));
        EXPECT_FALSE(look.complete) << c.name;
        EXPECT_EQ(look.background.has_value(), c.background) << c.name;
        EXPECT_EQ(look.mini.normal.has_value(), c.miniNormal) << c.name;
        EXPECT_EQ(look.close.normal.has_value(), c.closeNormal) << c.name;
        EXPECT_EQ(look.max.normal.has_value(), c.maxNormal) << c.name;
        EXPECT_EQ(look.placed, c.placed) << c.name;
    }
}

TEST_F(SkinLoading, ABrokenPictureCountsAsMissingAndNoFolderLoadsNothing) {
    makeSkin(dir, "Zephyr", "s", true);
    // Starts like a bitmap but ends inside the header. The normal picture is read before it and so
    // remains; the pressed one is absent, just as if the file were not there.
    dir.write("Zephyr/skin/s/_down.bmp", "BM\x10\x00");
    const auto box = load(LayoutWindow::CommandBox);
    EXPECT_TRUE(box.mini.normal);
    EXPECT_FALSE(box.mini.pressed);
    EXPECT_FALSE(box.complete);

    // The last name would lead back to the complete skin s if it were followed as a path, so it
    // has to be refused for its form and not because nothing is there.
    for (const char* name : {"absent", "", "..", "../skin/s"}) {
        const auto look = load(LayoutWindow::CommandBox, name);
        EXPECT_FALSE(look.complete) << name;
        EXPECT_FALSE(look.mini.normal) << name;
    }
}

TEST_F(SkinLoading, OverlaysBlendAtTheirPlacesOnceWhateverTheLoadsBefore) {
    makeSkin(dir, "Zephyr", "s", true);
    makeSkin(dir, "Zephyr", "c", false);
    overlay("title.png", 0xFFFF0000);
    overlay("LrcShow.png", 0xFF00FF00);
    // x and y are where the overlay's top left pixel lands on that skin's background.
    struct Case {
        LayoutWindow window;
        const char* skin;
        int x;
        int y;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {LayoutWindow::CommandBox, "s", 5, 4, 0xFFFF0000},
        {LayoutWindow::CommandBox, "c", 1, 0, 0xFFFF0000},
        {LayoutWindow::Lyrics, "s", 1, 2, 0xFF00FF00},
        {LayoutWindow::Lyrics, "c", 1, 2, 0xFF00FF00},
    };
    for (const auto& c : cases) {
        const auto look = load(c.window, c.skin);
        ASSERT_TRUE(look.background) << c.skin;
        EXPECT_EQ(look.background->at(c.x, c.y), c.colour) << c.skin;
        // The overlay is 4 x 3, so its last pixel lies 3 right and 2 down. At (5, 4) that is (8,
        // 6), and (9, 7) is the first one diagonally outside.
        EXPECT_EQ(look.background->at(c.x + 3, c.y + 2), c.colour) << c.skin;
        EXPECT_NE(look.background->at(c.x + 4, c.y + 3), c.colour) << c.skin << ": the overlay keeps its own size";
        if (c.x > 0) {
            EXPECT_NE(look.background->at(c.x - 1, c.y), c.colour) << c.skin;
        }
        // A second load is the same picture, not the overlay drawn twice.
        EXPECT_EQ(load(c.window, c.skin).background->pixels, look.background->pixels) << c.skin;
    }
    EXPECT_EQ(colourOf(load(LayoutWindow::Player).background), kOpaque | 0x204080) << "the player has no overlay";

    overlay("title.png", 0x80FFFFFF);  // half white over the blue
    const auto half = load(LayoutWindow::CommandBox);
    const std::uint32_t p = half.background->at(5, 4);
    // An alpha of 0x80 is just over half. Red goes from 32 towards 255 and lands near 143, blue
    // from 128 to near 191; the tolerance of 2 takes up the rounding.
    EXPECT_NEAR(int((p >> 16) & 0xFF), (0x20 + 0xFF) / 2, 2);
    EXPECT_NEAR(int(p & 0xFF), (0x80 + 0xFF) / 2, 2);

    // Begins with the PNG signature's first bytes, so the file is found but cannot be decoded.
    // Unlike a broken button picture, it does not stop the loading.
    dir.write("Zephyr/skin/other/title.png", "\x89PNG broken");
    const auto broken = load(LayoutWindow::CommandBox);
    EXPECT_TRUE(broken.complete) << "an overlay that does not decode is left out";
    EXPECT_EQ(colourOf(broken.background), kOpaque | 0x204080);
}

TEST_F(SkinLoading, NamesAreMatchedIgnoringLetterCase) {
    makeSkin(dir, "Zephyr", "s", true);
    // Has to come before the next rename, as its path still goes through "skin". With the load
    // below asking for "S", the picture, the skins' folder and the skin's own folder each differ
    // in case from the name looked for.
    std::filesystem::rename(program() / "skin" / "s" / "bkg.bmp", program() / "skin" / "s" / "BKG.BMP");
    std::filesystem::rename(program() / "skin", program() / "Skin");
    const auto look = load(LayoutWindow::Lyrics, "S");
    EXPECT_EQ(look.layout, LayoutKind::Framed);
    EXPECT_TRUE(look.complete);
}

TEST_F(SkinLoading, TextColourComesFromTheSkinsDescription) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> colour;
    };
    // A colour is exactly six hexadecimal digits, with or without a leading #. Five or seven
    // digits, or a letter past F, give no colour at all, not a partial one.
    const Case cases[] = {{"#1E2A38", 0x1E2A38},    {"ffffff", 0xFFFFFF},      {"", std::nullopt},
                          {"#12345", std::nullopt}, {"#GG0000", std::nullopt}, {"#1234567", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(skin::parseTextColor(c.text), c.colour) << c.text;
    makeSkin(dir, "Zephyr", "s", true);
    dir.write("Zephyr/skin/s/skin.ini", "[Option]\r\nTextColor=#102030\r\n");
    EXPECT_EQ(load(LayoutWindow::CommandBox).textColor, 0x102030u);
}

TEST_F(SkinLoading, TheTextColourGoesWithTheBackgroundShown) {
    // A window whose loading stopped before its background keeps the old one,
    // and with it the colour its texts read on (none: keep it).
    struct Case {
        const char* name;
        LayoutWindow window;
        const char* missing;
        const char* textColor;
        std::optional<std::uint32_t> want;
    };
    // The results differ on purpose: no value when the background was never reached, the skin's
    // colour when it was, and white when the background loaded but the description holds no usable
    // colour.
    const Case cases[] = {
        {"box without _.bmp, before its background", LayoutWindow::CommandBox, "_.bmp", "#1E2A38", std::nullopt},
        {"lyrics without any background", LayoutWindow::Lyrics, "bkg.bmp", "#1E2A38", std::nullopt},
        {"lyrics without _.bmp, after its background", LayoutWindow::Lyrics, "_.bmp", "#1E2A38", 0x1E2A38},
        {"player without =.bmp, after its background", LayoutWindow::Player, "=.bmp", "#1E2A38", 0x1E2A38},
        {"box, all there", LayoutWindow::CommandBox, "", "#1E2A38", 0x1E2A38},
        {"box, all there, no colour given", LayoutWindow::CommandBox, "", "", 0xFFFFFF},
        {"box, all there, a colour that is none", LayoutWindow::CommandBox, "", "light", 0xFFFFFF},
    };
    for (const auto& c : cases) {
        test::ScratchDir fresh;
        makeSkin(fresh, "Zephyr", "s", true, {c.missing});
        // Written after makeSkin so that this description is the one in place when the skin is
        // loaded.
        fresh.write("Zephyr/skin/s/skin.ini", std::string("[Option]\r\nAppExe=s\r\nTextColor=") + c.textColor + "\r\n");
        const auto look = skin::loadSkin(c.window, skin::FolderSkinFiles(fresh.path() / "Zephyr", "s"));
        EXPECT_EQ(look.textColor, c.want) << c.name;
    }
}

TEST_F(SkinLoading, TheChooserListsFoldersWithADescriptionInNameOrder) {
    // Created out of order, so the sorted result below cannot come from the order of creation.
    for (const char* name : {"b", "a", "10", "02"}) makeSkin(dir, "Zephyr", name, true);
    // None of the next four may be listed: a folder without skin.ini, a description that is a file
    // directly in skin, a folder whose name starts with a dot, and the overlays' folder, which has
    // no description.
    dir.write("Zephyr/skin/nodesc/bkg.bmp", test::solidBmp(340, 100, 0));
    dir.write("Zephyr/skin/plain.ini", "[Option]\r\nAppTitle=x\r\n");
    dir.write("Zephyr/skin/.hidden/skin.ini", "[Option]\r\nAppTitle=x\r\n");
    dir.write("Zephyr/skin/other/title.png", test::solidPng(2, 2, 0xFF000000));
    std::filesystem::remove(program() / "skin" / "a" / "Move.bmp");
    const auto skins = skin::listSkins(program());
    std::vector<std::string> folders;
    for (const auto& s : skins) folders.push_back(s.folder);
    // Names sort as text, digits before letters, which puts a at index 2 for the checks that
    // follow.
    EXPECT_EQ(folders, (std::vector<std::string>{"02", "10", "a", "b"}));
    EXPECT_EQ(skins[2].title, "a");
    EXPECT_EQ(skins[2].tip, "tip of a");
    EXPECT_EQ(skins[2].appExe, "a");
    EXPECT_EQ(skins[2].appUrl, "https://example.org/");
    EXPECT_TRUE(skins[2].normal);
    EXPECT_FALSE(skins[2].hover) << "a missing tile picture stays missing for the chooser to stand in for";
}

TEST_F(SkinLoading, TilesStandSixToARowThirteenHundredTwipsApart) {
    // 6615 twips are 441 pixels at 15 to the pixel, the width of the chooser window. Columns are
    // 1080 apart, so a seventh would start at 150 + 6 * 1080 = 6630, past that width.
    const auto places = skin::tilePlaces(13, 6615);
    ASSERT_EQ(places.size(), 13u);
    // The first pair places the picture and the second its name, 60 to the right and 840 down: 150
    // + 60 = 210 and 150 + 840 = 990.
    EXPECT_EQ(places[0], (skin::TilePlace{150, 150, 210, 990}));
    EXPECT_EQ(places[5], (skin::TilePlace{5550, 150, 5610, 990})) << "the sixth starts 5400 right of the first";
    EXPECT_EQ(places[6], (skin::TilePlace{150, 1450, 210, 2290})) << "the seventh starts the second row";
    EXPECT_EQ(places[7], (skin::TilePlace{1230, 1450, 1290, 2290}));
    // Index 12 is the first tile of the third row: 150 + 2 * 1300 = 2750, with its name at 2750 +
    // 840 = 3590.
    EXPECT_EQ(places[12], (skin::TilePlace{150, 2750, 210, 3590}));
}

}  // namespace

// Double-size twins beside a skin's pictures: found in any letter case, each
// used only when it is exactly twice its plain picture; a missing one is
// simply none, a broken one is named for the log and never fails the skin.
TEST_F(SkinLoading, DoubleSizeTwinsAreOptionalAndABrokenOneOnlyFallsBack) {
    makeSkin(dir, "Zephyr", "s", true);
    overlay("title.png", 0xFFFF0000);
    // Exactly twice the 4 x 3 of title.png. Without a fitting twin here the background's twin
    // would be dropped as well, as the end of this test shows.
    overlay("title@2x.png", 0xFF00FF00, 8, 6);
    dir.write("Zephyr/skin/s/BKG@2X.bmp", test::solidBmp(680, 200, 0x102030));
    dir.write("Zephyr/skin/s/_@2x.bmp", test::solidBmp(48, 40, 0x404040));
    // This file and the next fail in different ways: one cannot be decoded, the other decodes but
    // has the plain picture's size. Both must end up in the broken list.
    dir.write("Zephyr/skin/s/_down@2x.bmp", "BM broken");
    dir.write("Zephyr/skin/s/_move@2x.bmp", test::solidBmp(24, 20, 0x454545));  // plain size: not a twin
    const auto box = loadWithDoubles(LayoutWindow::CommandBox);
    EXPECT_FALSE(load(LayoutWindow::CommandBox).doubles.background) << "looked for only when asked";
    EXPECT_TRUE(box.complete) << "twins never stop a skin";
    ASSERT_TRUE(box.doubles.background);
    EXPECT_EQ(box.doubles.background->width, 680);
    // Its overlay's twin is blended at twice the place (5, 4), at its own size.
    EXPECT_EQ(box.doubles.background->at(10, 8), 0xFF00FF00u);
    // The overlay's twin is 8 x 6 from (10, 8), so (17, 13) is its last pixel and (18, 14) already
    // shows the background's twin.
    EXPECT_EQ(box.doubles.background->at(17, 13), 0xFF00FF00u);
    EXPECT_EQ(box.doubles.background->at(18, 14), kOpaque | 0x102030);
    EXPECT_EQ(colourOf(box.doubles.mini.normal), kOpaque | 0x404040);
    EXPECT_FALSE(box.doubles.mini.pressed);
    EXPECT_FALSE(box.doubles.mini.hover);
    EXPECT_FALSE(box.doubles.close.normal) << "no twin";
    // Named in the order they are read, pressed before hover. Twins that simply do not exist, such
    // as the close button's, are not in the list.
    EXPECT_EQ(box.doubles.broken, (std::vector<std::string>{"_down@2x.bmp", "_move@2x.bmp"}));
    EXPECT_EQ(colourOf(box.mini.pressed), kOpaque | 0x515151) << "the plain picture stays";

    // An overlay without a twin leaves the background's twin out: the two would differ.
    dir.write("Zephyr/skin/other/title@2x.png", test::solidPng(9, 6, 0xFF00FF00));
    // 9 x 6 is not twice 4 x 3, so the overlay's twin is refused, and the background's twin goes
    // with it although that file is unchanged.
    const auto mismatched = loadWithDoubles(LayoutWindow::CommandBox);
    EXPECT_FALSE(mismatched.doubles.background);
    // The last entry, because the box reads its buttons before its background and their two broken
    // twins are still listed ahead of it.
    EXPECT_EQ(mismatched.doubles.broken.back(), "title@2x.png");
    std::filesystem::remove(dir.path() / "Zephyr/skin/other/title@2x.png");
    // With the overlay's twin gone altogether the result is the same, since title.png itself is
    // still there to be blended.
    EXPECT_FALSE(loadWithDoubles(LayoutWindow::CommandBox).doubles.background);
    // The player has no overlay: its background twin needs nothing more.
    EXPECT_TRUE(loadWithDoubles(LayoutWindow::Player).doubles.background);

    // The chooser's tiles have twins too.
    dir.write("Zephyr/skin/s/nor@2x.BMP", test::solidBmp(120, 154, 0xA0A0A0));
    // 120 x 154 is twice the 60 x 77 tile. Only s is listed, as the overlays' folder has no
    // description, and its hover picture has no twin.
    const auto entries = skin::listSkins(program());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(colourOf(entries[0].normal2x), kOpaque | 0xA0A0A0);
    EXPECT_FALSE(entries[0].hover2x);
}

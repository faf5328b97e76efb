// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ControlLayout.h"

#include "settings/AtomicFile.h"
#include "skin/image/PngDecoder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>

using namespace zephyr::skin;

TEST(ControlLayout, EveryControlLiesInsideItsWindow) {
    const auto& layout = layoutFor(LayoutKind::Framed);
    for (const auto& c : layout.controls()) {
        const auto& window = layout.window(c.window);
        SCOPED_TRACE(std::string(window.objectName) + "." + std::string(c.objectName));
        EXPECT_GE(c.left, 0);
        EXPECT_GE(c.top, 0);
        EXPECT_LT(c.left, window.width);
        EXPECT_LT(c.top, window.height);
        if (c.width) {
            EXPECT_GT(*c.width, 0);
            EXPECT_LE(c.left + *c.width, window.width);
        }
        if (c.height) {
            EXPECT_GT(*c.height, 0);
            EXPECT_LE(c.top + *c.height, window.height);
        }
    }
}

TEST(ControlLayout, NamesAreUniqueInEachWindowAndEachControlIsListedOnce) {
    const auto& layout = layoutFor(LayoutKind::Framed);
    std::set<std::pair<LayoutWindow, std::string>> names;
    std::set<Control> controls;
    for (const auto& c : layout.controls()) {
        EXPECT_TRUE(names.emplace(c.window, std::string(c.objectName)).second) << c.objectName;
        EXPECT_TRUE(controls.insert(c.control).second) << c.objectName;
        EXPECT_EQ(&layout.place(c.control), &c) << c.objectName;
        EXPECT_FALSE(c.objectName.empty());
    }
    EXPECT_EQ(controls.size(), static_cast<std::size_t>(Control::LyricsClose) + 1);
    std::set<std::string> windowNames;
    for (const auto& w : layout.windows()) EXPECT_TRUE(windowNames.insert(std::string(w.objectName)).second);
    EXPECT_EQ(layout.window(LayoutWindow::CommandBox).objectName, "Form1");
    EXPECT_EQ(layout.window(LayoutWindow::Player).objectName, "Form2");
    EXPECT_EQ(layout.window(LayoutWindow::Lyrics).objectName, "LrcShow");
}

namespace {
struct PixelRect {
    int left, top, right, bottom;  // right and bottom exclusive
};
PixelRect pixels(const ControlPlace& c) {
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return {px(c.left), px(c.top), px(c.left) + px(*c.width), px(c.top) + px(*c.height)};
}
}  // namespace

// In both arrangements the player's menu icon stands clear of its title line
// and inside the window's rim and title band, so nothing covers or cuts it.
TEST(ControlLayout, ThePlayerIconStandsClearOfTheTitle) {
    for (auto kind : {LayoutKind::Framed, LayoutKind::Compact}) {
        SCOPED_TRACE(kind == LayoutKind::Framed ? "framed" : "compact");
        const auto& layout = layoutFor(kind);
        const PixelRect icon = pixels(layout.place(Control::PlayerIcon));
        const PixelRect title = pixels(layout.place(Control::PlayerTitle));
        EXPECT_LE(icon.right, title.left);
        EXPECT_GE(icon.left, 1) << "inside the window's rim";
        EXPECT_GE(icon.top, 1) << "inside the window's rim";
        // The compact title band is the 20-pixel row of its corner buttons,
        // with a line at its foot.
        if (kind == LayoutKind::Compact) {
            EXPECT_LE(icon.bottom, 20);
        }
    }
}

// The caption's rule stands on the baseline of the word in the title overlay
// Zephyr ships: its capital Z ends on the row above kTitleBaseline.
TEST(ControlLayout, TheTitleBaselineIsTheShippedWords) {
    const auto bytes =
        zephyr::settings::readWholeFile(std::filesystem::path(ZEPHYR_PROGRAM_DIR) / "skin/other/title.png", 1 << 20);
    ASSERT_TRUE(bytes);
    const auto title = zephyr::skin::decodePng(*bytes);
    ASSERT_TRUE(title);
    // The Z: the first columns right of the mark (which ends at x = 21), its
    // white ink told from the dark halo around it.
    int lowest = -1;
    for (int y = 0; y < title->height; ++y)
        for (int x = 23; x < 30; ++x)
            if (const auto p = title->at(x, y); (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200) lowest = y;
    EXPECT_EQ(lowest + 1, kTitleBaseline);
}

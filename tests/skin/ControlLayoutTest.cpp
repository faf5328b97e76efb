#include "skin/ControlLayout.h"

#include <gtest/gtest.h>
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

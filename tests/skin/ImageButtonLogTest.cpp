// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/ImageButton.h"

#include "skin/ui/DefaultPictures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;

// Gives an ImageButton a full set of pictures, then a set with a null one, and compares what
// LogCapture collected under the skin category after each call.
TEST(ImageButton, APictureThatDidNotLoadIsLoggedUnderTheSkinCategory) {
    const zephyr::test::LogCapture log;
    ImageButton button;
    button.setObjectName("close1");
    const auto pictures = defaultButtonPictures(FrameButton::Close);
    button.setPictures(pictures[0], pictures[1], pictures[2]);
    EXPECT_TRUE(log.in("zephyr.skin").empty()) << "pictures that are there are not logged";

    button.setPictures(pictures[0], QPixmap(), pictures[2]);
    const auto lines = log.in("zephyr.skin");
    // Stops the test here on any other count, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_NE(lines[0].text.find("close1"), std::string::npos) << lines[0].text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Presses on the tray icon reach the program object.
#include "app/AppFixture.h"

#include "skin/ui/ImageButton.h"

#include <QTest>

using namespace zephyr;

namespace {

// Closes the box with its own button, then calls the left-press callback the program hung on the
// recording tray, and checks that box, typed text and keyboard focus all come back. SetUp has the
// program running before the test body begins.
class TrayIcon : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAfterFirstRun();
    }
};

TEST_F(TrayIcon, ALeftPressBringsBackAHiddenBoxWithTheFocusInItsLine) {
    auto& box = app->box();
    QTest::mouseClick(test::named<skin::ImageButton>(box, "close1"), Qt::LeftButton);
    ASSERT_FALSE(box.isVisible());
    test::named<QLineEdit>(box, "Text5")->setText("kept");

    ASSERT_TRUE(tray->onLeftPress);
    tray->onLeftPress();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.boxShown());
    // Focus can arrive through the event loop after the window shows, so this polls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.focusWidget() == test::named<QLineEdit>(box, "Text5"); }, 2000));
    EXPECT_EQ(test::named<QLineEdit>(box, "Text5")->text(), "kept") << "bringing the box back leaves its line alone";
}

}  // namespace

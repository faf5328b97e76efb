// Presses on the tray icon reach the program object.
#include "app/AppFixture.h"

#include "skin/ImageButton.h"

#include <QTest>

using namespace zephyr;

namespace {

class TrayIcon : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAfterFirstRun();
    }
};

TEST_F(TrayIcon, ALeftPressBringsBackAHiddenBoxWithTheFocusInItsLine) {
    auto& box = app->box();
    QTest::mouseClick(box.close1, Qt::LeftButton);
    ASSERT_FALSE(box.isVisible());
    box.Text5->setText("kept");

    ASSERT_TRUE(tray->onLeftPress);
    tray->onLeftPress();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.boxShownFlag, "1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.focusWidget() == box.Text5; }, 2000));
    EXPECT_EQ(box.Text5->text(), "kept") << "bringing the box back leaves its line alone";
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinnedFrame.h"

#include "settings/Options.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "support/LayoutPlaces.h"
#include "support/ScratchDir.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

using namespace zephyr::skin;
using zephyr::settings::readSetting;
using zephyr::settings::writeSetting;

namespace {

using zephyr::skin::Control;
// Drives a SkinnedFrame with synthetic mouse events and reads the results back from the window,
// the button faces, the clicked signal and the stored settings. The fixture shows one window per
// test, its buttons placed from the same designed layout that the expected positions come from.
// hover and drag send the events, and a step lambda records follow-ups in steps. Stored places are
// in twips, 15 to a pixel, so an edge at 100 pixels reads as 1500. Tests of the command box role
// build a second window and frame on the same options.
constexpr std::pair<FrameButton, Control> kPlayerButtons[] = {
    {FrameButton::Mini, Control::PlayerMini},
    {FrameButton::Max, Control::PlayerMax},
    {FrameButton::Close, Control::PlayerClose},
};

// A frameless 340 x 100 window with a frame, two labels as surfaces and the
// three buttons at the player window's places.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        window.setFixedSize(340, 100);
        window.move(100, 100);
        title = new QWidget(&window);
        title->setGeometry(27, 11, 217, 12);
        icon = new QWidget(&window);
        icon->setGeometry(7, 6, 20, 20);
        frame = new SkinnedFrame(&window, FrameRole::Player, options);
        for (const auto& [which, control] : kPlayerButtons)
            frame->addButton(which, zephyr::test::designedLayout().place(control));
        frame->addDragSurface(&window, DragSurface::PlayerBody);
        frame->addDragSurface(title, DragSurface::PlayerTitle);
        frame->addDragSurface(icon, DragSurface::PlayerIcon);
        frame->setStep(FrameStep::MusicMenu, [this] { steps.push_back("menu"); });
        window.show();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use the
        // native window handle of a window that never came up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ImageButton* button(FrameButton which) { return frame->button(which); }

    // The pointer moves over a widget with no button down, delivered at once on
    // every platform plugin.
    static void hover(QWidget* widget, QPoint at) {
        // Qt hands a move with no button down only to widgets that have mouse tracking on. The
        // event names one widget, so the window under it gets no move of its own unless the widget
        // lets the event through.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }

    // Press on a surface with the left button, move the pointer by delta, let go.
    void drag(QWidget* surface, QPoint at, QPoint delta) {
        // All positions are in the surface's own coordinates and may leave it: from (10, 5) by
        // (-20, 5) the pointer ends at (-10, 10). The events still go to the surface, not to
        // whatever lies under the pointer.
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QTest::mouseMove(surface, at + delta);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at + delta);
    }

    // Members are built from the top down and destroyed in reverse, so this one is in place before
    // the options and the window exist and outlasts both.
    zephyr::test::ScopedWindir windir;
    zephyr::settings::Options options;
    QWidget window;
    // The title and the icon are children of the window, which deletes them; these pointers own
    // nothing.
    QWidget* title = nullptr;
    QWidget* icon = nullptr;
    SkinnedFrame* frame = nullptr;
    std::vector<std::string> steps;
};

}  // namespace

TEST_F(FrameFixture, ButtonsSitAtTheirPlacesWithNamesAndTooltips) {
    struct Case {
        FrameButton which;
        const char* name;
        const char* tip;
        Control place;
    };
    const Case cases[] = {
        {FrameButton::Mini, "mini", "最小化", Control::PlayerMini},
        {FrameButton::Max, "Max", "全屏", Control::PlayerMax},
        {FrameButton::Close, "close1", "关闭", Control::PlayerClose},
    };
    for (const auto& c : cases) {
        auto* b = button(c.which);
        // Fatal, because the checks below dereference the button.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), c.name);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip));
        // At its place, the size of its picture.
        EXPECT_EQ(b->geometry(), QRect(zephyr::test::layoutPoint(c.place), QSize(24, 20))) << c.name;
        EXPECT_EQ(b->face(), Face::Normal);
    }
}

TEST_F(FrameFixture, PicturesFollowTheMouse) {
    // The pointer jumps from one button to the other without crossing the body, so Max keeps its
    // hover picture. Only a move over the window resets it, as checked further down.
    hover(button(FrameButton::Max), {5, 5});
    hover(button(FrameButton::Mini), {5, 5});
    EXPECT_EQ(button(FrameButton::Mini)->face(), Face::Hover);
    EXPECT_EQ(button(FrameButton::Max)->face(), Face::Hover);

    QSignalSpy clicks(frame, &SkinnedFrame::clicked);
    // Pressed on mini, released outside it: no click, the pressed picture stays.
    QTest::mousePress(button(FrameButton::Mini), Qt::LeftButton, {}, {5, 5});
    // The point (-40, 30) lies outside the 24 x 20 button, so this release must not count as a
    // click.
    QTest::mouseRelease(button(FrameButton::Mini), Qt::LeftButton, {}, {-40, 30});
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button(FrameButton::Mini)->face(), Face::Pressed);
    // Hovering again must not replace the pressed picture with the hover one.
    hover(button(FrameButton::Mini), {6, 6});
    EXPECT_EQ(button(FrameButton::Mini)->face(), Face::Pressed);

    // Crossing the window body puts every picture back.
    hover(&window, {150, 60});
    for (auto which : {FrameButton::Mini, FrameButton::Max, FrameButton::Close})
        EXPECT_EQ(button(which)->face(), Face::Normal);

    QTest::mouseClick(button(FrameButton::Close), Qt::LeftButton, {}, {5, 5});
    // Fatal, because the next line reads the first recorded signal. The count also covers the
    // press on mini above, which must not have added one.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<FrameButton>(), FrameButton::Close);
    // The click handler decides when the pressed picture goes.
    EXPECT_EQ(button(FrameButton::Close)->face(), Face::Pressed);
    frame->resetButton(FrameButton::Close);
    EXPECT_EQ(button(FrameButton::Close)->face(), Face::Normal);
}

TEST_F(FrameFixture, SkinPicturesReplaceThePlainOnes) {
    // The size differs from the plain 24 x 20 pictures, so the check below shows that the button
    // resizes to its new picture. One colour per state lets a single pixel tell which one is
    // drawn.
    QPixmap normal(30, 18), hovered(30, 18), pressed(30, 18);
    normal.fill(Qt::red);
    hovered.fill(Qt::green);
    pressed.fill(Qt::blue);
    frame->setPictures(FrameButton::Close, normal, hovered, pressed);
    EXPECT_EQ(button(FrameButton::Close)->size(), QSize(30, 18));
    hover(button(FrameButton::Close), {3, 3});
    // Grabbing renders the button, so this checks what is painted and not just the face it
    // reports.
    EXPECT_EQ(button(FrameButton::Close)->grab().toImage().pixelColor(3, 3), QColor(Qt::green));
}

TEST_F(FrameFixture, DraggingTheBodyMovesTheWindowAndStoresThePlace) {
    drag(&window, {150, 60}, {30, 20});
    EXPECT_EQ(window.pos(), QPoint(130, 120));
    // The window went from (100, 100) to (130, 120): the top is 120 * 15 = 1800 and the left 130 *
    // 15 = 1950.
    EXPECT_EQ(readSetting("Option", "player.top"), "1800");
    EXPECT_EQ(readSetting("Option", "player.left"), "1950");
    EXPECT_FALSE(frame->dragging());
}

// The move between press and release must leave the window at (100, 100), yet both edges are
// written as 100 * 15 = 1500.
TEST_F(FrameFixture, ARightPressStoresThePlaceWithoutMoving) {
    QTest::mousePress(&window, Qt::RightButton, {}, {150, 60});
    QTest::mouseMove(&window, {190, 90});
    QTest::mouseRelease(&window, Qt::RightButton, {}, {190, 90});
    EXPECT_EQ(window.pos(), QPoint(100, 100));
    EXPECT_EQ(readSetting("Option", "player.top"), "1500");
    EXPECT_EQ(readSetting("Option", "player.left"), "1500");
}

TEST_F(FrameFixture, FollowUpsWaitForTheRelease) {
    QTest::mousePress(icon, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(icon, {45, 15});
    // Checked between move and release: the drag is under way, but the menu step set in SetUp must
    // not have run yet.
    EXPECT_TRUE(frame->dragging());
    EXPECT_TRUE(steps.empty());
    QTest::mouseRelease(icon, Qt::LeftButton, {}, {45, 15});
    EXPECT_EQ(steps, std::vector<std::string>{"menu"});
}

// The three parts share one window and build on each other. The icon drag comes first, while no
// place has been stored, and the title drag starts from where the icon drag left the window.
TEST_F(FrameFixture, TheIconMovesWithoutStoringAndTheTitleStores) {
    drag(icon, {5, 5}, {40, 10});
    EXPECT_EQ(window.pos(), QPoint(140, 110));
    EXPECT_EQ(readSetting("Option", "player.top"), "");
    EXPECT_EQ(readSetting("Option", "player.left"), "");
    EXPECT_EQ(steps, std::vector<std::string>{"menu"});

    // Right press on the icon: the menu, no drag.
    QTest::mousePress(icon, Qt::RightButton, {}, {5, 5});
    QTest::mouseRelease(icon, Qt::RightButton, {}, {5, 5});
    // The right button adds a second menu entry to the one from the drag; the middle button below
    // adds none.
    EXPECT_EQ(steps.size(), 2u);
    QTest::mousePress(icon, Qt::MiddleButton, {}, {5, 5});
    EXPECT_EQ(steps.size(), 2u);

    drag(title, {10, 5}, {-20, 5});
    EXPECT_EQ(window.pos(), QPoint(120, 115));
    // From (140, 110) by (-20, 5) the window lands on (120, 115), which gives 115 * 15 = 1725 and
    // 120 * 15 = 1800.
    EXPECT_EQ(readSetting("Option", "player.top"), "1725");
    EXPECT_EQ(readSetting("Option", "player.left"), "1800");
}

TEST_F(FrameFixture, StepsRunInTheirOrder) {
    QWidget box;
    box.setFixedSize(340, 100);
    box.move(50, 300);
    auto* boxIcon = new QWidget(&box);
    boxIcon->setGeometry(0, 0, 73, 25);
    SkinnedFrame boxFrame(&box, FrameRole::CommandBox, options);
    boxFrame.addDragSurface(boxIcon, DragSurface::BoxIcon);
    std::vector<std::string> order;
    boxFrame.setStep(FrameStep::FocusCommandLine, [&] { order.push_back("focus"); });
    boxFrame.setStep(FrameStep::BoxMenu, [&] {
        // Reading the settings inside the step captures them at the moment it runs, which is what
        // proves that the place was written earlier. This role uses the wl keys instead of the
        // player ones.
        order.push_back("menu:" + readSetting("Option", "wl.top") + "," + readSetting("Option", "wl.left"));
    });
    boxFrame.setStep(FrameStep::RedrawOkButton, [&] { order.push_back("redraw"); });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    QTest::mousePress(boxIcon, Qt::LeftButton, {}, {5, 5});
    // The focus step runs on the press already; the other two must wait for the release. The drag
    // by (10, 20) then takes the box from (50, 300) to (60, 320), stored as 4800 and 900.
    EXPECT_EQ(order, std::vector<std::string>{"focus"});
    QTest::mouseMove(boxIcon, {15, 25});
    QTest::mouseRelease(boxIcon, Qt::LeftButton, {}, {15, 25});
    // The place is stored before the menu opens.
    EXPECT_EQ(order, (std::vector<std::string>{"focus", "menu:4800,900", "redraw"}));
}

TEST_F(FrameFixture, OpacityFollowsTheOpacityValue) {
    std::string value;
    // A string with nothing in it falls back to 180. The window opacity is the value over 255,
    // here about 0.71.
    EXPECT_EQ(frame->applyOpacity(value), 180);
    EXPECT_NEAR(window.windowOpacity(), 180 / 255.0, 0.01);
    EXPECT_EQ(readSetting("Option", "TM"), "");  // only the command box writes it

    EXPECT_EQ(frame->applyOpacity(std::string("255")), 255);
    EXPECT_NEAR(window.windowOpacity(), 1.0, 0.01);

    QWidget box;
    SkinnedFrame boxFrame(&box, FrameRole::CommandBox, options);
    std::string boxValue;
    boxFrame.applyOpacity(boxValue);
    // In the command box role the fallback is also written back, both into the caller's string and
    // into the setting.
    EXPECT_EQ(boxValue, "180");
    EXPECT_EQ(readSetting("Option", "TM"), "180");
    EXPECT_NEAR(box.windowOpacity(), 180 / 255.0, 0.01);
}

TEST_F(FrameFixture, StayOnTopFollowsTheSettingWithoutHidingOrMoving) {
    const auto onTop = [&] { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    frame->applyStayOnTop();
    EXPECT_FALSE(onTop());
    // The comparison is case-sensitive: "true" leaves the window as it was, and only "True" below
    // raises it.
    writeSetting("Option", "bTopMost", "true");
    frame->applyStayOnTop();
    EXPECT_FALSE(onTop());
    writeSetting("Option", "bTopMost", "True");
    frame->applyStayOnTop();
    EXPECT_TRUE(onTop());
    // Changing flags through QWidget normally hides the window, so the test checks that the native
    // window has the flag too and that the window is still visible and in place.
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(100, 100));
    writeSetting("Option", "bTopMost", "False");
    frame->applyStayOnTop();
    EXPECT_FALSE(onTop());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FrameFixture, StoredPlacesAreRestoredAndKeptOnTheScreen) {
    // The top of 3000 becomes y = 200 and the left of 1500 becomes x = 100.
    writeSetting("Option", "player.top", "3000");
    writeSetting("Option", "player.left", "1500");
    frame->restorePlace();
    EXPECT_EQ(window.pos(), QPoint(100, 200));

    // Only the top stored and a number: the left edge stays where it is.
    writeSetting("Option", "player.top", "1200");
    // Each edge is restored by itself: the unreadable left keeps x at 100 while the top moves to
    // 1200 / 15 = 80.
    writeSetting("Option", "player.left", "somewhere");
    frame->restorePlace();
    EXPECT_EQ(window.pos(), QPoint(100, 80));

    // A place off every screen comes back onto the nearest one.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // This is y = -10000, far above the screen. Only y is pulled back, to the screen's top edge; x
    // stays 100.
    writeSetting("Option", "player.top", "-150000");
    writeSetting("Option", "player.left", "1500");
    frame->restorePlace();
    EXPECT_EQ(window.pos(), QPoint(100, screen.top()));
    writeSetting("Option", "player.top", "1500");
    writeSetting("Option", "player.left", "900000");
    frame->restorePlace();
    // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1. On a
    // screen 800 wide starting at 0, the 340 wide window ends up at 799 + 1 - 340 = 460.
    EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - 340, 100));
}

TEST_F(FrameFixture, MinimiseHidesAndShowingRestoresTheNormalState) {
    frame->hideMinimised();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    // The native window is not told: a window manager that maps it again
    // while it still reads minimised would iconify it, and the box hides.
    EXPECT_FALSE(window.windowHandle()->windowStates().testFlag(Qt::WindowMinimized));
    // Showing again must clear the minimised state on the widget as well as leave the native
    // window with no state at all.
    frame->showNormal();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMinimized));
    EXPECT_EQ(window.windowHandle()->windowStates(), Qt::WindowNoState);

    // A window minimised by other means hides itself when asked to.
    frame->setHideWhenMinimised(true);
    window.setWindowState(Qt::WindowMinimized);
    // The hiding may follow only once events are processed, so the test runs the event loop until
    // it happens or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

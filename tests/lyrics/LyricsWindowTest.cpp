// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsWindow.h"

#include "lyrics/ui/LyricsWindow.h"
#include "platform/MemoryTrim.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "skin/ui/SkinnedFrame.h"
#include "support/Drops.h"
#include "support/LayoutPlaces.h"
#include "support/Named.h"
#include "support/ScratchDir.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace zephyr::lyrics::ui;
using zephyr::lyrics::LyricsKeyAction;
using zephyr::settings::readSetting;
using zephyr::settings::writeSetting;
using zephyr::skin::Face;
using zephyr::skin::FrameButton;
using zephyr::test::named;

namespace {

// Tests make the window through create() or createShown() and reach it by the QPointer, which
// turns null by itself when the window is deleted. host stands before holder because both of the
// holder's functions use it.
class LyricsWindowTest : public ::testing::Test {
protected:
    LyricsWindow& create() {
        window = &holder.window();
        return *window;
    }
    // Clicks and key presses need a window on the screen, so this waits until it is exposed.
    // EXPECT_TRUE and not ASSERT_TRUE, as the latter returns without a value and fits only void
    // functions.
    LyricsWindow& createShown() {
        holder.window().showWindow();
        window = holder.existing();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    // Destroying the window emits openChanged, which writes to host, so it happens while the
    // fixture is still whole.
    void TearDown() override { holder.destroy(); }
    // The point {5, 5} lies inside the 24 x 20 buttons. Only Mini and Close can be clicked:
    // button(Max) gives null.
    void click(FrameButton which) { QTest::mouseClick(window->frame().button(which), Qt::LeftButton, {}, {5, 5}); }
    QLabel* label(const char* name) const { return named<QLabel>(*window, name); }
    // The close button only schedules the deletion. processEvents() would leave deferred deletes
    // waiting, so they are asked for by their type here.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    zephyr::test::ScopedWindir windir;
    zephyr::settings::Options options;

    // What the window lends from the box, and what it tells the rest of the
    // program, in order ("trim", "flag 1", "flag 0", key actions, drops).
    struct Around final : zephyr::platform::MemoryTrim {
        std::string opacity;
        int lyricLineHeight = 0;
        bool open = false;
        std::vector<std::string> calls;
        // Key actions go here and not into calls, so a press leaves the order of trims and flags
        // untouched.
        std::vector<LyricsKeyAction> actions;
        void trim() override { calls.push_back("trim"); }
    } host;
    // The second function reads host each time a look is asked for, so opacity and lyricLineHeight
    // have to be set before the window is made.
    LyricsWindowHolder holder{[this](const zephyr::skin::BoxLook& box) { return new LyricsWindow(options, host, box); },
                              [this] {
                                  return zephyr::skin::BoxLook{host.opacity, host.lyricLineHeight, {}};
                              }};
    QPointer<LyricsWindow> window;

    void SetUp() override {
        QObject::connect(&holder, &LyricsWindowHolder::openChanged, &holder, [this](bool open) {
            host.open = open;
            host.calls.push_back(open ? "flag 1" : "flag 0");
        });
        // A connection to a window dies with it, so keyAction is connected anew each time the
        // holder makes one. existing() already gives the new window when this signal arrives.
        QObject::connect(&holder, &LyricsWindowHolder::made, &holder, [this] {
            LyricsWindow& w = *holder.existing();
            QObject::connect(&w, &LyricsWindow::keyAction, &holder,
                             [this](LyricsKeyAction action) { host.actions.push_back(action); });
        });
    }
};

const char* const kAllLabels[] = {"Label1", "Label2", "Label3", "Label4"};

}  // namespace

TEST_F(LyricsWindowTest, EveryElementAtItsPlace) {
    auto& w = create();
    EXPECT_EQ(w.objectName(), "LrcShow");
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_TRUE(w.acceptDrops());
    EXPECT_FALSE(w.isVisible());
    zephyr::test::expectLayoutPlaces(w, zephyr::skin::LayoutWindow::Lyrics);
    const auto& plan = zephyr::test::designedLayout().window(zephyr::skin::LayoutWindow::Lyrics);
    EXPECT_EQ(w.pos(), QPoint(zephyr::twipsToPixels(*plan.left), zephyr::twipsToPixels(*plan.top)));

    for (const char* name : kAllLabels) {
        SCOPED_TRACE(name);
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(label(name)->font().pointSize(), 9);
        EXPECT_EQ(label(name)->font().bold(), std::string(name) == "Label2");
        EXPECT_EQ(label(name)->text(), "");
        // The alignment also holds vertical flags; the mask keeps the horizontal ones for the
        // comparison.
        EXPECT_EQ(label(name)->alignment() & Qt::AlignHorizontal_Mask,
                  std::string(name) == "Label4" ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    for (auto which : {FrameButton::Mini, FrameButton::Close})
        EXPECT_EQ(w.frame().button(which)->size(), QSize(24, 20));
    EXPECT_EQ(w.frame().button(FrameButton::Max), nullptr);
    EXPECT_EQ(w.titleTick().objectName(), "Timer1");
    EXPECT_EQ(w.titleTick().interval(), 500);
    EXPECT_TRUE(w.titleTick().isActive());
}

TEST_F(LyricsWindowTest, LoadWithoutStoredSettings) {
    auto& w = create();
    EXPECT_TRUE(host.open);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trim", "flag 1"}));
    // The setting runs to 255 and Qt's opacity to 1, so 180 becomes about 0.706. The tolerance of
    // 0.01 covers rounding, as one step is about 0.004.
    EXPECT_NEAR(w.windowOpacity(), 180 / 255.0, 0.01);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Only the command box stores its opacity.
    EXPECT_EQ(readSetting("Option", "TM"), "");
}

TEST_F(LyricsWindowTest, LoadFollowsTheSettingsAndTheBox) {
    writeSetting("Option", "bTopMost", "True");
    host.opacity = "200";
    host.lyricLineHeight = 16;
    auto& w = create();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trim", "flag 1"}));
    EXPECT_NEAR(w.windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const char* name : kAllLabels) EXPECT_EQ(label(name)->height(), 16) << name;
}

TEST_F(LyricsWindowTest, StoredPlaceIsTakenWhereItIsANumber) {
    const QPoint designed(441, 346);
    struct Case {
        const char* name;
        std::optional<std::string> top, left;
        QPoint expected;
    };
    // Top and left are judged one by one, and a value that is no number leaves the designed one.
    // 15 twips make a pixel, so "1500" is 100 down and "3000" is 200 across.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, designed},
        {"both stored", "1500", "3000", {200, 100}},
        {"top only", "1500", std::nullopt, {designed.x(), 100}},
        {"left only", std::nullopt, "3000", {200, designed.y()}},
        {"top no number", "high", "3000", {200, designed.y()}},
        {"both empty", "", "", designed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are written for each case, blank where the case has none; otherwise the place
        // of the case before would still be stored.
        writeSetting("Option", "LrcShow.top", c.top.value_or(""));
        writeSetting("Option", "LrcShow.left", c.left.value_or(""));
        EXPECT_EQ(create().pos(), c.expected);
        // The place is read when a window is made, so the next case needs a new one.
        holder.destroy();
    }
}

TEST_F(LyricsWindowTest, LinesAndTheNoLyricsState) {
    auto& w = create();
    w.showLines("before", "now", "after");
    EXPECT_EQ(label("Label1")->text(), "before");
    EXPECT_EQ(label("Label2")->text(), "now");
    EXPECT_EQ(label("Label3")->text(), "after");

    w.showNoLyrics();
    EXPECT_EQ(label("Label1")->text(), "");
    EXPECT_EQ(label("Label2")->text(), QString::fromUtf8("暂无歌词"));
    EXPECT_EQ(label("Label3")->text(), "");

    w.showLines("", QString::fromUtf8("第一行").toStdString(), "second");
    EXPECT_EQ(label("Label2")->text(), QString::fromUtf8("第一行"));
    EXPECT_EQ(label("Label3")->text(), "second");

    w.showTitle("Artist - Song");
    EXPECT_EQ(label("Label4")->text(), "Artist - Song");
}

TEST_F(LyricsWindowTest, KeyPressesAreJudgedByTheTable) {
    auto& w = createShown();
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<LyricsKeyAction> expected;
    };
    // The key and its modifiers are judged together: Ctrl+P plays or pauses, P alone does nothing.
    // std::nullopt stands for a press that must send no action.
    const Press presses[] = {
        {Qt::Key_Right, Qt::ControlModifier, LyricsKeyAction::Next},
        {Qt::Key_P, Qt::ControlModifier, LyricsKeyAction::PlayPause},
        {Qt::Key_Left, Qt::ControlModifier, LyricsKeyAction::Previous},
        {Qt::Key_Up, Qt::ControlModifier, LyricsKeyAction::VolumeUp},
        {Qt::Key_Down, Qt::ControlModifier, LyricsKeyAction::VolumeDown},
        {Qt::Key_I, Qt::ControlModifier, LyricsKeyAction::ShowPlayer},
        {Qt::Key_R, Qt::ControlModifier, LyricsKeyAction::ShowBox},
        {Qt::Key_X, Qt::ControlModifier, LyricsKeyAction::ShowBox},
        {Qt::Key_O, Qt::ControlModifier, LyricsKeyAction::OpenFiles},
        {Qt::Key_U, Qt::ControlModifier, LyricsKeyAction::OpenAddress},
        {Qt::Key_S, Qt::ControlModifier, LyricsKeyAction::SaveItemAs},
        {Qt::Key_F1, Qt::NoModifier, LyricsKeyAction::Help},
        {Qt::Key_P, Qt::NoModifier, std::nullopt},
        {Qt::Key_Right, Qt::NoModifier, std::nullopt},
        {Qt::Key_M, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Escape, Qt::NoModifier, std::nullopt},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key | press.modifiers).toString().toStdString());
        host.actions.clear();
        QTest::keyClick(&w, press.key, press.modifiers);
        if (press.expected) EXPECT_EQ(host.actions, std::vector<LyricsKeyAction>{*press.expected});
        else EXPECT_TRUE(host.actions.empty());
    }
}

TEST_F(LyricsWindowTest, FilesDroppedOnAnyLineOrTheWindowAreHandedOn) {
    auto& w = createShown();
    QSignalSpy dropped(&w, &LyricsWindow::mediaDropped);
    const QStringList files{"/music/a.mp3", QString::fromUtf8("/music/歌.flac")};
    // The labels cover part of the window, so a drop on one has to reach the window's signal too,
    // and once only.
    QWidget* targets[] = {label("Label1"), label("Label2"), label("Label3"), label("Label4"), &w};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        dropped.clear();
        EXPECT_TRUE(zephyr::test::dropFilesOver(target, files));
        ASSERT_EQ(dropped.count(), 1);
        EXPECT_EQ(dropped.at(0).at(0).toStringList(), files);
    }

    dropped.clear();
    // Drags that carry text or a link but no files have to be refused, and the signal has to stay
    // silent.
    const zephyr::test::FilelessDrops drops;
    for (QWidget* target : targets)
        for (const QMimeData* data : {&drops.text, &drops.link})
            EXPECT_FALSE(zephyr::test::sendDropOver(target, *data)) << target->objectName().toStdString();
    EXPECT_EQ(dropped.count(), 0);
}

TEST_F(LyricsWindowTest, CloseButtonDestroysAndTheNextUseMakesItAgain) {
    createShown();
    host.calls.clear();
    click(FrameButton::Close);
    // Only the trim has happened so far: the window lives until its deferred deletion runs, and
    // "flag 0" comes with that.
    EXPECT_EQ(host.calls, std::vector<std::string>{"trim"});
    flushDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(holder.existing(), nullptr);
    EXPECT_FALSE(host.open);
    EXPECT_EQ(host.calls.back(), "flag 0");

    auto& again = create();
    EXPECT_TRUE(host.open);
    // The next use made a window that nobody asked to see, so it stays hidden and its labels start
    // blank.
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(label("Label2")->text(), "");
}

TEST_F(LyricsWindowTest, MinimiseHidesAndShowingBringsItBack) {
    auto& w = createShown();
    host.calls.clear();
    click(FrameButton::Mini);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMinimized));
    // The button must not keep its pressed look, as the window disappears under the mouse.
    EXPECT_EQ(w.frame().face(FrameButton::Mini), Face::Normal);
    EXPECT_EQ(host.calls, std::vector<std::string>{"trim"});
    // Minimising keeps the window alive, so no "flag 0" is sent and the same object comes back
    // below.
    EXPECT_TRUE(host.open);

    holder.window().showWindow();
    EXPECT_EQ(holder.existing(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(LyricsWindowTest, DraggingByALyricLineStoresThePlace) {
    auto& w = createShown();
    w.move(100, 100);
    QLabel* line = label("Label2");
    QTest::mousePress(line, Qt::LeftButton, {}, {10, 5});
    // From {10, 5} to {40, 25} is 30 across and 20 down, which takes the window from (100, 100) to
    // (130, 120). In twips that is 120 x 15 = 1800 for the top and 130 x 15 = 1950 for the left.
    QTest::mouseMove(line, {40, 25});
    QTest::mouseRelease(line, Qt::LeftButton, {}, {40, 25});
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    EXPECT_EQ(readSetting("Option", "LrcShow.top"), "1800");
    EXPECT_EQ(readSetting("Option", "LrcShow.left"), "1950");

    holder.destroy();
    // A new window at the same place proves that the stored numbers are read back.
    EXPECT_EQ(create().pos(), QPoint(130, 120));
}

TEST_F(LyricsWindowTest, TitleIsAskedForOnTheTick) {
    auto& w = create();
    QSignalSpy wanted(&w, &LyricsWindow::titleWanted);
    // The tick runs every 500 ms; 5 seconds leave room for a slow machine.
    EXPECT_TRUE(wanted.wait(5000));
}

TEST_F(LyricsWindowTest, OpacityReachesAnExistingWindowOnly) {
    holder.applyOpacity("100");
    EXPECT_EQ(holder.existing(), nullptr);
    auto& w = create();
    // The call before had no window to change and made none, so the opacity is applied again.
    holder.applyOpacity("100");
    EXPECT_NEAR(w.windowOpacity(), 100 / 255.0, 0.01);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlayerWindow.h"

#include "platform/MemoryTrim.h"
#include "player/PlayerSession.h"
#include "support/RecordingMediaPlayer.h"
#include "player/ui/MusicMenu.h"
#include "player/ui/TransportBar.h"
#include "player/ui/VideoSurface.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "skin/ui/SkinnedFrame.h"
#include "support/Drops.h"
#include "support/Named.h"
#include "support/LayoutPlaces.h"
#include "support/ScratchDir.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace zephyr::player::ui;
using zephyr::settings::readSetting;
using zephyr::settings::writeSetting;
using zephyr::skin::Face;
using zephyr::skin::FrameButton;
using zephyr::test::RecordingMediaPlayer;

namespace {

// Drives the player window through simulated clicks, keys and drops, and checks the effects on a
// recording player, the settings file and a log of calls. The fixture's holder builds each window
// with its factory callback and reports through signals, which SetUp connects before a test
// creates anything. Window code then acts on the player through the session, and the player's
// state changes come back to the title, time line and video surface. Tests put settings and host
// values in place before create(), because the window takes them up while it is being made.
class PlayerWindowTest : public ::testing::Test {
protected:
    // Creates the window (running its creation steps) against the settings file as it stands.
    PlayerWindow& create() {
        window = &holder.window();
        return *window;
    }
    PlayerWindow& createShown() {
        // Waits for real exposure, since simulated mouse input and the video surface need a window
        // that is on screen.
        create().showPlayer();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    void TearDown() override {
        // The menu may still be open from a click on the icon, so it is hidden before the window
        // goes. The window is destroyed here, while the player, session and host it refers to are
        // all still alive.
        menu.hide();
        holder.destroy();
    }
    zephyr::skin::ImageButton* button(FrameButton which) { return window->frame().button(which); }
    void click(FrameButton which) { QTest::mouseClick(button(which), Qt::LeftButton, {}, {5, 5}); }
    // Lets a window that asked to be destroyed go.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The first member, so it is built before the options and destroyed after everything that may
    // still write a setting; the window stores the volume while it is being destroyed.
    zephyr::test::ScopedWindir windir;
    zephyr::settings::Options options;
    RecordingMediaPlayer player;
    zephyr::player::PlayerSession session{player, options};
    // Asks the player on each call, so the menu sees the address of the moment and not the one at
    // construction.
    MusicMenu menu{[this] { return player.url(); }};

    // What the window lends from the box, and what it tells the rest of the
    // program, in order ("trim", "flag 1", "no lyrics", "closed", ...).
    struct Around final : zephyr::platform::MemoryTrim {
        // The two values that the holder's second callback puts into the BoxLook. A test changes
        // them before create().
        std::string opacity;
        int lyricLineHeight = 0;
        bool open = false;
        std::vector<std::string> calls;
        // Logged in the same list as the signals, so that a test can check the order of trims and
        // notices against each other.
        void trim() override { calls.push_back("trim"); }
    } host;
    // The first callback makes a window whenever the holder needs one; the second builds the look
    // from the host's values when it is called, so changes made earlier in a test count.
    PlayerWindowHolder holder{
        [this](const zephyr::skin::BoxLook& box) { return new PlayerWindow(session, menu, options, host, box); },
        [this] {
            return zephyr::skin::BoxLook{host.opacity, host.lyricLineHeight, {}};
        }};
    // Turns null by itself when the window is deleted, which is how the tests tell a destroyed
    // window from a hidden one.
    QPointer<PlayerWindow> window;

    void SetUp() override {
        // Connected before any window exists, otherwise the notice of the first opening would be
        // missed.
        QObject::connect(&holder, &PlayerWindowHolder::openChanged, &holder, [this](bool open) {
            host.open = open;
            host.calls.push_back(open ? "flag 1" : "flag 0");
        });
        // Each window is a new object, so its own signals have to be connected again whenever the
        // holder has made one. The holder serves as context object, so the connections end with
        // it.
        QObject::connect(&holder, &PlayerWindowHolder::made, &holder, [this] {
            PlayerWindow& w = *holder.existing();
            QObject::connect(&w, &PlayerWindow::noLyrics, &holder, [this] { host.calls.push_back("no lyrics"); });
            QObject::connect(&w, &PlayerWindow::closedByUser, &holder, [this] { host.calls.push_back("closed"); });
        });
    }
};

}  // namespace

TEST_F(PlayerWindowTest, EveryElementAtItsPlace) {
    auto& w = create();
    EXPECT_EQ(w.objectName(), "Form2");
    EXPECT_EQ(w.size(), QSize(340, 100));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Without a skin the window wears the plain dark face its white lines read on.
    const QImage face = w.grab().toImage();
    // A point near the bottom edge of the 340 by 100 window. qGray runs from 0 to 255, so a value
    // below 100 means a dark face.
    EXPECT_LT(qGray(face.pixel(170, 95)), 100);
    EXPECT_TRUE(w.acceptDrops());
    EXPECT_FALSE(w.isVisible());

    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Image1")->toolTip(), QString::fromUtf8("单击这里开始"));
    EXPECT_FALSE(zephyr::test::named<QLabel>(w, "Image1")->pixmap().isNull());

    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Music Player");
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->font().pointSize(), 9);
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));

    auto* strip = w.findChild<TransportBar*>("w1");
    // The direct search by type and the helper must find the same object; the other tests rely on
    // the helper.
    ASSERT_EQ(strip, zephyr::test::named<TransportBar>(w, "w1"));

    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label5")->text(), "");
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label5")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label5")->palette().color(QPalette::WindowText), QColor(Qt::white));

    zephyr::test::expectLayoutPlaces(w, zephyr::skin::LayoutWindow::Player);
    // The frame buttons take the size of their pictures.
    for (auto which : {FrameButton::Mini, FrameButton::Max, FrameButton::Close})
        EXPECT_EQ(button(which)->size(), QSize(24, 20));
    EXPECT_EQ(button(FrameButton::Max)->toolTip(), QString::fromUtf8("全屏"));

    EXPECT_EQ(w.tick().objectName(), "Timer2");
    EXPECT_EQ(w.tick().interval(), 500);
    // The timer runs from creation on, although the window has not been shown yet.
    EXPECT_TRUE(w.tick().isActive());
}

TEST_F(PlayerWindowTest, CreationWithNoSettings) {
    auto& w = create();
    // 50 is what the player holds already. The next check adds that the window did not set it,
    // which the value alone could not show.
    EXPECT_EQ(player.volumeValue, 50);
    EXPECT_FALSE(player.called("setVolume 50"));
    EXPECT_TRUE(player.modes.empty());
    EXPECT_EQ(host.open, true);
    // The trim comes before the notice that the window is open.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trim", "flag 1"}));
    // 180 of 255 is about 0.706. The tolerance leaves room for rounding of the opacity.
    EXPECT_NEAR(w.windowOpacity(), 180 / 255.0, 0.01);
    EXPECT_EQ(readSetting("Option", "TM"), "");
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Nothing asks the engine for a video window while the window stays hidden.
    EXPECT_EQ(player.videoWindow, 0u);
}

// The volume and the play modes are the player session's: the window leaves
// them alone.
TEST_F(PlayerWindowTest, CreationStepsFollowTheSettingsFile) {
    // Places are stored in units of 15 to the pixel, so top 1500 becomes y 100 and left 3000
    // becomes x 200.
    writeSetting("Option", "player.top", "1500");
    writeSetting("Option", "player.left", "3000");
    writeSetting("Option", "PlayerVolume", "80");
    writeSetting("Option", "RPlay", "True");
    writeSetting("Option", "bTopMost", "True");
    host.opacity = "200";
    host.lyricLineHeight = 16;

    auto& w = create();
    EXPECT_EQ(w.pos(), QPoint(200, 100));
    // The file says 80 and RPlay is on, yet the player keeps 50 and gets no mode: creating the
    // window must not apply either setting.
    EXPECT_EQ(player.volumeValue, 50);
    EXPECT_TRUE(player.modes.empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trim", "flag 1"}));
    // The title line takes its height from the line height lent by the host.
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->height(), 16);
    EXPECT_NEAR(w.windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PlayerWindowTest, CloseButtonStoresAndDestroys) {
    createShown();
    // Changed straight in the player, without a signal, so the stored 70 can come from nowhere but
    // a reading at the end.
    player.volumeValue = 70;
    // Drops the trim and the flag logged at creation, leaving the calls of the click alone.
    host.calls.clear();
    click(FrameButton::Close);

    EXPECT_EQ(readSetting("Option", "MusicPath"), "Close");
    // No "flag 0" yet: the click asks for destruction, and the window object lives on until the
    // posted delete is handled.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"no lyrics", "closed", "trim"}));

    // The test runs no event loop that would carry out the deferred delete, so it is delivered by
    // hand.
    flushDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(readSetting("Option", "PlayerVolume"), "70");
    EXPECT_EQ(host.open, false);
    EXPECT_EQ(host.calls.back(), "flag 0");
    // Playback stops with the window and the engine lets go of its video window,
    // first: once stopped, the engine would close its output only later, after
    // the window it draws into is gone.
    EXPECT_TRUE(player.called("stop"));
    EXPECT_EQ(player.videoWindow, 0u);
    // If the release were missing, find would give end(), which is not before the stop either, so
    // the comparison below fails in that case too.
    const auto release = std::find(player.calls.begin(), player.calls.end(), "setVideoWindow 0");
    const auto stop = std::find(player.calls.begin(), player.calls.end(), "stop");
    EXPECT_LT(release, stop) << "the video window is let go after the stop";

    // Created again: a fresh title line, the volume the player kept.
    create();
    EXPECT_EQ(zephyr::test::named<QLabel>(*window, "Label1")->text(), "Music Player");
    // The player object outlives the window, so 70 is its own value and not one read back from the
    // file.
    EXPECT_EQ(player.volumeValue, 70);
    EXPECT_EQ(host.open, true);
}

TEST_F(PlayerWindowTest, DestructionByAnyCauseStoresTheVolume) {
    create();
    player.volumeValue = 35;
    // Deletes the window directly, without the close button, to show that the volume is stored by
    // destruction itself.
    delete window.data();
    EXPECT_EQ(readSetting("Option", "PlayerVolume"), "35");
    // Storing "Close" belongs to the close button; a window that goes for another reason leaves
    // this key alone.
    EXPECT_EQ(readSetting("Option", "MusicPath"), "");
    EXPECT_EQ(host.open, false);
}

TEST_F(PlayerWindowTest, TitleLineFollowsTheItemAndTimeLineEveryHalfSecond) {
    auto& w = create();
    // Sent while the position string is still empty, which stands for nothing open. The two
    // strings after it are set without a signal, so the window learns of them with the next state
    // change or tick.
    player.setMedia({.artist = "Artist", .title = "Song"});
    player.positionString = "01:02";
    player.durationString = "04:05";
    // Nothing was open when the item's tags came: the title line waits.
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Music Player");
    player.setPlayState(zephyr::player::PlayState::Playing);
    // The change to Playing makes the window look again, and now the artist and title that came
    // earlier are shown.
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Artist - Song");
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->toolTip(), "Artist - Song");

    // The time moves on with the tick alone.
    player.positionString = "01:03";
    // The tick comes every 500 ms, so three seconds leave room for several of them on a slow
    // machine.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return zephyr::test::named<QLabel>(w, "Label5")->text() == "01:03/04:05"; }, 3000));

    player.setMedia({.title = "Only a title"});
    // Without an artist the title stands alone, with no leading dash.
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Only a title");
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->toolTip(), "Only a title");

    // Nothing open: the time line empties, the title line stays.
    player.positionString.clear();
    player.setMedia({});
    // Calls the update directly instead of waiting for the next tick.
    w.updateLines();
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label5")->text(), "");
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Only a title");
}

TEST_F(PlayerWindowTest, AMissingSongIsNamedInTheTitleLine) {
    auto& w = create();
    // A position has to be there before the address is set, so that the later clearing plays the
    // part of an engine that falls back to nothing open.
    player.positionString = "00:00";
    player.setUrl("/nonexistent/song.mp3");
    // The engine fails it silently and goes back to rest with nothing open.
    player.positionString.clear();
    player.setPlayState(zephyr::player::PlayState::Ready);
    // The name is the file name without folder and ending: /nonexistent/song.mp3 gives "song".
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "song");
    // An address that names nothing leaves the line as it was.
    player.setUrl("http://");
    player.setPlayState(zephyr::player::PlayState::Ready);
    EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "song");
}

TEST_F(PlayerWindowTest, MinimiseOnlyHidesAndMusicPlaysOn) {
    auto& w = createShown();
    player.setPlayState(zephyr::player::PlayState::Playing);
    host.calls.clear();
    click(FrameButton::Mini);
    EXPECT_FALSE(w.isVisible());
    // Hidden and marked as minimised at once; showPlayer() below has to undo both, or the window
    // would come back minimised.
    EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMinimized));
    // The button must not stay pressed, as the window vanishes under the mouse and would return
    // with the wrong picture.
    EXPECT_EQ(w.frame().face(FrameButton::Mini), Face::Normal);
    EXPECT_EQ(host.calls, std::vector<std::string>{"trim"});
    EXPECT_FALSE(player.called("stop"));
    EXPECT_FALSE(window.isNull());

    w.showPlayer();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(PlayerWindowTest, FullScreenButtonWhileStoppedOnlyTrims) {
    auto& w = createShown();
    // This state is what makes the click have no effect on the video; the full screen test below
    // uses Paused with a video open.
    player.setPlayState(zephyr::player::PlayState::Stopped);
    host.calls.clear();
    click(FrameButton::Max);
    EXPECT_FALSE(w.isFullScreenVideo());
    EXPECT_FALSE(player.full);
    EXPECT_EQ(host.calls, std::vector<std::string>{"trim"});
    // On this path the button keeps its pressed picture, while a click that does enter full screen
    // puts it back to normal.
    EXPECT_EQ(w.frame().face(FrameButton::Max), Face::Pressed);
}

TEST_F(PlayerWindowTest, FullScreenFillsTheScreenAndEscapeOrDoubleClickLeaves) {
    auto& w = createShown();
    VideoSurface* video = w.videoSurface();
    // Fatal, because everything below dereferences the surface.
    ASSERT_NE(video, nullptr);
    // The engine draws into the window's own video surface.
    EXPECT_EQ(player.videoWindow, video->winId());

    // The preview appears with a position, a state other than stopped and an item that has video,
    // so all three are set before the update.
    player.positionString = "00:10";
    player.setPlayState(zephyr::player::PlayState::Paused);
    player.setMedia({.hasVideo = true});
    w.updateLines();
    EXPECT_TRUE(video->isVisible());  // the preview in the strip
    EXPECT_EQ(video->parent(), w.windowHandle());

    // Kept from before the first switch, to compare with the id after each return.
    const auto id = video->winId();
    const QRect screen = w.screen()->geometry();
    // Round 0 leaves with Escape and round 1 with a double click. The second round also shows that
    // full screen can be entered again after leaving it.
    for (int way = 0; way < 2; ++way) {
        click(FrameButton::Max);
        ASSERT_TRUE(w.isFullScreenVideo());
        EXPECT_TRUE(player.full);
        EXPECT_EQ(w.frame().face(FrameButton::Max), Face::Normal);
        // For full screen the surface is detached from the player window and becomes a top-level
        // window; leaving puts it back under its parent.
        EXPECT_EQ(video->parent(), nullptr);
        EXPECT_TRUE(video->windowStates().testFlag(Qt::WindowFullScreen));
        // The window system may apply the new size later, so the geometry is waited for and not
        // read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return video->geometry() == screen; }));

        if (way == 0) QTest::keyClick(video, Qt::Key_Escape);
        else QTest::mouseDClick(video, Qt::LeftButton, {}, {50, 50});
        EXPECT_FALSE(w.isFullScreenVideo());
        EXPECT_FALSE(player.full);
        EXPECT_EQ(video->parent(), w.windowHandle());
        EXPECT_TRUE(video->isVisible());
        EXPECT_NE(video->geometry(), screen);
        // The same native window all along: the engine never needs a new one.
        EXPECT_EQ(video->winId(), id);
        EXPECT_EQ(player.videoWindow, id);
    }
}

TEST_F(PlayerWindowTest, DraggingByTheTitleStoresThePlaceAndByTheIconDoesNot) {
    auto& w = createShown();
    // A known start, from which the expected places below are counted.
    w.move(100, 100);
    QLabel* title = zephyr::test::named<QLabel>(w, "Label1");
    QTest::mousePress(title, Qt::LeftButton, {}, {10, 5});
    QTest::mouseMove(title, {40, 25});
    QTest::mouseRelease(title, Qt::LeftButton, {}, {40, 25});
    // From (10,5) to (40,25) is 30 across and 20 down, so the window goes from (100,100) to
    // (130,120).
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    // y 120 times 15 gives 1800, and x 130 times 15 gives 1950 for the left edge.
    EXPECT_EQ(readSetting("Option", "player.top"), "1800");
    EXPECT_EQ(readSetting("Option", "player.left"), "1950");
    EXPECT_FALSE(menu.isVisible());

    QLabel* icon = zephyr::test::named<QLabel>(w, "Image1");
    QTest::mousePress(icon, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(icon, {25, 15});
    QTest::mouseRelease(icon, Qt::LeftButton, {}, {25, 15});
    // The icon drags the window as well, by 20 and 10, but the stored place stays that of the
    // title drag.
    EXPECT_EQ(w.pos(), QPoint(150, 130));
    EXPECT_EQ(readSetting("Option", "player.top"), "1800");
    EXPECT_EQ(readSetting("Option", "player.left"), "1950");
    EXPECT_TRUE(menu.isVisible());
    // Closed so that the check after the right press cannot pass on a menu left open by the left
    // one.
    menu.hide();

    // A right press on the icon opens the menu without dragging.
    QTest::mousePress(icon, Qt::RightButton, {}, {5, 5});
    QTest::mouseMove(icon, {45, 45});
    QTest::mouseRelease(icon, Qt::RightButton, {}, {45, 45});
    // Had the right button dragged, the window would have moved by 40 both ways to (190,170).
    EXPECT_EQ(w.pos(), QPoint(150, 130));
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(PlayerWindowTest, TransportBarDrivesThePlayer) {
    auto& w = createShown();
    TransportBar* bar = zephyr::test::named<TransportBar>(w, "w1");
    // Clears the calls made while creating and showing, since the whole list is compared below.
    player.calls.clear();

    // The same button is clicked in two states: from Ready it plays, from Playing it pauses.
    player.setPlayState(zephyr::player::PlayState::Ready);
    zephyr::test::named<QToolButton>(*bar, "playPause")->click();
    player.setPlayState(zephyr::player::PlayState::Playing);
    zephyr::test::named<QToolButton>(*bar, "playPause")->click();
    zephyr::test::named<QToolButton>(*bar, "stop")->click();
    zephyr::test::named<QToolButton>(*bar, "next")->click();
    zephyr::test::named<QToolButton>(*bar, "previous")->click();
    zephyr::test::named<QToolButton>(*bar, "mute")->click();
    zephyr::test::named<QSlider>(*bar, "volume")->setValue(30);
    // Comparing the full list also proves that no click caused a second call and that the state
    // changes themselves sent nothing to the player.
    EXPECT_EQ(player.calls,
              (std::vector<std::string>{"play", "pause", "stop", "next", "previous", "setMuted 1", "setVolume 30"}));

    // Set before setMedia, whose signal makes the bar read duration and position together.
    player.positionSeconds = 20;
    player.setMedia({.duration = 200});
    // The slider counts tenths of a second: 200 seconds give a maximum of 2000, and position 20
    // gives 200.
    EXPECT_EQ(zephyr::test::named<QSlider>(*bar, "seek")->maximum(), 2000);
    EXPECT_EQ(zephyr::test::named<QSlider>(*bar, "seek")->value(), 200);
    // One page step adds 10 units, from 200 to 210, which is 21.0 seconds.
    zephyr::test::named<QSlider>(*bar, "seek")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_TRUE(player.called("seek 21.0")) << player.calls.back();
}

TEST_F(PlayerWindowTest, DroppedFilesAreHandedOn) {
    auto& w = create();
    QSignalSpy dropped(&w, &PlayerWindow::mediaDropped);
    QMimeData data;
    // A web address between two local files: it is left out of the signal, and the files keep
    // their order. The Chinese name checks that paths pass through unharmed.
    data.setUrls(
        {QUrl::fromLocalFile("/music/a.mp3"), QUrl("http://example.org/b.mp3"), QUrl::fromLocalFile("/music/歌.flac")});
    EXPECT_TRUE(zephyr::test::sendDrop(&w, QPointF(50, 15), data));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), (QStringList{"/music/a.mp3", QString::fromUtf8("/music/歌.flac")}));

    QMimeData text;
    text.setText("no files");
    // Refused, and the count below stays at the one drop from before.
    EXPECT_FALSE(zephyr::test::sendDrop(&w, QPointF(50, 15), text));
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(PlayerWindowTest, DropsWithoutFilesAreRefusedOnEveryPart) {
    auto& w = createShown();
    QSignalSpy dropped(&w, &PlayerWindow::mediaDropped);
    // A copy, to show at the end that none of the refused drops reached the player.
    const auto callsBefore = player.calls;
    const zephyr::test::FilelessDrops drops;
    // A drop can land on a child label as well as on the window, so each target has to refuse it
    // by itself.
    QWidget* targets[] = {zephyr::test::named<QLabel>(w, "Label1"), zephyr::test::named<QLabel>(w, "Label5"), &w};
    for (QWidget* target : targets) {
        for (const QMimeData* data : {&drops.text, &drops.link}) {
            // Names the target and the formats in a failure message, as the same checks run six
            // times.
            SCOPED_TRACE(target->objectName().toStdString() + " / " + data->formats().join(' ').toStdString());
            EXPECT_FALSE(zephyr::test::sendDropOver(target, *data));
            EXPECT_EQ(zephyr::test::named<QLabel>(w, "Label1")->text(), "Music Player");
        }
    }
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(player.calls, callsBefore);
}

// The time line reads as part of the transport row: its middle is the
// buttons' middle.
TEST_F(PlayerWindowTest, TheTimeLineSitsOnTheTransportButtonsRow) {
    auto& w = create();
    const auto* time = zephyr::test::named<QLabel>(w, "Label5");
    const auto* play = w.findChild<QToolButton*>("playPause");
    ASSERT_NE(play, nullptr);
    // The button lies inside the transport bar, so its corner is mapped into window coordinates
    // before it is compared with the label.
    const QRect button(play->mapTo(&w, QPoint(0, 0)), play->size());
    EXPECT_EQ(time->geometry().center().y(), button.center().y());
    EXPECT_GT(time->geometry().left(), button.right()) << "beside the row, not over it";
}

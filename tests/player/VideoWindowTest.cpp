// SPDX-License-Identifier: GPL-3.0-or-later
// Video goes into the window the player gives, and nowhere when it gives none.
// Runs against an X server of its own (Xvfb); skipped when Xvfb is missing.
#include "EngineSupport.h"
#include "player/MediaPlayer.h"
#include "support/MediaFixtures.h"
#include "support/ScratchDir.h"

#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

// After gtest: the X11 headers define names gtest uses.
#include "support/PrivateXServer.h"
#undef None
#undef Bool
#undef Status

using namespace std::chrono_literals;
using namespace zephyr::player;
using zephyr::test::waitUntil;

namespace {

// Plays a generated clip through the real player module on a private X server and counts windows
// to see where the video goes. The suite setup makes the clip and the server once and points
// DISPLAY at that server before a player is loaded; each test then gets a fresh player. childrenOf
// is the measure: a child of the root means a separate video window, a child of the test's own
// window means embedded video. Player state changes and video windows come with a delay, so the
// tests wait for them instead of checking once.
class VideoWindow : public ::testing::Test {
protected:
    // display_ is set last, so an early return for a missing clip or server leaves it null, and
    // that null is what SetUp reads as "skip".
    static void SetUpTestSuite() {
        media_ = new zephyr::test::ScratchDir();
        if (!zephyr::test::makeVideo(media_->path() / "clip.mkv", 30)) return;
        server_ = new zephyr::test::PrivateXServer();
        if (!server_->display()) return;
        // A std::string cannot be built from a null pointer, so an unset DISPLAY is kept as "",
        // which the teardown turns back into an unset variable.
        previousDisplay_ = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", server_->name().toLatin1().constData(), 1);
        display_ = server_->display();
    }
    static void TearDownTestSuite() {
        // The connection comes from server_, so the pointer is dropped before its owner is
        // deleted.
        display_ = nullptr;
        delete server_;
        server_ = nullptr;
        if (previousDisplay_.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", previousDisplay_.c_str(), 1);
        delete media_;
        media_ = nullptr;
    }

    void SetUp() override {
        if (!display_) GTEST_SKIP() << "no Xvfb or no ffmpeg: video output not tested";
        player_ = loadMediaPlayerModule(ZEPHYR_MPV_MODULE);
        ASSERT_TRUE(player_);
    }
    void TearDown() override {
        // Also runs after a skip, hence the two checks below. The player goes first, while the
        // window it may be drawing in still exists; the sync then lets the server finish the
        // removal before the next test counts.
        player_.reset();
        if (window_) XDestroyWindow(display_, window_);
        if (display_) XSync(display_, False);
    }

    ::Window makeWindow() {
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 320, 240, 0, 0, 0);
        XMapWindow(display_, window_);
        // The server must have processed the creation before the id is handed on, since another
        // connection could not use the window earlier.
        XSync(display_, False);
        return window_;
    }
    // Windows directly inside `parent`, leaving out the one this test made.
    int childrenOf(::Window parent) {
        ::Window root = 0, up = 0, *children = nullptr;
        unsigned count = 0;
        XSync(display_, False);
        // -1 satisfies neither "== 0" nor "> 0", so a failed query fails the test instead of
        // passing as "no windows".
        if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return -1;
        int n = 0;
        // With the test's own window on the root the server reports 1 and this gives 0. While
        // window_ is still 0 nothing is left out, as no window has that id.
        for (unsigned i = 0; i < count; ++i) n += children[i] != window_;
        if (children) XFree(children);
        return n;
    }
    std::string clip() const { return (media_->path() / "clip.mkv").string(); }

    static inline zephyr::test::ScratchDir* media_ = nullptr;
    static inline zephyr::test::PrivateXServer* server_ = nullptr;
    static inline Display* display_ = nullptr;
    static inline std::string previousDisplay_;
    std::unique_ptr<MediaPlayer> player_;
    ::Window window_ = 0;
};

TEST_F(VideoWindow, NoWindowGivenMeansNoVideoWindowOpens) {
    const ::Window root = DefaultRootWindow(display_);
    ASSERT_EQ(childrenOf(root), 0);
    player_->setUrl(clip());
    ASSERT_TRUE(waitUntil([&] { return player_->playState() == PlayState::Playing; }));
    // Without a video track the zero count below would prove nothing.
    EXPECT_TRUE(player_->media().hasVideo);
    // Playing up to one second gives a stray window time to appear before the second count.
    ASSERT_TRUE(waitUntil([&] { return player_->position() >= 1.0; }));
    EXPECT_EQ(childrenOf(root), 0);
}

TEST_F(VideoWindow, VideoShowsInsideTheGivenWindow) {
    const ::Window window = makeWindow();
    player_->setVideoWindow(window);
    player_->setUrl(clip());
    ASSERT_TRUE(waitUntil([&] { return player_->playState() == PlayState::Playing; }));
    EXPECT_TRUE(waitUntil([&] { return childrenOf(window) > 0; }));
    EXPECT_EQ(childrenOf(DefaultRootWindow(display_)), 0);
}

TEST_F(VideoWindow, WindowGivenOrTakenWhilePlaying) {
    player_->setUrl(clip());
    ASSERT_TRUE(waitUntil([&] { return player_->playState() == PlayState::Playing; }));
    const ::Window window = makeWindow();
    // That nothing happens cannot be waited for, so a fixed pause gives the player time to draw
    // into a window it was not given.
    QTest::qWait(300);
    ASSERT_EQ(childrenOf(window), 0);

    player_->setVideoWindow(window);
    ASSERT_TRUE(waitUntil([&] { return childrenOf(window) > 0; }));

    // Zero takes the window away: the embedded child must go, no separate window may replace it,
    // and playback must carry on.
    player_->setVideoWindow(0);
    EXPECT_TRUE(waitUntil([&] { return childrenOf(window) == 0; }));
    EXPECT_EQ(childrenOf(DefaultRootWindow(display_)), 0);
    EXPECT_EQ(player_->playState(), PlayState::Playing);
}

}  // namespace

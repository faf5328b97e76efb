// The player facade: the engine module is loaded on first use only, and what
// callers set before that reaches the engine unchanged.
#include "EngineSupport.h"
#include "player/LazyMediaPlayer.h"
#include "support/MediaFixtures.h"
#include "support/ScratchDir.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zephyr::player;
using zephyr::test::ScratchDir;
using zephyr::test::waitUntil;

namespace {

class Lazy : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy of its own per test: whether it is loaded is then a question
        // about this file alone, whatever other tests in the process loaded.
        module_ = dir_ / "lib/libzephyr_mpv.so";
        std::filesystem::create_directories(module_.parent_path());
        std::filesystem::copy_file(ZEPHYR_MPV_MODULE, module_);
    }
    bool moduleLoaded() const {
        void* handle = ::dlopen(module_.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle) ::dlclose(handle);
        return handle != nullptr;
    }
    std::string tone() {
        const auto file = dir_ / "tone.wav";
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(zephyr::test::makeTone(file, {}));
        }
        return file.string();
    }

    ScratchDir dir_;
    std::filesystem::path module_;
};

TEST_F(Lazy, KeepsSettingsWithoutLoadingTheModule) {
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    p.settings().setVolume(30);
    p.settings().setMute(true);
    p.settings().setMode("loop", true);
    p.settings().setMode("shuffle", true);
    p.setFullScreen(true);
    p.setVideoWindow(0);
    // Nothing can be playing yet, so these have nothing to act on.
    p.controls().pause();
    p.controls().stop();
    p.controls().setCurrentPosition(5);

    EXPECT_EQ(p.settings().volume(), 30);
    EXPECT_TRUE(p.settings().mute());
    EXPECT_TRUE(p.settings().getMode("loop"));
    EXPECT_TRUE(p.settings().getMode("shuffle"));
    EXPECT_TRUE(p.fullScreen());
    EXPECT_EQ(p.playState(), kReady);
    EXPECT_EQ(p.URL(), "");
    EXPECT_EQ(p.controls().currentPositionString(), "");
    EXPECT_EQ(p.currentMedia().durationString(), "");
    EXPECT_EQ(p.currentMedia().getItemInfo("sourceURL"), "");
    EXPECT_FALSE(p.currentMedia().hasVideo());
    p.settings().setVolume(170);
    EXPECT_EQ(p.settings().volume(), 100);

    EXPECT_FALSE(p.isLoaded());
    EXPECT_FALSE(moduleLoaded());
}

TEST_F(Lazy, FirstPlayLoadsTheEngineWithTheSettingsMadeBefore) {
    const std::string file = tone();
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    p.settings().setVolume(30);
    p.settings().setMute(true);
    p.settings().setMode("loop", true);
    p.setFullScreen(true);
    ASSERT_FALSE(moduleLoaded());

    p.setURL(file);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_TRUE(moduleLoaded());
    EXPECT_EQ(p.URL(), file);
    ASSERT_TRUE(waitUntil([&] { return p.playState() == kPlaying; }));
    EXPECT_EQ(p.currentMedia().getItemInfo("sourceURL"), file);

    // These now come from the engine itself.
    EXPECT_EQ(p.settings().volume(), 30);
    EXPECT_TRUE(p.settings().mute());
    EXPECT_TRUE(p.settings().getMode("loop"));
    EXPECT_FALSE(p.settings().getMode("shuffle"));
    EXPECT_TRUE(p.fullScreen());
    p.settings().setVolume(40);
    EXPECT_EQ(p.settings().volume(), 40);
    p.controls().pause();
    EXPECT_TRUE(waitUntil([&] { return p.playState() == kPaused; }));
}

TEST_F(Lazy, EachWayOfStartingLoadsTheEngine) {
    const std::vector<std::pair<const char*, std::function<void(MediaPlayer&)>>> triggers{
        {"play", [](MediaPlayer& m) { m.controls().play(); }},
        {"next", [](MediaPlayer& m) { m.controls().next(); }},
        {"previous", [](MediaPlayer& m) { m.controls().previous(); }},
        {"video window", [](MediaPlayer& m) { m.setVideoWindow(0x1234567); }},
    };
    for (const auto& [name, trigger] : triggers) {
        ScratchDir own;
        const auto copy = own / "libzephyr_mpv.so";
        std::filesystem::copy_file(module_, copy);
        LazyMediaPlayer p(QString::fromStdString(copy.string()));
        trigger(p);
        EXPECT_TRUE(p.isLoaded()) << name;
        EXPECT_EQ(p.playState(), kReady) << name;
    }
}

TEST_F(Lazy, StaysSilentWhenTheEngineCannotBeLoaded) {
    const std::string file = tone();
    const auto notALibrary = dir_.write("lib/junk.so", "not a library");
    const std::vector<std::string> modules{(dir_ / "lib/missing.so").string(), notALibrary.string(),
                                           "libz.so.1" /* a library without the factory */};
    for (const auto& module : modules) {
        LazyMediaPlayer p(QString::fromStdString(module));
        p.settings().setVolume(70);
        p.setURL(file);
        p.controls().play();
        p.controls().next();
        p.controls().pause();
        p.setVideoWindow(42);
        EXPECT_FALSE(p.isLoaded()) << module;
        EXPECT_EQ(p.playState(), kReady) << module;
        EXPECT_EQ(p.URL(), "") << module;
        EXPECT_EQ(p.controls().currentPositionString(), "") << module;
        EXPECT_EQ(p.settings().volume(), 70) << module;
    }
}

TEST(LazyModulePath, DefaultIsTheLibFolderBesideTheProgram) {
    LazyMediaPlayer p;
    EXPECT_EQ(p.modulePath(), QCoreApplication::applicationDirPath() + "/lib/libzephyr_mpv.so");
    EXPECT_EQ(LazyMediaPlayer("/x/y.so").modulePath(), "/x/y.so");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The player facade: the engine module is loaded on first use only, and what
// callers set before that reaches the engine unchanged.
#include "EngineSupport.h"
#include "player/LazyMediaPlayer.h"
#include "support/MediaFixtures.h"
#include "support/ScratchDir.h"

#include <QCoreApplication>
#include <QThread>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace zephyr::player;
using zephyr::test::ScratchDir;
using zephyr::test::waitUntil;

namespace {

// Every signal the player raises, in order ("state 3", "media", "volume 40", ...).
struct Notices {
    std::vector<std::string> seen;
    // The lambdas capture this and the connections have no receiver object that would end them.
    // The object must therefore stay where it was built, and the player must not signal after it
    // is gone.
    explicit Notices(MediaPlayer& p) {
        QObject::connect(&p, &MediaPlayer::playStateChanged,
                         [this](PlayState s) { seen.push_back("state " + std::to_string(static_cast<int>(s))); });
        QObject::connect(&p, &MediaPlayer::mediaChanged, [this] { seen.push_back("media"); });
        QObject::connect(&p, &MediaPlayer::volumeChanged,
                         [this](int v) { seen.push_back("volume " + std::to_string(v)); });
        QObject::connect(&p, &MediaPlayer::mutedChanged,
                         [this](bool on) { seen.push_back(on ? "muted 1" : "muted 0"); });
        QObject::connect(&p, &MediaPlayer::modeChanged, [this](PlayMode m, bool on) {
            seen.push_back(std::string(playModeName(m)) + (on ? " 1" : " 0"));
        });
        QObject::connect(&p, &MediaPlayer::fullScreenChanged,
                         [this](bool on) { seen.push_back(on ? "full 1" : "full 0"); });
        // The position is noted in whole tenths of a second, cut off and not rounded, so a seek to
        // 0.5 reads "seeked 5".
        QObject::connect(&p, &MediaPlayer::seeked,
                         [this](double s) { seen.push_back("seeked " + std::to_string(int(s * 10))); });
    }
    bool has(const std::string& notice) const { return std::find(seen.begin(), seen.end(), notice) != seen.end(); }
};

// Warnings of the player's log category while it lives.
class PlayerWarnings {
public:
    PlayerWarnings() {
        // The count is static because Qt takes a plain function pointer as handler, which can't
        // carry an object. Only one instance should live at a time, and each starts again from
        // zero.
        count_ = 0;
        previous_ = qInstallMessageHandler(&PlayerWarnings::record);
    }
    ~PlayerWarnings() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString&) {
        // The category may be null, so it is tested before the string is built from it. Messages
        // are not passed on to the previous handler, so other output is silent while an instance
        // lives.
        if (type == QtWarningMsg && context.category && std::string(context.category) == "zephyr.player") ++count_;
    }
    static inline int count_ = 0;
    QtMessageHandler previous_ = nullptr;
};

// Gives each test a module file and a scratch folder of its own, plus a way to ask the dynamic
// loader whether that very file is loaded.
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
        // RTLD_NOLOAD returns a handle only if the library is already in the process and never
        // loads it, so asking doesn't change the answer. A handle obtained this way counts as a
        // reference, which dlclose gives back.
        void* handle = ::dlopen(module_.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle) ::dlclose(handle);
        return handle != nullptr;
    }
    std::string tone() {
        const auto file = dir_ / "tone.wav";
        // The tone is made on the first call and reused after that within the same test.
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(zephyr::test::makeTone(file, {}));
        }
        return file.string();
    }

    ScratchDir dir_;
    std::filesystem::path module_;
};

// Setters, getters and the calls that need a playing item all have to work on the facade's own
// state. Only a call that needs the engine may load it.
TEST_F(Lazy, KeepsSettingsWithoutLoadingTheModule) {
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    p.setVolume(30);
    p.setMuted(true);
    p.setMode(PlayMode::Loop, true);
    p.setMode(PlayMode::Shuffle, true);
    p.setFullScreen(true);
    // Window 0 means no window, so it doesn't load the engine. A non-zero one does, as
    // EachWayOfStartingLoadsTheEngine checks.
    p.setVideoWindow(0);
    // Nothing can be playing yet, so these have nothing to act on.
    p.pause();
    p.stop();
    p.seek(5);

    EXPECT_EQ(p.volume(), 30);
    EXPECT_TRUE(p.muted());
    EXPECT_TRUE(p.mode(PlayMode::Loop));
    EXPECT_TRUE(p.mode(PlayMode::Shuffle));
    EXPECT_TRUE(p.fullScreen());
    EXPECT_EQ(p.playState(), PlayState::Ready);
    EXPECT_EQ(p.url(), "");
    EXPECT_EQ(p.positionText(), "");
    EXPECT_EQ(p.durationText(), "");
    EXPECT_EQ(p.media().source, "");
    EXPECT_FALSE(p.media().hasVideo);
    p.setVolume(170);
    // The limit is applied by the facade before any engine exists, so the kept value is already in
    // range: 170 becomes 100.
    EXPECT_EQ(p.volume(), 100);

    EXPECT_FALSE(p.isLoaded());
    // The facade's word and the loader's are checked separately, since a module could be loaded
    // without the player reporting it.
    EXPECT_FALSE(moduleLoaded());
}

// A notice follows the stored value, not the call. Volume 170 is stored as 100 and reported so,
// which makes the following setVolume(100) no change. The second shuffle and switching off a loop
// that was never on are silent for the same reason.
TEST_F(Lazy, RaisesTheChangesOfWhatItKeepsWithoutLoadingTheModule) {
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    Notices notices(p);
    p.setVolume(170);
    p.setVolume(100);  // unchanged: no notice
    p.setMuted(true);
    p.setMode(PlayMode::Shuffle, true);
    p.setMode(PlayMode::Shuffle, true);
    p.setMode(PlayMode::Loop, false);
    p.setFullScreen(true);
    p.setFullScreen(false);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"volume 100", "muted 1", "shuffle 1", "full 1", "full 0"}));
    EXPECT_FALSE(moduleLoaded());
}

TEST_F(Lazy, EngineChangesReachTheLazyPlayersListeners) {
    const std::string file = tone();
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    p.setVolume(30);
    Notices notices(p);
    notices.seen.clear();

    // Loading happens inside this call, so isLoaded() holds as soon as it returns. Playback starts
    // later and has to be awaited through the event loop.
    p.setUrl(file);
    ASSERT_TRUE(p.isLoaded());
    // Handing the kept settings to the engine changes nothing a listener sees.
    EXPECT_FALSE(notices.has("volume 30") || notices.has("volume 50"));
    ASSERT_TRUE(waitUntil([&] { return notices.has("state 3"); }));
    EXPECT_TRUE(notices.has("media"));
    EXPECT_EQ(p.playState(), PlayState::Playing);
    EXPECT_EQ(p.media().source, file);

    notices.seen.clear();
    // With the engine loaded, these notices still arrive before each setter returns, in call order
    // and once each, so they are compared without waiting. The pause below goes through the
    // engine's state and is awaited.
    p.setVolume(40);
    p.setMuted(true);
    p.setMode(PlayMode::Loop, true);
    p.setFullScreen(true);
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"volume 40", "muted 1", "loop 1", "full 1"}));
    p.pause();
    EXPECT_TRUE(waitUntil([&] { return notices.has("state 2"); }));
    p.seek(0.5);
    EXPECT_TRUE(notices.has("seeked 5"));
}

TEST_F(Lazy, FirstPlayLoadsTheEngineWithTheSettingsMadeBefore) {
    const std::string file = tone();
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    p.setVolume(30);
    p.setMuted(true);
    p.setMode(PlayMode::Loop, true);
    p.setFullScreen(true);
    // Without this check the test could pass with a module that had been loaded early, and the
    // handing over of kept settings would not be tested.
    ASSERT_FALSE(moduleLoaded());

    p.setUrl(file);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_TRUE(moduleLoaded());
    EXPECT_EQ(p.url(), file);
    ASSERT_TRUE(waitUntil([&] { return p.playState() == PlayState::Playing; }));
    EXPECT_EQ(p.media().source, file);

    // These now come from the engine itself.
    EXPECT_EQ(p.volume(), 30);
    EXPECT_TRUE(p.muted());
    EXPECT_TRUE(p.mode(PlayMode::Loop));
    // Shuffle was never switched on, so this shows that handing over the loop mode doesn't touch
    // the other one.
    EXPECT_FALSE(p.mode(PlayMode::Shuffle));
    EXPECT_TRUE(p.fullScreen());
    p.setVolume(40);
    EXPECT_EQ(p.volume(), 40);
    p.pause();
    EXPECT_TRUE(waitUntil([&] { return p.playState() == PlayState::Paused; }));
}

// Besides setUrl(), these four calls need an engine. None of them opens an item, so the state has
// to stay Ready after loading.
TEST_F(Lazy, EachWayOfStartingLoadsTheEngine) {
    const std::vector<std::pair<const char*, std::function<void(MediaPlayer&)>>> triggers{
        {"play", [](MediaPlayer& m) { m.play(); }},
        {"next", [](MediaPlayer& m) { m.next(); }},
        {"previous", [](MediaPlayer& m) { m.previous(); }},
        {"video window", [](MediaPlayer& m) { m.setVideoWindow(0x1234567); }},
    };
    for (const auto& [name, trigger] : triggers) {
        // Each trigger gets a new copy and a new player, so one that loads nothing can't profit
        // from the round before. The folder is declared before the player and so outlives it.
        ScratchDir own;
        const auto copy = own / "libzephyr_mpv.so";
        std::filesystem::copy_file(module_, copy);
        LazyMediaPlayer p(QString::fromStdString(copy.string()));
        trigger(p);
        EXPECT_TRUE(p.isLoaded()) << name;
        EXPECT_EQ(p.playState(), PlayState::Ready) << name;
    }
}

TEST_F(Lazy, StaysSilentWhenTheEngineCannotBeLoaded) {
    const std::string file = tone();
    const auto notALibrary = dir_.write("lib/junk.so", "not a library");
    // Three ways to fail: no file, a file the loader rejects, and a real library that lacks the
    // function which makes the engine.
    const std::vector<std::string> modules{(dir_ / "lib/missing.so").string(), notALibrary.string(),
                                           "libz.so.1" /* a library without the factory */};
    for (const auto& module : modules) {
        // A new counter for each module, so that a warning from one round doesn't count in the
        // next.
        const PlayerWarnings warnings;
        LazyMediaPlayer p(QString::fromStdString(module));
        p.setVolume(70);
        p.setUrl(file);
        p.play();
        p.next();
        p.pause();
        p.setVideoWindow(42);
        // Settings are still kept by the facade (volume 70), while the address is not: url() stays
        // empty because nothing could open it.
        EXPECT_FALSE(p.isLoaded()) << module;
        EXPECT_EQ(p.playState(), PlayState::Ready) << module;
        EXPECT_EQ(p.url(), "") << module;
        EXPECT_EQ(p.positionText(), "") << module;
        EXPECT_EQ(p.volume(), 70) << module;
        // The user is told nothing; the log says why, once.
        EXPECT_EQ(warnings.count(), 1) << module;
    }
}

TEST_F(Lazy, AnEngineMadeAheadOnAWorkerPlaysAndSignalsOnTheInterfaceThread) {
    const std::string file = tone();
    LazyMediaPlayer p(QString::fromStdString(module_.string()));
    // The engine is made on a worker thread from here on, while the calls below go on in the
    // interface thread.
    p.preload();
    p.setVolume(30);  // set while the worker makes the engine: kept, then handed over
    bool offThread = false;
    // A lambda connected without a receiver object runs in the thread that emits the signal, so
    // the current thread tells where the player signalled. The flag is never reset, so a single
    // signal from another thread is enough to fail the test.
    QObject::connect(&p, &MediaPlayer::playStateChanged, [&] {
        offThread = offThread || QThread::currentThread() != QCoreApplication::instance()->thread();
    });
    Notices notices(p);
    p.setUrl(file);
    // The worker may still be busy when setUrl() is called. That call therefore has to take over
    // the finished engine, waiting if need be, before it returns.
    ASSERT_TRUE(p.isLoaded());
    ASSERT_TRUE(waitUntil([&] { return notices.has("state 3"); }));
    EXPECT_FALSE(offThread);
    EXPECT_EQ(p.volume(), 30);
    EXPECT_EQ(p.media().source, file);
    p.pause();
    EXPECT_TRUE(waitUntil([&] { return p.playState() == PlayState::Paused; }));
}

TEST_F(Lazy, AnEngineMadeAheadAndNeverUsedGoesWithThePlayer) {
    {
        LazyMediaPlayer p(QString::fromStdString(module_.string()));
        p.preload();
        p.preload();  // once is enough
        // An engine made ahead doesn't count as loaded until something uses it.
        EXPECT_FALSE(p.isLoaded());
    }
    // The check comes right after the player's end, so the module has to be loaded by then even if
    // the worker had only just begun.
    EXPECT_TRUE(moduleLoaded()) << "the module stays for the life of the process";
}

TEST_F(Lazy, AnEngineThatCannotBeMadeAheadLeavesThePlayerSilent) {
    const std::string file = tone();
    const PlayerWarnings warnings;
    LazyMediaPlayer p(QString::fromStdString((dir_ / "lib/missing.so").string()));
    p.preload();
    p.setUrl(file);
    p.play();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(p.playState(), PlayState::Ready);
    // The failed attempt of the worker and the later setUrl() and play() share one warning, just
    // as without preload().
    EXPECT_EQ(warnings.count(), 1);
}

// Both players are only asked for their path. Constructing one loads nothing, so the paths don't
// have to exist.
TEST(LazyModulePath, DefaultIsTheLibFolderBesideTheProgram) {
    LazyMediaPlayer p;
    EXPECT_EQ(p.modulePath(), QCoreApplication::applicationDirPath() + "/lib/libzephyr_mpv.so");
    EXPECT_EQ(LazyMediaPlayer("/x/y.so").modulePath(), "/x/y.so");
}

}  // namespace
